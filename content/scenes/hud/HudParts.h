#pragma once

namespace engine {
class Transform;
}

namespace game {
class UIManager;
}

// The parts of the "HUD" overlay, each wired into the HUD component as it is made.
namespace content::hud {

// The canvas is laid out for this size; the controls' anchored positions assume it. The height
// leaves room between the side buttons hung from the middle (horn, indicators) and those hung
// from the top (engine, seat belt), which sit 328 units apart less half the height.
inline constexpr float kReferenceWidth = 1440.0f;
inline constexpr float kReferenceHeight = 810.0f;
// What the brake button passes while held: braking, and backing up once the car stands. The car
// doubles a brake value into reverse throttle, so half the accelerator's 0.06 backs up at the
// same speed (about 13.8 m/s) as the accelerator drives forward.
inline constexpr float kBrakePress = -0.03f;

// The on-screen driving controls, under the panel `onScreenUIPanel`.
void BuildControls(game::UIManager& ui, engine::Transform* panel);
// Health, medal, speed, fuel, time, coins and stars.
void BuildReadouts(game::UIManager& ui, engine::Transform* canvas);
// Notifications, hints, the coin pop-up and the full-screen panels above everything else.
void BuildPanels(game::UIManager& ui, engine::Transform* canvas);
// Free drive's coin pop-up and ad-break panel.
void BuildFreeDrivePanels(engine::Transform* canvas);

}  // namespace content::hud
