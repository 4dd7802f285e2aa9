/*
 * Builds the starting set of axes that InputModule copies into its own list and then updates each
 * frame. Three small helpers fill in only the fields that differ from the InputAxis defaults.
 */
#include "engine/input/InputAxis.h"

namespace engine {

namespace {
InputAxis KeyAxis(std::string name, std::vector<KeyCode> negative, std::vector<KeyCode> positive) {
  InputAxis a;
  a.name = std::move(name);
  a.negative = std::move(negative);
  a.positive = std::move(positive);
  return a;
}

// Buttons are axes with positive keys only, read as pressed or not; they do not ramp.
InputAxis ButtonAxis(std::string name, std::vector<KeyCode> keys) {
  InputAxis a = KeyAxis(std::move(name), {}, std::move(keys));
  // At 1000 units a second a 0.016 s frame allows a step of 16, far more than the distance from 0
  // to 1, so the value lands in one frame.
  a.gravity = 1000.0f;
  a.sensitivity = 1000.0f;
  return a;
}

InputAxis MouseAxis(std::string name, InputAxis::Source source) {
  InputAxis a;
  a.name = std::move(name);
  a.source = source;
  // With no dead zone, GetAxis reports even the smallest pointer motion.
  a.dead = 0.0f;
  return a;
}
}  // namespace

std::vector<InputAxis> DefaultInputAxes() {
  using K = KeyCode;
  return {
      KeyAxis("Horizontal", {K::LeftArrow, K::A}, {K::RightArrow, K::D}),
      KeyAxis("Vertical", {K::DownArrow, K::S}, {K::UpArrow, K::W}),
      MouseAxis("Mouse X", InputAxis::Source::MouseX),
      MouseAxis("Mouse Y", InputAxis::Source::MouseY),
      ButtonAxis("Jump", {K::Space}),
      ButtonAxis("Submit", {K::Return, K::KeypadEnter}),
      ButtonAxis("Cancel", {K::Escape}),
      ButtonAxis("Fire1", {K::LeftControl, K::Mouse0}),
      ButtonAxis("Fire2", {K::LeftAlt, K::Mouse1}),
      ButtonAxis("Fire3", {K::LeftShift, K::Mouse2}),
  };
}

}  // namespace engine
