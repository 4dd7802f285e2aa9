#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The small building vocabulary of our scenes and templates, so that a level reads like a
// description of the level. Positions are world positions unless a parent is given, then they
// are local to it; sizes are full extents in metres.
namespace content::kit {

// A visible solid block: a box mesh in `color` with a box collider of the same size.
engine::GameObject* Box(const std::string& name, const engine::Vec3& pos, const engine::Vec3& size,
                        const engine::Color& color, engine::Transform* parent = nullptr,
                        const std::string& tag = "Untagged");

// A visible block without a collider (markings, decoration).
engine::GameObject* Decal(const std::string& name, const engine::Vec3& pos,
                          const engine::Vec3& size, const engine::Color& color,
                          engine::Transform* parent = nullptr);

// An invisible trigger volume.
engine::GameObject* Trigger(const std::string& name, const engine::Vec3& pos,
                            const engine::Vec3& size, engine::Transform* parent = nullptr,
                            const std::string& tag = "Untagged");

// An empty object at a pose (yaw in degrees), for spawn points and groups.
engine::GameObject* Empty(const std::string& name, const engine::Vec3& pos, float yaw = 0.0f,
                          engine::Transform* parent = nullptr);

// The surface tag the car's wheels recognise as road.
inline constexpr const char* kStreetTag = "street";

// Ground: a flat slab whose top face is at y = 0, tagged as street.
engine::GameObject* Ground(const std::string& name, const engine::Vec3& centre, float sizeX,
                           float sizeZ);
// A road strip along x (yaw 0) or z (yaw 90) on the ground, a thin street-tagged slab.
engine::GameObject* Road(const std::string& name, const engine::Vec3& from, const engine::Vec3& to,
                         float width);
// A kerb: a low block along a line.
engine::GameObject* Kerb(const std::string& name, const engine::Vec3& from, const engine::Vec3& to);
// A building standing on the ground at `centre` (x, z).
engine::GameObject* Building(const std::string& name, const engine::Vec3& centre,
                             const engine::Vec3& size, const engine::Color& color);

}  // namespace content::kit
