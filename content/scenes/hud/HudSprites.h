#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// The HUD's pictures. Until artwork exists most are a small plain texture in a colour of their
// own, named like the picture they stand for; "coin" and "steeringWheel" are drawn as what they
// show, since a plain square could not say it.
namespace content::hud {

// The picture of that name (made once per run); a grey one for a name without its colour.
std::shared_ptr<engine::Sprite> HudSprite(const std::string& name);

// The face of the instructor the player chose, happy or stern, made from the face textures that
// RegisterHudSprites registers; a stand-in face while no instructor with faces is chosen.
std::shared_ptr<engine::Sprite> InstructorFace(bool happy);

// Registers the pictures that code loads by name: the intro characters' faces
// ("Dispatch1_Happy", ...) and the instructors' face textures ("Char/Katie_happy", ...).
void RegisterHudSprites();

}  // namespace content::hud
