#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// The HUD's pictures, drawn in code and named like what they show: the steering wheel, the
// pedals, the buttons with their icons, bars, coins, medals, stars and faces. Panels and bars
// that stretch carry a nine-slice border, and the widgets draw them sliced.
namespace content::hud {

// The picture of that name (made once per run, shared by every widget that shows it); a plain
// square of its colour for a name that is only a colour, grey for one it does not know.
std::shared_ptr<engine::Sprite> HudSprite(const std::string& name);

// The face of the instructor the player chose, happy or stern, made from the face textures that
// RegisterHudSprites registers; a stand-in face while no instructor with faces is chosen.
std::shared_ptr<engine::Sprite> InstructorFace(bool happy);

// Registers the pictures that code loads by name: the intro characters' faces
// ("Dispatch1_Happy", ...) and the instructors' face textures ("Char/Katie_happy", ...).
void RegisterHudSprites();

}  // namespace content::hud
