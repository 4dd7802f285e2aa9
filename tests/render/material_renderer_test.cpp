/*
 * Covers how a MeshRenderer hands out its materials and how a Material keeps its properties.
 * Reading through material() or materials() gives the renderer copies of its own, marked
 * "(Instance)", while the shared accessors work on whatever object sits in the slot. Edits to a
 * copy therefore stay with one renderer, and edits to the asset show in each renderer that still
 * shares it. The last tests look at texture and colour properties and at a renderer without
 * materials.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

std::shared_ptr<Material> Mat(const char* name) { return std::make_shared<Material>(name); }

// The world is declared before body because members are initialised in that order, and body's
// initialiser already creates a game object.
struct MaterialRendererTest : testing::Test {
  testing_support::TestWorld tw;
  MeshRenderer* body = GameObject::Create("Body")->AddComponent<MeshRenderer>();
};

TEST_F(MaterialRendererTest, MaterialsReadAsACopyAndChangeOnlyWhenWrittenBack) {
  auto red = Mat("Red"), glass = Mat("Glass"), blue = Mat("Blue");
  body->sharedMaterials({red, glass});

  // The returned vector belongs to the caller, so replacing an element changes this list and not
  // the renderer.
  std::vector<std::shared_ptr<Material>> slots = body->materials();
  slots[0] = blue;
  EXPECT_EQ(body->materials()[0]->name(), "Red (Instance)") << "not written back yet";
  body->materials(slots);
  // Writing back stores the given pointers as they are: blue goes in uncopied, and slot 1 keeps
  // the Glass copy made by the first read.
  EXPECT_EQ(body->sharedMaterials()[0], blue);
  EXPECT_EQ(body->sharedMaterials()[1]->name(), "Glass (Instance)");
}

// Reordering paint slots: material i goes to the slot where its colour sits in the new order.
TEST_F(MaterialRendererTest, APaintReorderMovesMaterialsBetweenSlots) {
  std::vector<std::shared_ptr<Material>> paints = {Mat("P0"), Mat("P1"), Mat("P2"), Mat("P3")};
  body->sharedMaterials(paints);
  const std::vector<int> newPosition = {2, 0, 3, 1};
  const std::vector<std::shared_ptr<Material>> before = body->materials();
  // Starts as a copy only to have four slots to write to; newPosition is a permutation, so each
  // one is overwritten.
  std::vector<std::shared_ptr<Material>> after = before;
  // With {2, 0, 3, 1}, material 0 lands in slot 2, 1 in slot 0, 2 in slot 3 and 3 in slot 1.
  for (int i = 0; i < 4; ++i) after[newPosition[i]] = before[i];
  body->materials(after);
  const auto now = body->materials();
  EXPECT_EQ(now[2], before[0]);
  EXPECT_EQ(now[0], before[1]);
  EXPECT_EQ(now[3], before[2]);
  EXPECT_EQ(now[1], before[3]);
  EXPECT_EQ(now[2]->name(), "P0 (Instance)") << "own copies are kept, not copied again";
}

TEST_F(MaterialRendererTest, ARenderersOwnMaterialLeavesTheSharedAssetAlone) {
  auto glow = Mat("Glow");
  glow->SetColor("_TintColor", {1, 0.5f, 0, 0.5f});
  auto* other = GameObject::Create("Glow 2")->AddComponent<MeshRenderer>();
  body->sharedMaterial(glow);
  other->sharedMaterial(glow);

  // This first material() call makes the copy that takes alpha 1; glow itself keeps 0.5.
  body->material()->SetColor("_TintColor", {1, 0.5f, 0, 1});
  EXPECT_FLOAT_EQ(body->material()->GetColor("_TintColor").a, 1.0f);
  EXPECT_FLOAT_EQ(glow->GetColor("_TintColor").a, 0.5f);
  // Reads through sharedMaterial() because material() would give this renderer a copy of its own.
  EXPECT_FLOAT_EQ(other->sharedMaterial()->GetColor("_TintColor").a, 0.5f);
  EXPECT_EQ(body->material(), body->material()) << "the copy is made once";

  other->sharedMaterial()->color(Color::Blue());  // changing the asset shows wherever it is used
  EXPECT_EQ(glow->color(), Color::Blue());
}

TEST_F(MaterialRendererTest, TexturePropertiesCarryAnOffsetAndScale) {
  auto m = Mat("Sheet");
  EXPECT_EQ(m->mainTextureOffset(), Vec2(0, 0));
  EXPECT_EQ(m->mainTextureScale(), Vec2(1, 1));
  auto tex = std::make_shared<Texture>(4, 4, "boy_t-3");
  m->mainTexture(tex);
  m->mainTextureScale({0.25f, 0.25f});
  // The named setter and the mainTexture accessors reach the same "_MainTex" entry, so the offset
  // changes while the scale set above stays.
  m->SetTextureOffset("_MainTex", {0.5f, 0.75f});
  EXPECT_EQ(m->GetTexture("_MainTex"), tex);
  EXPECT_EQ(m->mainTextureOffset(), Vec2(0.5f, 0.75f));
  EXPECT_EQ(m->mainTextureScale(), Vec2(0.25f, 0.25f));
  EXPECT_TRUE(m->HasProperty("_MainTex"));

  EXPECT_EQ(m->color(), Color::White()) << "a new material's main colour";
  LogCapture cap;
  // Asking for a colour that was never set is no failure: it gives Clear and leaves a warning.
  EXPECT_EQ(m->GetColor("_TintColor"), Color::Clear());
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "no colour property '_TintColor'"));
}

TEST_F(MaterialRendererTest, AnEmptyRendererHasNoMaterial) {
  EXPECT_EQ(body->material(), nullptr);
  EXPECT_TRUE(body->materials().empty());
  body->enabled(false);
  EXPECT_FALSE(body->enabled());
}

}  // namespace
