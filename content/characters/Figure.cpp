#include "content/characters/Figure.h"

#include <array>

#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/characters/WalkingGait.h"

namespace content::characters {

namespace {

using engine::Color;
using engine::Vec3;

// A limb hanging from a pivot: the pivot turns, the box hangs below it.
void Limb(const std::string& name, const Vec3& pivot, const Vec3& size, const Color& color,
          engine::Transform* parent) {
  engine::GameObject* joint = kit::Empty(name, pivot, 0.0f, parent);
  kit::Decal(name + "Box", Vec3(0.0f, -size.y * 0.5f, 0.0f), size, color, &joint->transform());
}

}  // namespace

FigureLook Look(int index) {
  static const std::array<FigureLook, 6> kLooks = {{
      {{0.93f, 0.76f, 0.62f, 1},
       {0.25f, 0.16f, 0.10f, 1},
       {0.20f, 0.45f, 0.80f, 1},
       {0.18f, 0.20f, 0.28f, 1},
       1.0f},
      {{0.62f, 0.44f, 0.30f, 1},
       {0.08f, 0.07f, 0.07f, 1},
       {0.85f, 0.30f, 0.25f, 1},
       {0.30f, 0.28f, 0.25f, 1},
       0.96f},
      {{0.98f, 0.84f, 0.72f, 1},
       {0.85f, 0.65f, 0.30f, 1},
       {0.30f, 0.65f, 0.35f, 1},
       {0.22f, 0.28f, 0.45f, 1},
       0.9f},
      {{0.80f, 0.60f, 0.45f, 1},
       {0.40f, 0.22f, 0.12f, 1},
       {0.95f, 0.75f, 0.20f, 1},
       {0.35f, 0.20f, 0.15f, 1},
       0.8f},
      {{0.45f, 0.30f, 0.20f, 1},
       {0.05f, 0.05f, 0.05f, 1},
       {0.60f, 0.35f, 0.70f, 1},
       {0.15f, 0.15f, 0.18f, 1},
       1.02f},
      {{0.95f, 0.80f, 0.68f, 1},
       {0.55f, 0.55f, 0.55f, 1},
       {0.90f, 0.90f, 0.88f, 1},
       {0.25f, 0.35f, 0.30f, 1},
       0.98f},
  }};
  const int n = static_cast<int>(kLooks.size());
  return kLooks[((index % n) + n) % n];
}

engine::GameObject* Figure(const std::string& name, const FigureLook& look,
                           engine::Transform* parent) {
  engine::GameObject* root = kit::Empty(name, Vec3(0.0f), 0.0f, parent);
  engine::Transform* t = &root->transform();
  const float s = look.scale;
  const float hip = 0.85f * s;
  const float shoulder = 1.42f * s;
  Limb("LeftLeg", Vec3(-0.11f * s, hip, 0.0f), Vec3(0.15f, 0.85f, 0.17f) * s, look.trousers, t);
  Limb("RightLeg", Vec3(0.11f * s, hip, 0.0f), Vec3(0.15f, 0.85f, 0.17f) * s, look.trousers, t);
  kit::Decal("Body", Vec3(0.0f, (hip + shoulder) * 0.5f + 0.04f * s, 0.0f),
             Vec3(0.42f, shoulder - hip + 0.08f, 0.24f) * s, look.shirt, t);
  Limb("LeftArm", Vec3(-0.28f * s, shoulder, 0.0f), Vec3(0.12f, 0.66f, 0.13f) * s, look.shirt, t);
  Limb("RightArm", Vec3(0.28f * s, shoulder, 0.0f), Vec3(0.12f, 0.66f, 0.13f) * s, look.shirt, t);
  kit::Decal("Head", Vec3(0.0f, 1.6f * s, 0.0f), Vec3(0.24f, 0.27f, 0.25f) * s, look.skin, t);
  kit::Decal("Hair", Vec3(0.0f, 1.74f * s, -0.02f), Vec3(0.26f, 0.06f, 0.27f) * s, look.hair, t);
  root->AddComponent<game::WalkingGait>()->strideLength = 1.4f * s;
  return root;
}

}  // namespace content::characters
