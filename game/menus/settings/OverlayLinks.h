#pragma once

#include <initializer_list>

namespace engine {
class Button;
}

namespace game {

class GameManager;
class UIManager;

// What the pause and settings overlays reach in the scenes below them. Every part is optional:
// outside a level the overlays skip the steps that would need it.
namespace overlay {

// The running level's controller, or none outside a level.
GameManager* Level();
// The level and its HUD, both live; none otherwise.
UIManager* LevelHud();

// Mutes or unmutes the running level's sound; nothing outside a level.
void MuteLevel(bool mute);
// The camera is on the character, and the HUD's controls stay hidden.
bool CharacterCam();

// The stored hand side ("drive"): true for the left hand.
bool LeftHandStored();
// Stores the hand side (1 left, 2 right) and saves; in a level with its HUD the controller takes
// the hand and the HUD lays its controls out for it.
void StoreHand(bool left);

// The chosen button of a choice looks chosen (it takes no tap); the others are free.
void MarkChosen(engine::Button* chosen, std::initializer_list<engine::Button*> others);

}  // namespace overlay
}  // namespace game
