/*
 * Puts a person together from a few meshes that are built on first use and then shared by all
 * figures. The meshes carry only palette cells, not colours, so two looks differ in their
 * material, their scale and the choice of haircut. Figure fetches the look's material, then hangs
 * the parts under one root: trunk, head and hair directly, arms and legs through a joint that can
 * turn. Meshes are modelled at scale 1, so Figure scales each position itself while Part scales
 * the mesh; the two have to use the same factor or the parts drift apart.
 */
#include "content/characters/Figure.h"

#include <array>
#include <map>
#include <memory>
#include <string>

#include "content/cars/LowPoly.h"
#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/characters/WalkingGait.h"

namespace content::characters {

namespace {

using engine::Color;
using engine::Vec3;
using lowpoly::CellUv;
using lowpoly::MeshBuilder;
using lowpoly::Section;

// The cells of a look's palette.
enum Cell { kSkin = 0, kHair = 1, kShirt = 2, kTrousers = 3, kShoes = 4, kEyes = 5, kMouth = 6 };

// A grown-up of scale 1, each part in the frame of the object that draws it: the trunk about
// its middle, the head about its centre, the limbs hanging from their joints.
constexpr float kTrunkY = 1.175f, kHeadY = 1.6f, kHairY = 1.74f, kHairZ = -0.02f;

std::shared_ptr<engine::Mesh> TrunkMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    // The corners below are written in figure heights and the builder takes kTrunkY off again: the
    // hem at 0.84 is stored as -0.335. Figure places the part at kTrunkY, which puts it back, so
    // the constant can't change in one place only.
    MeshBuilder b(Vec3(0.0f, kTrunkY, 0.0f));
    b.Uv(CellUv(kShirt));
    // Shoulders wider than the waist, rounded over the top.
    b.Prism({{-0.11f, 0.84f, 0.17f},
             {0.11f, 0.84f, 0.17f},
             {0.125f, 1.3f, 0.205f},
             {0.1f, 1.47f, 0.17f},
             {-0.1f, 1.47f, 0.17f},
             {-0.125f, 1.3f, 0.205f}});
    b.Uv(CellUv(kTrousers));
    // Covers y 0.81 to 0.95 with its front and back at 0.115, just outside the shirt, which is
    // about 0.114 deep at that height.
    b.Block({0.0f, 0.88f, 0.0f}, {0.35f, 0.14f, 0.23f});
    b.Uv(CellUv(kSkin));
    b.Block({0.0f, 1.5f, 0.0f}, {0.09f, 0.1f, 0.09f});
    return b.Make("FigureTrunk");
  }();
  return mesh;
}

std::shared_ptr<engine::Mesh> HeadMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    const float y = kHeadY;
    MeshBuilder b(Vec3(0.0f, y, 0.0f));
    b.Uv(CellUv(kSkin));
    // Rounded seen from the side: chin, jaw, face, crown.
    b.Prism({{-0.1f, y - 0.135f, 0.1f},
             {0.08f, y - 0.135f, 0.09f},
             {0.125f, y - 0.06f, 0.115f},
             {0.125f, y + 0.07f, 0.12f},
             {0.08f, y + 0.135f, 0.11f},
             {-0.09f, y + 0.135f, 0.11f},
             {-0.125f, y + 0.06f, 0.12f},
             {-0.125f, y - 0.07f, 0.11f}});
    // Spans z 0.12 to 0.15, so its back is sunk 0.005 into the face at 0.125 and no gap shows.
    b.Block({0.0f, y - 0.015f, 0.135f}, {0.04f, 0.06f, 0.03f});  // the nose
    // Eyes and a mouth on the face, which looks along +z.
    const float face = 0.125f + 0.004f;
    b.Uv(CellUv(kEyes));
    // The eyes stand 0.004 in front of the flat part of the face, which runs from y - 0.06 to y +
    // 0.07, so they don't share its plane.
    for (float x : {-0.048f, 0.048f}) {
      b.Quad({x - 0.02f, y + 0.01f, face}, {x + 0.02f, y + 0.01f, face},
             {x + 0.02f, y + 0.045f, face}, {x - 0.02f, y + 0.045f, face}, {0, 0, 1});
    }
    b.Uv(CellUv(kMouth));
    // The mouth sits below that flat part, where the jaw slopes back towards the chin. It is set
    // 0.01 further back than the eyes, at z 0.119, so that it doesn't float ahead of the jaw.
    b.Quad({-0.04f, y - 0.085f, face - 0.01f}, {0.04f, y - 0.085f, face - 0.01f},
           {0.04f, y - 0.065f, face - 0.01f}, {-0.04f, y - 0.065f, face - 0.01f}, {0, 0, 1});
    return b.Make("FigureHead");
  }();
  return mesh;
}

// Two cuts: short, or long down to the neck at the back and sides.
std::shared_ptr<engine::Mesh> HairMesh(bool longHair) {
  auto build = [](bool longCut) {
    const float y = kHeadY;
    MeshBuilder b(Vec3(0.0f, kHairY, kHairZ));
    b.Uv(CellUv(kHair));
    // Only the back lower corner differs between the cuts. The lower edge slants from there up to
    // the forehead, and where it meets the face it is still above y + 0.06 in either cut, clear of
    // the eyes, which end at y + 0.045.
    const float low = longCut ? y - 0.2f : y - 0.06f;
    b.Prism({{-0.14f, low, 0.13f},
             {0.138f, y + 0.075f, 0.13f},
             {0.135f, y + 0.12f, 0.125f},
             {0.085f, y + 0.155f, 0.115f},
             {-0.095f, y + 0.155f, 0.115f},
             {-0.145f, y + 0.07f, 0.13f}});
    return b.Make(longCut ? "FigureLongHair" : "FigureShortHair");
  };
  // The first call builds both cuts, whichever one it asks for.
  static const std::shared_ptr<engine::Mesh> shortCut = build(false), longCut = build(true);
  return longHair ? longCut : shortCut;
}

// An arm from the shoulder: sleeve, then the hand.
std::shared_ptr<engine::Mesh> ArmMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    // The origin stays at zero, which is the shoulder: the arm hangs down along -y, so turning the
    // joint swings it from the top.
    MeshBuilder b;
    b.Uv(CellUv(kShirt));
    b.Prism({{-0.065f, 0.03f, 0.065f},
             {0.065f, 0.03f, 0.065f},
             {0.055f, -0.56f, 0.05f},
             {-0.055f, -0.56f, 0.05f}});
    b.Uv(CellUv(kSkin));
    // Starts at the height where the sleeve ends, and is narrower than the cuff.
    b.Prism({{-0.05f, -0.56f, 0.04f},
             {0.05f, -0.56f, 0.04f},
             {0.045f, -0.66f, 0.035f},
             {0.0f, -0.69f, 0.03f},
             {-0.045f, -0.66f, 0.035f}});
    return b.Make("FigureArm");
  }();
  return mesh;
}

// A leg from the hip: trouser leg, then the shoe, its toe forward.
std::shared_ptr<engine::Mesh> LegMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    MeshBuilder b;
    b.Uv(CellUv(kTrousers));
    b.Prism({{-0.09f, 0.02f, 0.085f},
             {0.09f, 0.02f, 0.085f},
             {0.07f, -0.77f, 0.065f},
             {-0.07f, -0.77f, 0.065f}});
    b.Uv(CellUv(kShoes));
    // The sole at -0.85 matches the hip height in Figure, so the shoes stand on y 0. At scale 0.8
    // the hip is at 0.68 and the leg reaches down 0.68; change one number and the other must
    // follow.
    b.Prism({{-0.08f, -0.77f, 0.07f},
             {0.06f, -0.77f, 0.07f},
             {0.15f, -0.81f, 0.065f},
             {0.15f, -0.85f, 0.065f},
             {-0.08f, -0.85f, 0.07f}});
    return b.Make("FigureLeg");
  }();
  return mesh;
}

// One material per look: its colours in a palette the parts sample.
std::shared_ptr<engine::Material> LookMaterial(const FigureLook& look) {
  static std::map<std::string, std::shared_ptr<engine::Material>> made;
  // The key is made of the four colours in steps of 1/255, cut down to whole numbers: 0.93 becomes
  // 237. Looks that differ only in scale, haircut or alpha therefore share one material.
  std::string key = "Figure";
  for (const Color& c : {look.skin, look.hair, look.shirt, look.trousers}) {
    for (float v : {c.r, c.g, c.b}) key += "_" + std::to_string(static_cast<int>(v * 255.0f));
  }
  auto& m = made[key];
  if (!m) {
    // Shoes and mouth are worked out from the trousers and skin, so the key needs no entries for
    // them.
    const Color shoes{look.trousers.r * 0.35f, look.trousers.g * 0.3f, look.trousers.b * 0.3f};
    const Color mouth{look.skin.r * 0.7f, look.skin.g * 0.42f, look.skin.b * 0.4f};
    m = std::make_shared<engine::Material>(key);
    // The order of this list must follow the Cell enum, since the meshes pick their colours by
    // cell number.
    m->mainTexture(lowpoly::PaletteTexture(
        key,
        {look.skin, look.hair, look.shirt, look.trousers, shoes, {0.06f, 0.05f, 0.05f}, mouth}));
  }
  return m;
}

engine::GameObject* Part(const std::string& name, const Vec3& pos, float scale,
                         std::shared_ptr<engine::Mesh> mesh,
                         const std::shared_ptr<engine::Material>& material,
                         engine::Transform* parent) {
  engine::GameObject* go = kit::Empty(name, pos, 0.0f, parent);
  // The scale acts on the mesh but not on `pos`, which callers pass already scaled.
  go->transform().localScale(Vec3(scale));
  go->AddComponent<engine::MeshFilter>(std::move(mesh));
  go->AddComponent<engine::MeshRenderer>()->sharedMaterial(material);
  return go;
}

// A limb hanging from a pivot: the pivot turns, the limb hangs below it.
void Limb(const std::string& name, const Vec3& pivot, float scale,
          std::shared_ptr<engine::Mesh> mesh, const std::shared_ptr<engine::Material>& material,
          engine::Transform* parent) {
  // The joint keeps scale 1 and takes the turning; the scale sits on the box below it.
  engine::GameObject* joint = kit::Empty(name, pivot, 0.0f, parent);
  Part(name + "Box", Vec3(0.0f), scale, std::move(mesh), material, &joint->transform());
}

}  // namespace

FigureLook Look(int index) {
  // Each row gives skin, hair, shirt, trousers and scale; a row without a last value gets the
  // default short hair.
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
       0.9f,
       true},
      {{0.80f, 0.60f, 0.45f, 1},
       {0.40f, 0.22f, 0.12f, 1},
       {0.95f, 0.75f, 0.20f, 1},
       {0.35f, 0.20f, 0.15f, 1},
       0.8f},
      {{0.45f, 0.30f, 0.20f, 1},
       {0.05f, 0.05f, 0.05f, 1},
       {0.60f, 0.35f, 0.70f, 1},
       {0.15f, 0.15f, 0.18f, 1},
       1.02f,
       true},
      {{0.95f, 0.80f, 0.68f, 1},
       {0.55f, 0.55f, 0.55f, 1},
       {0.90f, 0.90f, 0.88f, 1},
       {0.25f, 0.35f, 0.30f, 1},
       0.98f},
  }};
  const int n = static_cast<int>(kLooks.size());
  // Wraps round both ways, so any index gives a look: 6 gives look 0, and -1 leaves -1, then 5
  // after adding 6. Without the added n a negative index would read before the array.
  return kLooks[((index % n) + n) % n];
}

engine::GameObject* Figure(const std::string& name, const FigureLook& look,
                           engine::Transform* parent) {
  engine::GameObject* root = kit::Empty(name, Vec3(0.0f), 0.0f, parent);
  engine::Transform* t = &root->transform();
  const float s = look.scale;
  const float hip = 0.85f * s;
  const float shoulder = 1.42f * s;
  const auto material = LookMaterial(look);
  Limb("LeftLeg", Vec3(-0.11f * s, hip, 0.0f), s, LegMesh(), material, t);
  Limb("RightLeg", Vec3(0.11f * s, hip, 0.0f), s, LegMesh(), material, t);
  Part("Body", Vec3(0.0f, kTrunkY * s, 0.0f), s, TrunkMesh(), material, t);
  // At 0.28 the inside of the sleeve is at 0.215, just clear of the trunk's widest half width of
  // 0.205, so a swinging arm passes beside it.
  Limb("LeftArm", Vec3(-0.28f * s, shoulder, 0.0f), s, ArmMesh(), material, t);
  Limb("RightArm", Vec3(0.28f * s, shoulder, 0.0f), s, ArmMesh(), material, t);
  Part("Head", Vec3(0.0f, kHeadY * s, 0.0f), s, HeadMesh(), material, t);
  // The mesh was built about kHairY and kHairZ, so both offsets are needed here to set the hair
  // back over the head.
  Part("Hair", Vec3(0.0f, kHairY * s, kHairZ * s), s, HairMesh(look.longHair), material, t);
  // The stride grows with the body: 1.4 at scale 1, 1.12 at scale 0.8.
  root->AddComponent<game::WalkingGait>()->strideLength = 1.4f * s;
  return root;
}

}  // namespace content::characters
