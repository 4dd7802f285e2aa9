#pragma once

#include <string>
#include <vector>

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
inline constexpr engine::Color kLetterBlack{0.05f, 0.05f, 0.05f};
// A lamp that is off, and the three lamps of a signal when lit.
inline constexpr engine::Color kLampOff{0.15f, 0.15f, 0.15f};
inline constexpr engine::Color kLampRed{1.0f, 0.1f, 0.05f};
inline constexpr engine::Color kLampAmber{1.0f, 0.6f, 0.0f};
inline constexpr engine::Color kLampGreen{0.1f, 0.9f, 0.25f};
// The railway: track, the crossing's deck and the trains' livery.
inline constexpr engine::Color kRailSteel{0.62f, 0.62f, 0.66f};
inline constexpr engine::Color kSleeperWood{0.36f, 0.26f, 0.17f};
inline constexpr engine::Color kBallastGrey{0.5f, 0.47f, 0.43f};
inline constexpr engine::Color kCrossingDeck{0.32f, 0.32f, 0.34f};
inline constexpr engine::Color kTrainRed{0.72f, 0.12f, 0.1f};
inline constexpr engine::Color kTrainCream{0.9f, 0.85f, 0.7f};
inline constexpr engine::Color kTrainGreen{0.15f, 0.42f, 0.3f};
inline constexpr engine::Color kWindowGlass{0.12f, 0.16f, 0.22f};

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

// Where a road's lines break, in metres from its start: `lines` says which (kCentreLine,
// kLeftEdge and kRightEdge, left and right for traffic going from the start).
inline constexpr int kCentreLine = 1, kLeftEdge = 2, kRightEdge = 4, kAllLines = 7;
struct LineGap {
  float from, to;
  int lines = kAllLines;
};

// The painted lines of a road from `from` to `to`, `width` wide: a dashed line down the middle
// (unless `centre` is false) and a solid one along each edge, broken at `gaps`. All of them are
// one mesh in one white material shared by every road.
engine::GameObject* RoadLines(const std::string& name, const engine::Vec3& from,
                              const engine::Vec3& to, float width, const std::vector<LineGap>& gaps,
                              bool centre = true);

// Kerb stones along the runs from `first` to `second`, `width` wide, in one mesh: raised 0.12 m
// (drawn only: a car that mounts them meets no step), or flat in the gutter's grey, flush with
// the road, where a solid kerb stands a little back from the road's edge.
engine::GameObject* KerbStones(const std::string& name,
                               const std::vector<std::pair<engine::Vec3, engine::Vec3>>& runs,
                               float width, bool raised);

// The pavements along a street: its two kerbs' drawn stones at `kerb` either side of the middle
// line from `from` to `to`, and slabs `width` wide behind them, each side broken at its `gaps`
// (left and right for traffic going from `from`, kLeftEdge or kRightEdge). Drawn only, flush
// with the ground but for the stones, in one mesh each.
void StreetPavements(const std::string& name, const engine::Vec3& from, const engine::Vec3& to,
                     float kerb, float width, const std::vector<LineGap>& gaps);

// Stripes across a zebra crossing centred on `centre`, `length` across the road along `along`
// (a unit vector on the ground), each `width` long: one mesh.
engine::GameObject* ZebraStripes(const std::string& name, const engine::Vec3& centre,
                                 const engine::Vec3& along, float length, float width);

// A flat plate with `sides` equal sides (a round one with many) at `pos` in `parent`, its face
// looking along the parent's +z, `thickness` deep. A corner points down, or with `sideDown` a
// side lies at the bottom.
engine::GameObject* PolygonPlate(const std::string& name, const engine::Vec3& pos, float radius,
                                 int sides, float thickness, const engine::Color& color,
                                 engine::Transform* parent, bool sideDown = false);

// Block letters in `parent`'s xy plane, centred on `pos`, `height` tall, facing +z: the digits
// and the letters A, I, N, O, P, S and T. Any other character leaves a space and a warning.
void Lettering(const std::string& text, const engine::Vec3& pos, float height,
               const engine::Color& color, engine::Transform* parent);

// An arrow painted on the road from `tail` to `head`: a shaft and the two strokes of its head,
// grouped under one object.
engine::GameObject* ArrowMarking(const std::string& name, const engine::Vec3& tail,
                                 const engine::Vec3& head, float width, const engine::Color& color);

}  // namespace content::roads
