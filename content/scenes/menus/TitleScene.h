#pragma once

#include "engine/math/Math.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace content {

// The title screen's layout on its 1280 x 720 canvas, in canvas units from the centre (the
// privacy button from the lower-left corner).
namespace title {
inline const engine::Vec2 kNamePos{0.0f, 150.0f};
inline const engine::Vec2 kTapCaptionPos{0.0f, -70.0f};
inline const engine::Vec2 kPrivacyPos{115.0f, 30.0f};
inline const engine::Vec2 kExitCardSize{640.0f, 340.0f};
inline const engine::Vec2 kExitNoPos{-150.0f, -10.0f};
inline const engine::Vec2 kExitYesPos{150.0f, -10.0f};
inline const engine::Vec2 kExitStorePos{0.0f, -110.0f};
inline const engine::Vec2 kExitButtonSize{220.0f, 70.0f};
inline constexpr engine::Color kBackground{0.10f, 0.14f, 0.24f, 1.0f};
inline constexpr engine::Color kName{1.0f, 0.82f, 0.2f, 1.0f};

// The game's name as the title shows it; the splash shows it in the same place.
engine::Text* GameName(engine::Transform* parent);
}  // namespace title

// The title screen "Intro": the game's name over a road, a tap anywhere to continue, the
// privacy button, the exit panel and the consent pop-up (hidden when the screen opens).
void RegisterTitleScene();

}  // namespace content
