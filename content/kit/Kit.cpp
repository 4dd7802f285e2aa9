/*
 * Makes the simple objects that scenes and cars are put together from: solid boxes, decals without
 * collision, unseen triggers and bare markers. Most makers go through Place, which settles the
 * frame of the position, and then add only the mesh, collider or tag they need. Streets, kerbs and
 * buildings are worked out from ground points and always stand in world space without a parent.
 */
#include "content/kit/Kit.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::kit {

namespace {

// The position is local when there is a parent and in world space otherwise, so callers must give
// it in the matching frame.
engine::GameObject* Place(const std::string& name, const engine::Vec3& pos,
                          engine::Transform* parent) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  if (parent) {
    go->transform().localPosition(pos);
  } else {
    go->transform().position(pos);
  }
  return go;
}

// The size goes into the mesh and not into the transform's scale, so children and colliders on the
// object are not stretched. Each object gets its own material, named after it.
void Paint(engine::GameObject* go, const engine::Vec3& size, const engine::Color& color) {
  go->AddComponent<engine::MeshFilter>(engine::Mesh::Box(size));
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  auto material = std::make_shared<engine::Material>(go->name());
  material->color(color);
  renderer->sharedMaterial(material);
}

// A slab between two points on the ground, as long as the points are apart.
engine::GameObject* Strip(const std::string& name, const engine::Vec3& from, const engine::Vec3& to,
                          float width, float height, float lift, const engine::Color& color,
                          const std::string& tag) {
  // Only x and z count: any height difference between the points is ignored, and `lift` sets the
  // underside. A 0.15 high slab with no lift is centred at y = 0.075.
  const engine::Vec3 d = to - from;
  const float length = glm::length(engine::Vec3(d.x, 0.0f, d.z));
  const engine::Vec3 mid = (from + to) * 0.5f;
  engine::GameObject* go = Box(name, engine::Vec3(mid.x, lift + height * 0.5f, mid.z),
                               engine::Vec3(width, height, length), color, nullptr, tag);
  // Equal points give no direction to look along, so the slab keeps its default rotation.
  // Otherwise its length, built along z, is turned to follow the line.
  if (length > 0.0f) {
    go->transform().rotation(engine::Quaternion::LookRotation(engine::Vec3(d.x, 0.0f, d.z)));
  }
  return go;
}

}  // namespace

engine::GameObject* Box(const std::string& name, const engine::Vec3& pos, const engine::Vec3& size,
                        const engine::Color& color, engine::Transform* parent,
                        const std::string& tag) {
  engine::GameObject* go = Place(name, pos, parent);
  go->tag(tag);
  Paint(go, size, color);
  // Takes the same size as the mesh, so what is seen is what is hit.
  go->AddComponent<engine::BoxCollider>()->size(size);
  return go;
}

// Has no collider, so bodies pass through it, and the tag is left at its default.
engine::GameObject* Decal(const std::string& name, const engine::Vec3& pos,
                          const engine::Vec3& size, const engine::Color& color,
                          engine::Transform* parent) {
  engine::GameObject* go = Place(name, pos, parent);
  Paint(go, size, color);
  return go;
}

// Has no mesh, so nothing is drawn; the trigger flag makes the box detect overlaps without
// blocking.
engine::GameObject* Trigger(const std::string& name, const engine::Vec3& pos,
                            const engine::Vec3& size, engine::Transform* parent,
                            const std::string& tag) {
  engine::GameObject* go = Place(name, pos, parent);
  go->tag(tag);
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size(size);
  box->isTrigger(true);
  return go;
}

engine::GameObject* Empty(const std::string& name, const engine::Vec3& pos, float yaw,
                          engine::Transform* parent) {
  engine::GameObject* go = Place(name, pos, parent);
  // The yaw, in degrees, follows the same frame as the position: local below a parent, world
  // without one.
  if (parent) {
    go->transform().localEulerAngles(engine::Vec3(0.0f, yaw, 0.0f));
  } else {
    go->transform().eulerAngles(engine::Vec3(0.0f, yaw, 0.0f));
  }
  return go;
}

engine::GameObject* Ground(const std::string& name, const engine::Vec3& centre, float sizeX,
                           float sizeZ) {
  // `centre.y` is the height of the top surface, not of the slab's middle: a centre at y = 0 puts
  // the box at -0.5, with its top at 0.
  constexpr float kThickness = 1.0f;
  return Box(name, engine::Vec3(centre.x, centre.y - kThickness * 0.5f, centre.z),
             engine::Vec3(sizeX, kThickness, sizeZ), engine::Color(0.35f, 0.55f, 0.3f), nullptr,
             kStreetTag);
}

engine::GameObject* Road(const std::string& name, const engine::Vec3& from, const engine::Vec3& to,
                         float width) {
  // Flush with the ground: a painted strip, so the wheels roll over it without a bump.
  engine::GameObject* go = engine::GameObject::Create(name);
  const engine::Vec3 d = to - from;
  const float length = glm::length(engine::Vec3(d.x, 0.0f, d.z));
  const engine::Vec3 mid = (from + to) * 0.5f;
  // Half of the 0.01 height, so the strip spans y = 0 to 0.01 whatever the heights of the two
  // points. It gets no collider, so wheels rest on the ground below it.
  go->transform().position(engine::Vec3(mid.x, 0.005f, mid.z));
  // As in Strip, two equal points leave nothing to turn towards.
  if (length > 0.0f) {
    go->transform().rotation(engine::Quaternion::LookRotation(engine::Vec3(d.x, 0.0f, d.z)));
  }
  Paint(go, engine::Vec3(width, 0.01f, length), engine::Color(0.2f, 0.2f, 0.22f));
  go->tag(kStreetTag);
  return go;
}

engine::GameObject* Kerb(const std::string& name, const engine::Vec3& from,
                         const engine::Vec3& to) {
  // Unlike a road, a kerb is solid: wheels meet a step 0.15 m high.
  return Strip(name, from, to, 0.3f, 0.15f, 0.0f, engine::Color(0.7f, 0.7f, 0.7f), "Untagged");
}

engine::GameObject* Building(const std::string& name, const engine::Vec3& centre,
                             const engine::Vec3& size, const engine::Color& color) {
  // Ignores `centre.y` and stands the building on y = 0: a height of 12 puts the centre at 6.
  return Box(name, engine::Vec3(centre.x, size.y * 0.5f, centre.z), size, color);
}

}  // namespace content::kit
