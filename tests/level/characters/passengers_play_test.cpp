// The passengers in a shipped level, played headless on the real city and bus: they walk in
// and board as the level opens, ride along, get out at the stop before the last bay (the view
// and the controls come back), and at the last bay of the won level the results load.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/menus/ResultsScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/characters/InGameCharacterSettings.h"
#include "game/level/characters/VehicleCharacterSettings.h"
#include "game/state/GameConstants.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/PlayFixture.h"
#include "tests/support/game/LevelDriver.h"

namespace level_test {

using testing_support::Driver;
namespace {

// One frame at 30 frames a second, for the timings below.
constexpr float kFrame = 1.0f / 30.0f;

// Watches the passengers frame by frame: when each first entered a state, when the character
// view came and went and when the controls showed, in seconds since the level loaded.
struct Watch {
  game::InGameCharacterSettings* group = nullptr;
  game::UIManager* ui = nullptr;
  std::vector<float> walked, gotIn, gotOut, awayAt;
  float framedAt = -1.0f, viewBackAt = -1.0f, controlsAt = -1.0f;
  bool framed = false;

  void Reset() {
    const size_t n = group->Characters.size();
    walked.assign(n, -1.0f);
    gotIn.assign(n, -1.0f);
    gotOut.assign(n, -1.0f);
    awayAt.assign(n, -1.0f);
    framedAt = viewBackAt = controlsAt = -1.0f;
    framed = false;
  }
  void See() {
    const float t = engine::Time::timeSinceLevelLoad();
    for (size_t i = 0; i < group->Characters.size(); ++i) {
      const std::string state = group->Characters[i]->GetCurrentAnimatorStateInfo(0).name;
      auto first = [&](std::vector<float>& at, const char* name) {
        if (at[i] < 0.0f && state == name) at[i] = t;
      };
      first(walked, "Walk");
      first(gotIn, "Seated");  // the get-in state is left
      first(gotOut, "GetOut");
      first(awayAt, "WalkAway");
    }
    const bool on = game::CarCameras::instance->isCharacterCam;
    if (on && !framed) framedAt = t;
    if (!on && framed && viewBackAt < 0.0f) viewBackAt = t;
    framed = framed || on;
    if (controlsAt < 0.0f && ui->onScreenUIPanel->activeInHierarchy()) controlsAt = t;
  }
  static float Last(const std::vector<float>& at) {
    float last = -1.0f;
    for (float t : at) last = std::max(last, t);
    return last;
  }
  static float First(const std::vector<float>& at) {
    float first = INFINITY;
    for (float t : at) first = t >= 0.0f ? std::min(first, t) : first;
    return first;
  }
};

// The passengers stand on the ground (the road is at y 0) and keep to the bus's right.
void ExpectBesideTheBus(const game::InGameCharacterSettings& group, const engine::Transform& bus) {
  for (const auto& a : group.Characters) {
    const engine::Transform& t = a->transform();
    if (!t.Find("Body")->gameObject().activeInHierarchy()) continue;
    EXPECT_NEAR(t.position().y, 0.0f, 0.08f) << a->gameObject().name();
    EXPECT_GT(engine::Vector3::Dot(t.position() - bus.position(), bus.right()), 1.2f)
        << a->gameObject().name() << " is inside the bus";
  }
}

// Steps frame by frame, watching the passengers beside the bus, until the controls show or
// `seconds` have passed.
void WatchUntilTheControls(Watch& watch, const engine::Transform& bus, float seconds,
                           testing_support::TestWorld& tw) {
  for (int i = 0; i < static_cast<int>(seconds * 30.0f) && watch.controlsAt < 0.0f; ++i) {
    tw.Step(1, kFrame);
    watch.See();
    ExpectBesideTheBus(*watch.group, bus);
  }
}

TEST_F(PlayFixture, PassengersBoardRideAndGetOutThroughLevelThree) {
  // The content's results screen, whatever another test put in its place.
  engine::SceneManager::Register("InterimScreen",
                                 [](engine::Scene&) { content::menus::BuildResultsScreen(); });
  LoadLevel("Chapter1_Level_3");
  auto* seats = game::VehicleCharacterSettings::instance.get();
  ASSERT_TRUE(seats && seats->_characterManager);
  ASSERT_EQ(&seats->gameObject(), gm->temp.get());
  Watch watch;
  watch.group = seats->_characterManager.get();
  ASSERT_EQ(watch.group->Characters.size(), 4u);
  const engine::Transform& bus = gm->temp->transform();

  // The walk-in: framed at 1 s, walking from 2 s, in at the door one after another.
  ASSERT_NO_FATAL_FAILURE(TurnTheIntroPagesAndTouch());
  watch.ui = ui;
  watch.Reset();
  const float opened = introEndedAt;
  WatchUntilTheControls(watch, bus, 20.0f, tw);
  const float lastIn = Watch::Last(watch.gotIn);
  std::printf(
      "[figures] walk-in: framed %.2f s, walking %.2f s, in %.2f / %.2f / %.2f / %.2f s, view "
      "back %.2f s and controls %.2f s after the last get-in\n",
      watch.framedAt - opened, Watch::First(watch.walked) - opened, watch.gotIn[0] - opened,
      watch.gotIn[1] - opened, watch.gotIn[2] - opened, watch.gotIn[3] - opened,
      watch.viewBackAt - lastIn, watch.controlsAt - lastIn);
  EXPECT_NEAR(watch.framedAt - opened, 1.0f, kFrame * 1.01f);
  EXPECT_NEAR(Watch::First(watch.walked) - opened, 2.0f, kFrame * 1.01f);
  for (float t : watch.gotIn) EXPECT_GT(t, 0.0f);
  EXPECT_NEAR(watch.viewBackAt - lastIn, 0.5f, kFrame * 1.01f);
  EXPECT_NEAR(watch.controlsAt - lastIn, 2.5f, kFrame * 1.01f);
  EXPECT_EQ(game::GameConstants::camPosition(), game::GameConstants::tempCamPosition());

  // They ride hidden; backed into the market stop, they get out at the door, framed from its
  // side.
  Driver driver(tw, *gm);
  watch.Reset();
  ASSERT_TRUE(driver.DriveTo(3.0f, 45.0f, false, 60.0f, [&] {
    watch.See();
    return std::abs(driver.position().z - 45.0f) < 0.5f && std::abs(driver.along()) < 0.05f;
  }));
  ASSERT_TRUE(driver.DriveTo(3.0f, 30.0f, true, 60.0f, [&] {
    watch.See();
    return gm->IsServed(0);
  }));
  const float parked = engine::Time::timeSinceLevelLoad();
  EXPECT_TRUE(game::CarCameras::instance->isCharacterCam);
  EXPECT_FALSE(ui->onScreenUIPanel->activeInHierarchy());
  watch.controlsAt = -1.0f;
  WatchUntilTheControls(watch, bus, 10.0f, tw);
  const float out = Watch::First(watch.awayAt);
  std::printf(
      "[figures] stop: out %.2f / %.2f / %.2f / %.2f s after the spot; view back %.2f s and "
      "controls %.2f s after the first was out\n",
      watch.gotOut[0] - parked, watch.gotOut[1] - parked, watch.gotOut[2] - parked,
      watch.gotOut[3] - parked, watch.viewBackAt - out, watch.controlsAt - out);
  const float want[] = {0.5f, 0.8f, 1.1f, 1.4f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(watch.gotOut[i] - parked, want[i], kFrame * 1.01f) << i;
  EXPECT_NEAR(watch.viewBackAt - out, 2.0f, kFrame * 1.01f);
  EXPECT_NEAR(watch.controlsAt - out, 4.0f, kFrame * 1.01f);
  EXPECT_EQ(gm->currentGameState, game::AllGameStates::INGAME);

  // Back into the last bay: the level is won, and 1 s after the first passenger is out the
  // results load in place of the level.
  watch.Reset();
  ASSERT_TRUE(driver.DriveTo(3.0f, 8.0f, true, 60.0f, [&] {
    watch.See();
    return gm->IsServed(1);
  }));
  float loadedAt = -1.0f;
  for (int i = 0; i < 5 * 30 && loadedAt < 0.0f; ++i) {
    tw.Step(1, kFrame);
    if (engine::SceneManager::IsLoaded("InterimScreen")) {
      loadedAt = engine::Time::timeSinceLevelLoad();
      break;
    }
    watch.See();
  }
  const float lastOut = Watch::First(watch.awayAt);
  std::printf("[figures] last bay: results %.2f s after the first passenger was out\n",
              loadedAt - lastOut);
  ASSERT_GT(loadedAt, 0.0f);
  EXPECT_NEAR(loadedAt - lastOut, 1.0f, kFrame * 1.01f);

  // The results screen names the medal and leads on to the end screen.
  tw.Step(1);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Chapter1_Level_3"));
  engine::GameObject* title = engine::GameObject::Find("InterimCanvas/captionText");
  ASSERT_NE(title, nullptr);
  const char* const medals[] = {"GOOD JOB!", "GREAT!", "SUPERB!"};
  ASSERT_GE(game::VornGameConstants::currentStarCount, 1);
  EXPECT_EQ(title->GetComponent<engine::Text>()->text(),
            medals[game::VornGameConstants::currentStarCount - 1]);
  engine::UiTestDriver finger(4);
  ASSERT_TRUE(finger.Tap("InterimCanvas/Buttons/ContinueButton"));
  tw.Step(2);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("GameOver"));
}

}  // namespace
}  // namespace level_test
