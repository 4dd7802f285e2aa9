#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/Guidance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/guidance/Gates.h"
#include "game/level/props/ToggleGates.h"
#include "tests/level/guidance/GuidanceTestScene.h"

namespace guidance_test {
namespace {

const engine::Vec3 kAtTheGate(0.0f, 1.0f, 0.0f);

struct GateCase {
  bool atStartOpen;
  bool isRight;
  const char* startState;
  const char* toggledState;
};

class GateentryTest : public GuidanceTest, public ::testing::WithParamInterface<GateCase> {};

// A gate plays its start state, and each toggle the state opposite to the start.
TEST_P(GateentryTest, StartsAsSetAndEachToggleSwingsItTheOtherWay) {
  const GateCase& c = GetParam();
  engine::GameObject* go = engine::GameObject::Create("Gate");
  engine::Animator* animator =
      StatesAnimator(*go, {"idle", "openright", "openleft", "close", "closeleft"});
  auto* gate = go->AddComponent<game::Gateentry>();
  gate->atStartOpen = c.atStartOpen;
  gate->isRight = c.isRight;
  tw.Step(1);
  EXPECT_EQ(gate->gateanim.get(), animator);
  EXPECT_EQ(StateOf(*animator), c.startState);
  for (int i = 0; i < 2; ++i) {
    gate->toggleGate();
    tw.Step(1);
    EXPECT_EQ(StateOf(*animator), c.toggledState) << "toggle " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Gates, GateentryTest,
                         ::testing::Values(GateCase{true, true, "openright", "close"},
                                           GateCase{true, false, "openleft", "closeleft"},
                                           GateCase{false, true, "close", "openright"},
                                           GateCase{false, false, "closeleft", "openleft"}),
                         [](const auto& info) {
                           return std::string(info.param.atStartOpen ? "Open" : "Closed") +
                                  (info.param.isRight ? "Right" : "Left");
                         });

TEST_F(GuidanceTest, AGateWithoutAnAnimationControllerSaysSoAndIgnoresToggles) {
  engine::LogCapture log;
  auto* gate = engine::GameObject::Create("Gate")->AddComponent<game::Gateentry>();
  tw.Step(1);
  gate->toggleGate();
  tw.Step(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no animation controller"));
}

// A barrier in front of its trigger, and the car's way through the trigger.
struct BarrierCase {
  const char* name;
  bool autoOpen;
  bool isEntryStopper;
  const char* idle;
  const char* open;
  friend void PrintTo(const BarrierCase& c, std::ostream* os) { *os << c.name; }
};

class BarrierTest : public GuidanceTest, public ::testing::WithParamInterface<BarrierCase> {
 protected:
  engine::Animator* arm = nullptr;
  engine::Ref<engine::GameObject> trigger;

  void Build(int colliders = 1) {
    MakeCar(colliders);
    engine::GameObject* armGo = engine::GameObject::Create("Arm");
    arm = StatesAnimator(*armGo,
                         {"idel", "idel2", "Exit_Stoper_Animation", "Entry_Stoper_Animation"});
    trigger = TriggerAt("BarrierTrigger", kAtTheGate);
    trigger->GetComponent<engine::BoxCollider>()->size(engine::Vec3(6.0f));
    auto* pass = trigger->AddComponent<game::GatePassScript>();
    pass->exitpass = armGo;
    pass->autoOpen = GetParam().autoOpen;
    pass->isEntryStopper = GetParam().isEntryStopper;
    tw.Step(1);
  }
};

// Automatic barriers open while the car is in their trigger and close when it leaves; the
// others open for the first car and never close, their trigger gone.
TEST_P(BarrierTest, OpensForTheCarAndClosesOnlyWhenAutomatic) {
  const BarrierCase& c = GetParam();
  Build();
  EXPECT_EQ(StateOf(*arm), c.idle);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(testing::Message() << "visit " << visit + 1);
    MoveCar(kAtTheGate);
    tw.Step(1);
    EXPECT_EQ(StateOf(*arm), c.open);
    MoveCar(kAway);
    tw.Step(1);
    EXPECT_EQ(StateOf(*arm), c.autoOpen ? c.idle : c.open);
  }
  EXPECT_EQ(static_cast<bool>(engine::Ref<engine::GameObject>(trigger)) ? true : false, c.autoOpen);
}

// A car of several colliders keeps an automatic barrier open until the last of them is out.
class AutoBarrierTest : public BarrierTest {};

TEST_P(AutoBarrierTest, ABarrierStaysOpenWhileAnyOfTheCarIsInside) {
  Build(/*colliders=*/3);
  // The car's colliders lie a metre apart along z; the trigger is 6 m across.
  MoveCar(kAtTheGate);
  tw.Step(1);
  ASSERT_EQ(StateOf(*arm), GetParam().open);
  // Two colliders out past the trigger's far side, one still in.
  MoveCar(kAtTheGate + engine::Vec3(0.0f, 0.0f, 2.0f));
  tw.Step(1);
  EXPECT_EQ(StateOf(*arm), GetParam().open);
  MoveCar(kAway);
  tw.Step(1);
  EXPECT_EQ(StateOf(*arm), GetParam().idle);
}

const BarrierCase kAutoBarriers[] = {{"AutoExit", true, false, "idel", "Exit_Stoper_Animation"},
                                     {"AutoEntry", true, true, "idel2", "Entry_Stoper_Animation"}};
const BarrierCase kOnceBarriers[] = {{"OnceExit", false, false, "idel", "Exit_Stoper_Animation"},
                                     {"OnceEntry", false, true, "idel2", "Exit_Stoper_Animation"}};
const auto kBarrierName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Auto, BarrierTest, ::testing::ValuesIn(kAutoBarriers), kBarrierName);
INSTANTIATE_TEST_SUITE_P(Once, BarrierTest, ::testing::ValuesIn(kOnceBarriers), kBarrierName);
INSTANTIATE_TEST_SUITE_P(Auto, AutoBarrierTest, ::testing::ValuesIn(kAutoBarriers), kBarrierName);

TEST_F(GuidanceTest, ATouchedMarkerStopsDrawingAndStaysATrigger) {
  MakeCar();
  engine::GameObject* marker = TriggerAt("Marker", kAtTheGate);
  marker->AddComponent<engine::MeshFilter>(engine::Mesh::Box());
  auto* renderer = marker->AddComponent<engine::MeshRenderer>();
  marker->AddComponent<game::DisableOnTOuch>();
  tw.Step(1);
  EXPECT_TRUE(renderer->enabled());
  MoveCar(kAtTheGate);
  EXPECT_FALSE(renderer->enabled());
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_TRUE(marker->GetComponent<engine::Collider>()->isTrigger());
}

// The content's gates and barrier: the car in the toggle swings both leaves open over their
// time, eased; the car in the barrier's trigger lifts the arm, which stays up.
TEST_F(GuidanceTest, TheContentsGateLeavesAndBarrierArmTurnOverTheirTime) {
  MakeCar();
  content::guidance::GateDef right{.hinge = {6, 0, 20}, .isRight = true};
  content::guidance::GateDef left{.hinge = {0, 0, 20}};
  game::Gateentry* gates[] = {content::guidance::GateLeaf("Right", right),
                              content::guidance::GateLeaf("Left", left)};
  content::guidance::GateToggle("Toggle", {3, 1, 0}, {6, 3, 4}, {gates[0], gates[1]});
  content::guidance::BarrierDef barrierDef{.post = {6.5f, 0, 40}};
  content::guidance::Barrier("Barrier", barrierDef);
  tw.Step(1);

  // Which way each leaf points from its hinge, in the horizontal plane.
  auto leafDirection = [&](int i) {
    const engine::Transform& leaf = gates[i]->transform();
    return leaf.TransformDirection(engine::Vec3(i == 0 ? -1.0f : 1.0f, 0.0f, 0.0f));
  };
  EXPECT_GT(glm::dot(leafDirection(0), engine::Vector3::left), 0.999f);
  EXPECT_GT(glm::dot(leafDirection(1), engine::Vector3::right), 0.999f);

  MoveCar({3, 1, 0});
  tw.StepSeconds(right.seconds * 0.5f);
  for (int i = 0; i < 2; ++i) {
    // Half the time, half the swing: the leaves turn toward the north, away from the car.
    const float swung = glm::degrees(std::acos(
        glm::dot(leafDirection(i), i == 0 ? engine::Vector3::left : engine::Vector3::right)));
    EXPECT_NEAR(swung, 45.0f, 6.0f) << "leaf " << i;
    EXPECT_GT(leafDirection(i).z, 0.0f);
  }
  tw.StepSeconds(right.seconds);
  for (int i = 0; i < 2; ++i) {
    EXPECT_GT(glm::dot(leafDirection(i), engine::Vector3::forward), 0.999f) << "leaf " << i;
  }

  engine::Transform* arm = engine::GameObject::Find("Barrier")->transform().Find("Arm");
  ASSERT_NE(arm, nullptr);
  auto armTip = [&] { return arm->TransformDirection(engine::Vector3::left); };
  EXPECT_NEAR(armTip().y, 0.0f, 1e-4f);
  MoveCar(engine::Vec3(barrierDef.post.x, 1.0f, barrierDef.post.z) +
          barrierDef.triggerCentre * engine::Vec3(1, 0, 1));
  tw.StepSeconds(barrierDef.seconds + 0.1f);
  MoveCar(kAway);
  tw.StepSeconds(2.0f);
  EXPECT_NEAR(glm::degrees(std::asin(armTip().y)), barrierDef.liftDegrees, 0.5f);
}

}  // namespace
}  // namespace guidance_test
