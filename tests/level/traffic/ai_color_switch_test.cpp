/*
 * Checks the component that repaints an AI car each time its object is enabled. One colour index
 * is drawn and used for the body paint, the decal and both doors, so the parts must always match.
 * The fixture fills every slot with a primer, which makes any painted or skipped slot visible by
 * its material name. Tests adjust the inactive car first and then activate it, or call the switch
 * directly with a chosen colour.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/traffic/AiColorSwitch.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::AiColorSwitch;

namespace {

using Materials = std::vector<std::shared_ptr<Material>>;

// Names carry the list index, as in "Paint3", so a test can read back from a slot which colour was
// applied.
Materials Paints(const std::string& prefix, int n) {
  Materials out;
  for (int i = 0; i < n; ++i) out.push_back(std::make_shared<Material>(prefix + std::to_string(i)));
  return out;
}

// A car body with three slots (paint in slot 1, decal in slot 2) and two doors.
struct AiColorSwitchTest : testing::Test {
  testing_support::TestWorld tw;
  std::shared_ptr<Material> primer = std::make_shared<Material>("Primer");
  Renderer* body = nullptr;
  Renderer* left = nullptr;
  Renderer* right = nullptr;
  AiColorSwitch* paint = nullptr;

  // The car is inactive before the component is added, so enabling, and with it the draw, waits
  // until lists and slot numbers are filled in.
  AiColorSwitch* Car(int colours, bool decals = true) {
    GameObject* car = GameObject::Create("AICar");
    car->SetActive(false);
    body = GameObject::Create("body", &car->transform())->AddComponent<MeshRenderer>();
    body->sharedMaterials({primer, primer, primer});
    left = GameObject::Create("LeftDoor", &car->transform())->AddComponent<MeshRenderer>();
    left->sharedMaterials({primer});
    right = GameObject::Create("RightDoor", &car->transform())->AddComponent<MeshRenderer>();
    // The second slot makes the right door's painted slot differ from the left door's, so mixing
    // up the two numbers shows.
    right->sharedMaterials({primer, primer});
    paint = car->AddComponent<AiColorSwitch>();
    paint->body = body;
    paint->myMaterials = Paints("Paint", colours);
    if (decals) paint->myDecalMaterials = Paints("Decal", colours);
    paint->leftDoor = left;
    paint->rightDoor = right;
    paint->myMaterialNumInOrder = 1;
    paint->myDecalMaterialNum = 2;
    paint->leftDoorMaterilNum = 0;
    paint->rightDoorMaterialNum = 1;
    return paint;
  }
  std::string Slot(Renderer* r, int i) { return r->sharedMaterials()[i]->name(); }
};

// Colours drawn over many enables: the last of the list never comes up.
struct DrawCase {
  int colours;
  std::set<std::string> drawn;
};
std::ostream& operator<<(std::ostream& os, const DrawCase& c) {
  return os << c.colours << " colours";
}

struct AiColorSwitchDrawTest : AiColorSwitchTest, testing::WithParamInterface<DrawCase> {};

TEST_P(AiColorSwitchDrawTest, EveryColourButTheLastIsDrawn) {
  Car(GetParam().colours);
  std::set<std::string> drawn;
  // Five colours leave four that can come up; 200 enables make it very unlikely that an even draw
  // misses one.
  for (int i = 0; i < 200; ++i) {
    paint->gameObject().SetActive(true);
    drawn.insert(Slot(body, 1));
    // Cuts off the five letters of "Paint": "Paint3" gives "3", which the decal and doors must
    // share.
    const std::string k = Slot(body, 1).substr(5);
    // Decal and doors always match the drawn paint.
    EXPECT_EQ(Slot(body, 2), "Decal" + k);
    EXPECT_EQ(Slot(left, 0), "Paint" + k);
    EXPECT_EQ(Slot(right, 1), "Paint" + k);
    EXPECT_EQ(Slot(body, 0), "Primer");
    EXPECT_EQ(Slot(right, 0), "Primer");
    // Only a change from inactive to active enables the component again and draws anew.
    paint->gameObject().SetActive(false);
  }
  EXPECT_EQ(drawn, GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Lists, AiColorSwitchDrawTest,
                         testing::Values(DrawCase{2, {"Paint0"}}, DrawCase{3, {"Paint0", "Paint1"}},
                                         DrawCase{5, {"Paint0", "Paint1", "Paint2", "Paint3"}}));

// As the last colour is never drawn, a list of one has nothing to offer, just like an empty list.
TEST_F(AiColorSwitchTest, FewerThanTwoColoursLeaveThePaintAsItIsWithAWarning) {
  for (int colours : {0, 1}) {
    LogCapture log;
    Car(colours);
    paint->gameObject().SetActive(true);
    EXPECT_EQ(Slot(body, 1), "Primer") << colours;
    EXPECT_EQ(Slot(left, 0), "Primer") << colours;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AiColorSwitch on 'AICar'")) << colours;
  }
}

TEST_F(AiColorSwitchTest, MissingPartsAreSkipped) {
  Car(3, false);
  paint->leftDoor = nullptr;
  // The paint component's door field is left set here, so this covers a destroyed renderer, while
  // the left door covers a null one. The step lets the destruction take effect before the car is
  // enabled.
  Destroy(&right->gameObject());
  tw.Step();
  paint->gameObject().SetActive(true);
  EXPECT_EQ(Slot(body, 2), "Primer");
  EXPECT_EQ(Slot(left, 0), "Primer");
  EXPECT_NE(Slot(body, 1), "Primer");

  // Without a body nothing is drawn at all.
  paint->gameObject().SetActive(false);
  paint->body = nullptr;
  // The door is put back so that its primer can only be due to the missing body.
  paint->leftDoor = left;
  paint->gameObject().SetActive(true);
  EXPECT_EQ(Slot(left, 0), "Primer");
}

TEST_F(AiColorSwitchTest, ASlotTheRendererLacksIsReportedAndTheRestPainted) {
  Car(3);
  // The right door has slots 0 and 1 only, and dropping the last decal leaves none for index 2.
  paint->rightDoorMaterialNum = 4;
  paint->myDecalMaterials.pop_back();
  LogCapture log;
  // Called directly, the switch also accepts the last colour, which the draw on enabling never
  // picks.
  paint->SwitchColor(2);
  EXPECT_EQ(Slot(body, 1), "Paint2");
  EXPECT_EQ(Slot(left, 0), "Paint2");
  EXPECT_EQ(Slot(body, 2), "Primer");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "right door has no material slot 4"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no decal for colour 2"));
}

}  // namespace
