#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class Sprite;
}

// The pictures of the menu screens, drawn in code in one style: rounded buttons with a soft
// shadow and a shade towards their foot, rounded panels with a light frame, and small drawings
// where a shape says more than a colour (the control layouts, the hub's padlock and tick).
namespace content::menus {

// Ink and panel colours the overlays share.
inline const engine::Color kInk(1.0f, 1.0f, 1.0f, 1.0f);
inline const engine::Color kDarkInk(0.08f, 0.08f, 0.1f, 1.0f);
inline const engine::Color kBoxColor(0.1f, 0.13f, 0.21f, 0.97f);
inline const engine::Color kButtonColor(0.2f, 0.4f, 0.78f, 1.0f);
inline const engine::Color kChosenColor(0.95f, 0.75f, 0.2f, 1.0f);
// The light frame round every panel.
inline const engine::Color kFrameColor(0.42f, 0.55f, 0.8f, 0.9f);

// A plain white picture, which a widget's colour or tint paints.
std::shared_ptr<engine::Sprite> WhiteSprite();
// The face of every menu button, white for its colour to paint: rounded, a soft shadow under
// it, shaded towards its foot; nine-sliced, so it keeps its corners at any size.
std::shared_ptr<engine::Sprite> ButtonSprite();
// The face of a panel, white for its colour to paint: rounded over a soft shadow; nine-sliced.
std::shared_ptr<engine::Sprite> PanelSprite();
// A panel's frame: a rounded outline with nothing inside, nine-sliced.
std::shared_ptr<engine::Sprite> FrameSprite();
// A rounded track or bar for sliders and progress bars, nine-sliced.
std::shared_ptr<engine::Sprite> PillSprite();
// A slider's round knob.
std::shared_ptr<engine::Sprite> KnobSprite();
// The sound and music switches: on and off.
std::shared_ptr<engine::Sprite> SoundOnSprite();
std::shared_ptr<engine::Sprite> SoundOffSprite();

enum class Scheme { Steering, Buttons, Tilt };
// A small screen showing where a scheme puts its controls for the hand: the wheel or the arrow
// buttons on the hand's side, the pedals on the other; for tilt, the tilted phone between them.
std::shared_ptr<engine::Sprite> LayoutSprite(Scheme scheme, bool leftHand);

// An instructor's happy face (the HUD's face texture); a stand-in colour without it.
std::shared_ptr<engine::Sprite> InstructorPicture(const std::string& who);

// Colours of the hub and the loading overlay.
inline const engine::Color kScreen(0.07f, 0.09f, 0.14f);
inline const engine::Color kBar(0.04f, 0.05f, 0.09f);

// The hub's pictures, named like the picture they stand for (made once per run): flat colours,
// and a few drawn shapes where a colour alone could not say it (a padlock, a tick, a progress
// ring); a grey one for a name it does not know.
std::shared_ptr<engine::Sprite> MenuSprite(const std::string& name);

}  // namespace content::menus
