#include "content/roads/Paint.h"

#include <glm/geometric.hpp>

#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content::roads {

engine::GameObject* SignPost(const std::string& name, const engine::Vec3& base, float yaw,
                             const engine::Vec3& plateSize, const engine::Color& plateColor,
                             float height) {
  // The sign faces the cars it is for: at yaw 0 its front (local +z) looks south.
  engine::GameObject* root = kit::Empty(name, engine::Vec3(base.x, 0.0f, base.z), yaw + 180.0f);
  constexpr float kPole = 0.12f;
  kit::Box("Pole", engine::Vec3(0.0f, height * 0.5f, 0.0f), engine::Vec3(kPole, height, kPole),
           kPoleGrey, &root->transform());
  return kit::Decal("Plate",
                    engine::Vec3(0.0f, height + plateSize.y * 0.5f, (kPole + plateSize.z) * 0.5f),
                    plateSize, plateColor, &root->transform());
}

engine::GameObject* Marking(const std::string& name, const engine::Vec3& from,
                            const engine::Vec3& to, float width, const engine::Color& color) {
  const engine::Vec3 d = to - from;
  const float length = glm::length(engine::Vec3(d.x, 0.0f, d.z));
  const engine::Vec3 mid = (from + to) * 0.5f;
  engine::GameObject* go = kit::Decal(name, engine::Vec3(mid.x, 0.012f, mid.z),
                                      engine::Vec3(width, 0.004f, length), color);
  if (length > 0.0f) {
    go->transform().rotation(engine::Quaternion::LookRotation(engine::Vec3(d.x, 0.0f, d.z)));
  }
  return go;
}

}  // namespace content::roads
