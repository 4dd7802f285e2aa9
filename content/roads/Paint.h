#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The colours and the few shapes road furniture shares, so that every sign, light and marking
// of the city reads in one palette.
namespace content::roads {

inline constexpr engine::Color kSignRed{0.8f, 0.08f, 0.08f};
inline constexpr engine::Color kSignWhite{0.95f, 0.95f, 0.95f};
inline constexpr engine::Color kSignBlue{0.1f, 0.3f, 0.75f};
inline constexpr engine::Color kSignYellow{0.95f, 0.8f, 0.1f};
inline constexpr engine::Color kLineWhite{0.92f, 0.92f, 0.9f};
inline constexpr engine::Color kLineYellow{0.95f, 0.75f, 0.1f};
inline constexpr engine::Color kPoleGrey{0.45f, 0.45f, 0.48f};
inline constexpr engine::Color kHousingBlack{0.08f, 0.08f, 0.08f};
// A lamp that is off, and the three lamps of a signal when lit.
inline constexpr engine::Color kLampOff{0.15f, 0.15f, 0.15f};
inline constexpr engine::Color kLampRed{1.0f, 0.1f, 0.05f};
inline constexpr engine::Color kLampAmber{1.0f, 0.6f, 0.0f};
inline constexpr engine::Color kLampGreen{0.1f, 0.9f, 0.25f};

// A solid pole standing on the ground at `base` (x, z), `height` tall, with a plate of `plateSize`
// (width, height, thickness) at its top facing `yaw` (degrees; 0 faces a car driving north).
// Returns the plate; its local +z looks at the cars the sign is for, so a face painted on it sits
// at local z = thickness / 2 and beyond.
engine::GameObject* SignPost(const std::string& name, const engine::Vec3& base, float yaw,
                             const engine::Vec3& plateSize, const engine::Color& plateColor,
                             float height = 2.4f);

// A painted line on the road from `from` to `to` (flush with the surface, no collider).
engine::GameObject* Marking(const std::string& name, const engine::Vec3& from,
                            const engine::Vec3& to, float width, const engine::Color& color);

// An arrow painted on the road from `tail` to `head`: a shaft and the two strokes of its head,
// grouped under one object.
engine::GameObject* ArrowMarking(const std::string& name, const engine::Vec3& tail,
                                 const engine::Vec3& head, float width, const engine::Color& color);

}  // namespace content::roads
