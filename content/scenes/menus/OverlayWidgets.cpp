/*
 * Builds the controls shared by the overlays: the canvas, boxes, buttons, sliders and toggles.
 * Each widget is put together from hud nodes and MenuArt's sprites, then returned so the caller
 * can keep it or set its state. Buttons take their colour from state tints over a white face,
 * while boxes, slider parts and toggles are coloured on their images.
 */
#include "content/scenes/menus/OverlayWidgets.h"

#include <algorithm>

#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace content::menus {

namespace {

const engine::Color kTrack(0.2f, 0.22f, 0.28f), kFill(0.35f, 0.6f, 0.9f),
    kHandle(0.95f, 0.95f, 0.97f);

// Scales the colour but keeps its alpha. Brightening is capped at 1 for each channel: 0.9 * 1.15 =
// 1.035 becomes 1.
engine::Color Shade(const engine::Color& c, float k) {
  return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

// The widget's own colour comes from its tint: a white picture under `normal`, and `chosen`
// while it takes no tap.
engine::ColorBlock Tints(const engine::Color& normal, const engine::Color& chosen) {
  engine::ColorBlock tints;
  tints.normalColor = normal;
  // For the menu blue, 0.78 in the blue channel, highlighting gives 0.897 and pressing 0.624.
  tints.highlightedColor = Shade(normal, 1.15f);
  tints.selectedColor = normal;
  tints.pressedColor = Shade(normal, 0.8f);
  tints.disabledColor = chosen;
  return tints;
}

}  // namespace

engine::GameObject* OverlayCanvas(const std::string& name, int sortingOrder) {
  engine::Canvas* canvas = ScreenCanvas(name, sortingOrder);
  // Replaces ScreenCanvas's even balance with height alone, so the layout is 720 units high and
  // its width varies with the screen: a 2400 x 1080 screen scales by 1.5 and is 1600 units wide, a
  // 4:3 one 960.
  canvas->matchWidthOrHeight(1.0f);
  return &canvas->gameObject();
}

engine::GameObject* Box(const std::string& name, engine::Transform* parent, const Place& at) {
  // No sprite is passed here because Panel sets it, together with the slicing and the frame.
  return &Panel(hud::Picture(name, parent, at, nullptr, kBoxColor, true))->gameObject();
}

engine::Button* MenuButton(const std::string& name, engine::Transform* parent, const Place& at,
                           const std::string& caption, std::function<void()> onClick,
                           int fontSize) {
  engine::Button* button =
      hud::TapButton(name, parent, at, ButtonSprite(), caption, std::move(onClick));
  button->colors(Tints(kButtonColor, engine::Color(0.3f, 0.33f, 0.4f, 1.0f)));
  // TapButton makes the caption, so its size is set afterwards on the first Text found below the
  // button, inactive ones included.
  if (auto* text = button->gameObject().GetComponentInChildren<engine::Text>(true)) {
    text->fontSize(fontSize);
  }
  return button;
}

// The current choice is marked by making its button non-interactable, which shows the gold
// disabled tint and also stops a second tap on it. The caption is empty, so the caller adds its
// own content.
engine::Button* ChoiceButton(const std::string& name, engine::Transform* parent, const Place& at,
                             std::function<void()> onClick) {
  engine::Button* button = hud::TapButton(name, parent, at, ButtonSprite(), "", std::move(onClick));
  button->colors(Tints(kButtonColor, kChosenColor));
  return button;
}

// Assembles track, caption, fill and knob, then connects them to a Slider on the track's own
// object. The starting value is left to the caller.
engine::Slider* MenuSlider(const std::string& name, engine::Transform* parent, const Place& at,
                           const std::string& caption, float min, float max, bool whole,
                           std::function<void()> onChange) {
  engine::GameObject* go = hud::Node(name, parent, at);
  auto* track = go->AddComponent<engine::Image>();
  track->sprite(PillSprite());
  track->type(engine::Image::Type::Sliced);
  track->color(kTrack);
  hud::Label("Caption", &go->transform(), {{0.5f, 1}, {0, 18}, {at.size.x, 28}}, caption, 20);
  // Fill and handle each sit in a stretched area of their own, so their positions are relative to
  // the full track.
  engine::GameObject* fillArea = hud::Stretch("Fill Area", &go->transform());
  engine::Image* fill =
      hud::Picture("Fill", &fillArea->transform(), {{0, 0}, {0, 0}, {0, 0}}, PillSprite(), kFill);
  engine::GameObject* handleArea = hud::Stretch("Handle Slide Area", &go->transform());
  // A round knob a little taller than the track.
  engine::Image* handle =
      hud::Picture("Handle", &handleArea->transform(), {{0, 0}, {0, 0}, {at.size.y + 14, 14}},
                   KnobSprite(), kHandle);
  // Keeps the knob round whatever rectangle it gets; its width is the track's height plus 14, so
  // 34 for a track of 20.
  handle->preserveAspect(true);
  auto* slider = go->AddComponent<engine::Slider>();
  slider->fillRect(&fill->rectTransform());
  slider->handleRect(&handle->rectTransform());
  slider->minValue(min);
  slider->maxValue(max);
  slider->wholeNumbers(whole);
  if (onChange) {
    // Subscribed after the range is set, so setting the range here cannot call onChange. The new
    // value is dropped, so a handler that needs it must read the slider.
    slider->onValueChanged().Subscribe([onChange = std::move(onChange)](float) { onChange(); });
  }
  return slider;
}

engine::Toggle* MenuToggle(const std::string& name, engine::Transform* parent, const Place& at,
                           const std::string& caption) {
  engine::GameObject* go = hud::Node(name, parent, at);
  auto* box = go->AddComponent<engine::Image>();
  box->sprite(ButtonSprite());
  box->type(engine::Image::Type::Sliced);
  box->color(kTrack);
  // The mark takes 56 percent of the box, 22.4 units in a box of 40, which leaves a dark border
  // round it.
  engine::Image* mark = hud::Picture("Checkmark", &go->transform(),
                                     {{0.5f, 0.5f}, {0, 1}, at.size * 0.56f}, PillSprite(), kFill);
  // Centred 170 units beyond the box's right edge and 300 wide, the caption begins 20 units from
  // the box. It lies outside the toggle's own rectangle, so leave room for it beside the toggle.
  engine::Text* label =
      hud::Label("Caption", &go->transform(), {{1, 0.5f}, {170, 0}, {300, at.size.y}}, caption, 20);
  label->alignment(engine::TextAnchor::MiddleLeft);
  auto* toggle = go->AddComponent<engine::Toggle>();
  // The toggle shows this mark while it is on and hides it while off.
  toggle->graphic(mark);
  return toggle;
}

}  // namespace content::menus
