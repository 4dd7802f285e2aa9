#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "content/scenes/Guidance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/level/AllCarsContainer.h"
#include "game/level/guidance/DisplayPointer.h"
#include "tests/level/LevelTestScene.h"

namespace guidance_test {
namespace {

// Three spots; the second asks for the pointer when it comes up. The content's pointer arrows
// ride under a camera, where the level sends the pointer message; `manualSelect` sends it to
// the spawn slot instead, which carries pointer arrows of its own.
struct PointerCase {
  const char* name;
  bool manualSelect;
  // The spot's compass reference, where the pointer aims instead of the spot.
  bool reference;
  friend void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }
};

class PointerTest : public level_test::LevelTest,
                    public ::testing::WithParamInterface<PointerCase> {
 protected:
  game::DisplayPointer* pointer = nullptr;
  engine::GameObject* reference = nullptr;

  void LoadLevel(const PointerCase& c) {
    spotSpecs = {{{0, 0, 20}}, {{30, 0, 40}}, {{0, 0, 60}}};
    sceneExtras = [this, c] {
      auto* manager = engine::GameObject::Find("Game Manager")->GetComponent<game::GameManager>();
      engine::GameObject* camera = engine::GameObject::Create("Main Camera");
      camera->transform().position(engine::Vec3(0.0f, 3.0f, -10.0f));
      content::guidance::CameraGuides(*manager, camera->transform());
      manager->allParkings[1]->showReversePointer = true;
      if (c.reference) {
        reference = engine::GameObject::Create("Reference");
        reference->transform().position(engine::Vec3(-25.0f, 0.0f, 45.0f));
        manager->allParkings[1]->refrence_for_compass = reference;
      }
      if (c.manualSelect) {
        manager->manualSelect = true;
        manager->carCounter = 0;
        engine::GameObject* slot =
            engine::FindObjectOfType<game::AllCarsContainer>()->allCars[0].get();
        engine::GameObject* arrows = engine::GameObject::Create("SlotArrows", &slot->transform());
        auto* own = slot->AddComponent<game::DisplayPointer>();
        own->pointingArrows = arrows;
      }
    };
    Load();
    engine::GameObject* receiver =
        c.manualSelect ? gm->carsContainer->allCars[0].get() : gm->tempObject.get();
    ASSERT_NE(receiver, nullptr);
    pointer = receiver->GetComponent<game::DisplayPointer>();
    ASSERT_NE(pointer, nullptr);
    ASSERT_TRUE(pointer->pointingArrows);
  }
};

// The spot asking for it shows the arrows, turned toward it (or its reference), for 5 s.
TEST_P(PointerTest, TheNextSpotShowsThePointerForFiveSeconds) {
  const PointerCase& c = GetParam();
  LoadLevel(c);
  EXPECT_FALSE(pointer->pointingArrows->activeSelf());
  SetCarSpeed(0.0f);
  gm->Parked(0, "", false);
  engine::Transform* goal = c.reference ? &reference->transform() : &spots[1]->transform();
  EXPECT_EQ(pointer->_object.get(), goal);
  EXPECT_TRUE(pointer->lookat);
  EXPECT_TRUE(pointer->pointingArrows->activeSelf());
  tw.StepSeconds(4.9f);
  EXPECT_TRUE(pointer->pointingArrows->activeSelf());
  const engine::Vec3 to = glm::normalize(goal->position() - pointer->transform().position());
  EXPECT_GT(glm::dot(pointer->transform().forward(), to), 0.9999f);
  tw.StepSeconds(0.2f);
  EXPECT_FALSE(pointer->pointingArrows->activeSelf());
  EXPECT_FALSE(pointer->lookat);

  // A spot that does not ask for it shows nothing.
  gm->Parked(1, "", false);
  tw.Step(1);
  EXPECT_FALSE(pointer->pointingArrows->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Receivers, PointerTest,
                         ::testing::Values(PointerCase{"ToTheSpot", false, false},
                                           PointerCase{"ToItsReference", false, true},
                                           PointerCase{"ToTheSpawnSlot", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class PointerTimingTest : public PointerTest {};

// Asked again while it shows, the pointer stays the whole time from the later call.
TEST_F(PointerTimingTest, ALaterCallShowsTheArrowsForTheWholeTimeAgain) {
  LoadLevel({"Again", false, false});
  pointer->EnablePointer(&spots[1]->transform());
  tw.StepSeconds(3.0f);
  pointer->EnablePointer(&spots[2]->transform());
  tw.StepSeconds(4.0f);
  EXPECT_TRUE(pointer->pointingArrows->activeSelf());
  EXPECT_EQ(pointer->_object.get(), &spots[2]->transform());
  tw.StepSeconds(1.2f);
  EXPECT_FALSE(pointer->pointingArrows->activeSelf());
}

TEST_F(PointerTimingTest, WithNowhereToShowItTheLevelSaysSo) {
  LoadLevel({"Nowhere", false, false});
  gm->tempObject.reset();
  engine::LogCapture log;
  SetCarSpeed(0.0f);
  gm->Parked(0, "", false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "nowhere to show the pointer"));
  EXPECT_TRUE(gm->IsServed(0));
  EXPECT_FALSE(pointer->pointingArrows->activeSelf());
}

}  // namespace
}  // namespace guidance_test
