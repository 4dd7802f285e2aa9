#include "content/roads/Paint.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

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

engine::GameObject* PolygonPlate(const std::string& name, const engine::Vec3& pos, float radius,
                                 int sides, float thickness, const engine::Color& color,
                                 engine::Transform* parent, bool sideDown) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform().localPosition(pos);
  // The prism stands along y with a corner at +z; tipped forward, that corner points down.
  const float spin = sideDown ? 180.0f / static_cast<float>(sides) : 0.0f;
  go->transform().localRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f) *
                                engine::Quaternion::Euler(0.0f, spin, 0.0f));
  go->AddComponent<engine::MeshFilter>(engine::Mesh::Cylinder(radius, thickness, sides));
  auto material = std::make_shared<engine::Material>(name);
  material->color(color);
  go->AddComponent<engine::MeshRenderer>()->sharedMaterial(material);
  return go;
}

namespace {

// The strokes of a block letter: the seven of a digit display, a middle upright and a diagonal
// from the upper left to the lower right.
enum Stroke : unsigned {
  kTop = 1,
  kUpperRight = 2,
  kLowerRight = 4,
  kBottom = 8,
  kLowerLeft = 16,
  kUpperLeft = 32,
  kMiddle = 64,
  kUpright = 128,
  kDiagonal = 256,
};

unsigned StrokesOf(char c) {
  switch (c) {
    case '0':
    case 'O': return kTop | kUpperRight | kLowerRight | kBottom | kLowerLeft | kUpperLeft;
    case '1': return kUpperRight | kLowerRight;
    case '2': return kTop | kUpperRight | kMiddle | kLowerLeft | kBottom;
    case '3': return kTop | kUpperRight | kMiddle | kLowerRight | kBottom;
    case '4': return kUpperLeft | kMiddle | kUpperRight | kLowerRight;
    case '5':
    case 'S': return kTop | kUpperLeft | kMiddle | kLowerRight | kBottom;
    case '6': return kTop | kUpperLeft | kMiddle | kLowerLeft | kLowerRight | kBottom;
    case '7': return kTop | kUpperRight | kLowerRight;
    case '8': return 127;
    case '9': return kTop | kUpperLeft | kUpperRight | kMiddle | kLowerRight | kBottom;
    case 'A': return kTop | kUpperLeft | kUpperRight | kMiddle | kLowerLeft | kLowerRight;
    case 'I': return kTop | kUpright | kBottom;
    case 'N': return kUpperLeft | kLowerLeft | kDiagonal | kUpperRight | kLowerRight;
    case 'P': return kTop | kUpperLeft | kUpperRight | kMiddle | kLowerLeft;
    case 'T': return kTop | kUpright;
    default: return 0;
  }
}

}  // namespace

void Lettering(const std::string& text, const engine::Vec3& pos, float height,
               const engine::Color& color, engine::Transform* parent) {
  const float w = 0.6f * height, t = 0.16f * height, gap = 0.25f * height, depth = 0.01f;
  const float advance = w + gap;
  const float total = advance * static_cast<float>(text.size()) - gap;
  const float h = height * 0.5f;
  struct Box {
    unsigned stroke;
    float x, y, sx, sy;
  };
  const Box boxes[] = {
      {kTop, 0, h - t / 2, w, t},
      {kMiddle, 0, 0, w, t},
      {kBottom, 0, -h + t / 2, w, t},
      {kUpperRight, w / 2 - t / 2, h / 2, t, h + t / 2},
      {kLowerRight, w / 2 - t / 2, -h / 2, t, h + t / 2},
      {kUpperLeft, -w / 2 + t / 2, h / 2, t, h + t / 2},
      {kLowerLeft, -w / 2 + t / 2, -h / 2, t, h + t / 2},
      {kUpright, 0, -t / 2, t, height - t},
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned strokes = StrokesOf(text[i]);
    if (strokes == 0 && text[i] != ' ') {
      engine::Log::Warning("No block letter for '{}' in \"{}\"; left blank", text[i], text);
    }
    // Read from in front of the face, the parent's -x is the reader's right.
    const float x = pos.x + total / 2 - w / 2 - advance * static_cast<float>(i);
    for (const Box& b : boxes) {
      if (!(strokes & b.stroke)) continue;
      kit::Decal(std::string("Letter") + text[i], engine::Vec3(x - b.x, pos.y + b.y, pos.z),
                 engine::Vec3(b.sx, b.sy, depth), color, parent);
    }
    if (strokes & kDiagonal) {
      // Between the uprights' centre lines; mirrored like the rest, so it rises towards +x.
      const float run = w - t, rise = height - t;
      kit::Decal(std::string("Letter") + text[i], engine::Vec3(x, pos.y, pos.z),
                 engine::Vec3(std::hypot(run, rise), t, depth), color, parent)
          ->transform()
          .localRotation(
              engine::Quaternion::Euler(0.0f, 0.0f, std::atan2(rise, run) * engine::kRad2Deg));
    }
  }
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
