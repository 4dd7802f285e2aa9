#include "content/roads/Paint.h"

#include <algorithm>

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

engine::GameObject* ArrowMarking(const std::string& name, const engine::Vec3& tail,
                                 const engine::Vec3& head, float width,
                                 const engine::Color& color) {
  engine::Vec3 d = head - tail;
  d.y = 0.0f;
  const float length = glm::length(d);
  engine::GameObject* root = kit::Empty(name, engine::Vec3(tail.x, 0.0f, tail.z));
  if (length <= 0.0f) return root;
  d /= length;
  const engine::Vec3 side(d.z, 0.0f, -d.x);
  const float headLength = std::min(1.2f, length * 0.4f);
  const engine::Vec3 tip = tail + d * length;
  const engine::Vec3 back = tip - d * headLength;
  Marking("Shaft", tail, tip - d * (width * 0.5f), width, color)
      ->transform()
      .SetParent(&root->transform());
  for (float s : {-1.0f, 1.0f}) {
    Marking(s < 0 ? "HeadLeft" : "HeadRight", tip, back + side * (s * headLength * 0.6f), width,
            color)
        ->transform()
        .SetParent(&root->transform());
  }
  return root;
}

}  // namespace content::roads
