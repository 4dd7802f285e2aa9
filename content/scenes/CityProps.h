#pragma once

#include <string>

#include "content/scenes/Buildings.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Street furniture and the yards of the cities. Positions are world positions unless a parent
// is given; yaws are degrees (0 faces north). What stands solid is meant for the pavements and
// the ground beside the roads, never on a lane.
namespace content::props {

// A tree: a solid trunk and a crown above the heads of the walkers.
engine::GameObject* Tree(const std::string& name, const engine::Vec3& foot,
                         engine::Transform* parent = nullptr);
// A bench, its seat along the yaw's right axis.
engine::GameObject* Bench(const std::string& name, const engine::Vec3& foot, float yaw,
                          engine::Transform* parent = nullptr);
// A bus shelter: back wall, side panes and roof, open towards `yaw`.
engine::GameObject* BusShelter(const std::string& name, const engine::Vec3& foot, float yaw,
                               engine::Transform* parent = nullptr);
// A short post.
engine::GameObject* Bollard(const std::string& name, const engine::Vec3& foot,
                            engine::Transform* parent = nullptr);
// An axis-aligned wall in the parent's frame (or the world's) from `from` to `to` on the ground.
engine::GameObject* Wall(const std::string& name, const engine::Vec3& from, const engine::Vec3& to,
                         float height, float thickness, const engine::Color& color,
                         engine::Transform* parent = nullptr);

// A building standing north (`northSide`) or south of a street running east-west, `size` on its
// own axes (across the street, height, along it), its door towards the street and its windows
// lit by night.
engine::GameObject* StreetBuilding(const std::string& name, const engine::Vec3& centre,
                                   const engine::Vec3& size, const engine::Color& colour,
                                   bool northSide, bool night,
                                   buildings::Look look = buildings::Look::House);

// A parked car, nose to `yaw`: a solid body `length` long under a traffic car's model in its
// colour (a van for bodies longer than a saloon's).
// Hitting it damages the car as any other obstacle does.
engine::GameObject* ParkedCar(const std::string& name, const engine::Vec3& foot, float yaw,
                              const engine::Color& color, float length = 4.2f,
                              engine::Transform* parent = nullptr);

// A car park beside a street: a paved area whose `bays` painted bays lie side by side along
// the yaw's right axis, each `bayWidth` wide and `bayLength` deep, centred on `centre`. Every
// `parkedEvery`-th bay holds a parked car (0 for none).
engine::GameObject* ParkingArea(const std::string& name, const engine::Vec3& centre, float yaw,
                                int bays, float bayWidth, float bayLength, int parkedEvery);

// A painted bay outline, `width` across and `length` along the parent's z, centred on `centre`.
void BayOutline(const std::string& name, const engine::Vec3& centre, float width, float length,
                const engine::Color& color, engine::Transform* parent);

// The yard behind a city's gate: its paved ground (tagged street), 40 m across and 50 m deep
// from `gate` in the direction `heading`, and its wall with the gate's opening as wide as the
// spur. By night, lamps in its corners. Returns the yard's frame (local +z inwards).
engine::GameObject* Yard(const std::string& name, const engine::Vec3& gate, float heading,
                         bool night);

}  // namespace content::props
