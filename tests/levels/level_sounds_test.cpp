#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/levels/LevelTable.h"
#include "content/scenes/LevelSet.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/GameManager.h"
#include "game/level/hud/Blinkers.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/menus/settings/Pause.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ChapterConfig.h"
#include "game/state/GameEnums.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/FirstLevel.h"
#include "tests/support/game/QuickSplash.h"
#include "tests/support/game/RouteDriver.h"

namespace {

using testing_support::RouteDriver;
constexpr float kDt = RouteDriver::kDt;

// A playback the output heard begin, with the game time it began at.
struct Heard {
  std::string clip, object;
  float at = 0.0f;
  bool oneShot = false;
};

// A level played with the null output attached: everything that would have been heard is
// noted as it begins.
class LevelSoundsTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::NullAudioOutput out;
  std::vector<Heard> heard;

  LevelSoundsTest() {
    content::RegisterAll();
    engine::World::Current().Module<engine::AudioModule>().output(&out);
  }
  ~LevelSoundsTest() override {
    engine::World::Current().Module<engine::AudioModule>().output(nullptr);
  }

  void Listen() {
    for (; seen_ < out.starts().size(); ++seen_) {
      const auto& s = out.starts()[seen_];
      heard.push_back({s.clip, s.object, engine::Time::time(), s.oneShot});
    }
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      tw.Step(1, kDt);
      Listen();
    }
  }
  // Steps until `done` holds, for at most `seconds`.
  template <typename Done>
  bool StepUntil(Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt) && !done(); ++i) Step();
    return done();
  }
  std::vector<Heard> Of(const std::string& clip) const {
    std::vector<Heard> found;
    for (const Heard& h : heard) {
      if (h.clip == clip) found.push_back(h);
    }
    return found;
  }
  // What plays now, by playback id.
  std::map<uint64_t, engine::Voice> Playing() const {
    std::map<uint64_t, engine::Voice> now;
    for (const engine::Voice& v : out.current()) now[v.id] = v;
    return now;
  }
  const engine::Voice* PlayingFrom(const std::string& object) const {
    for (const engine::Voice& v : out.current()) {
      if (v.object == object) return &v;
    }
    return nullptr;
  }

 private:
  size_t seen_ = 0;
};

// The fifth level of the first chapter, played to its results screen: its second bay is up a
// lane the car turns into with the indicator on. The level music begins two seconds in, the horn
// sounds when its button is tapped, the indicator ticks every half second while it blinks, the
// engine's pitch follows the rpm while the engine itself stays unheard, the brakes squeal, the
// instructor's notifications ding and the coins chime as the results screen counts them up. With
// the application paused every voice stands still.
TEST_F(LevelSoundsTest, ALevelPlayedToAWinSoundsAsThePlayerDrives) {
  const game::GameMode mode = game::GameMode::Chapter1;
  game::VornGameConstants::gameMode(mode);
  const auto config = game::ChapterConfig::Load(mode);
  ASSERT_TRUE(config);
  game::VornGameConstants::CurrentCar(config->DefaultVehicleName());
  const content::levels::LevelRow* row = nullptr;
  for (const auto& r : content::levels::Chapter("Chapter1")) {
    if (r.level == 5) row = &r;
  }
  ASSERT_NE(row, nullptr);

  testing_support::QuickBoot(tw);
  ASSERT_FALSE(content::LoadLevelSceneSet("Chapter1_Level_5").empty());
  Step();
  game::GameManager* gm = game::GameManager::gameManager.get();
  ASSERT_NE(gm, nullptr);
  const float started = engine::Time::time();

  // The music: one of the level tracks, looping, flat, from two seconds after the start.
  ASSERT_TRUE(gm->audioSource);
  ASSERT_TRUE(gm->audioSource->clip());
  const std::string track = gm->audioSource->clip()->name();
  EXPECT_TRUE(track == "LevelMusic1" || track == "LevelMusic2") << track;
  ASSERT_TRUE(StepUntil([&] { return !Of(track).empty(); }, 3.0f)) << "no level music";
  EXPECT_NEAR(Of(track).front().at - started, 2.0f, 1.5f * kDt);
  EXPECT_EQ(Of(track).front().object, "Game Manager");
  const engine::Voice* music = PlayingFrom("Game Manager");
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->loop);
  EXPECT_EQ(music->spatialBlend, 0.0f);
  EXPECT_GT(music->volume, 0.0f);

  ASSERT_NO_FATAL_FAILURE(testing_support::OpenTheLevel(tw));
  Listen();
  game::VehicleControl* car = gm->myCar.get();
  ASSERT_NE(car, nullptr);
  const std::string carObject = car->gameObject().name();
  // The engine loop is on the car, disabled, and the model keeps it at volume 0.
  ASSERT_TRUE(car->audioSource);
  ASSERT_TRUE(car->audioSource->clip());
  EXPECT_EQ(car->audioSource->clip()->name(), "Engine");
  EXPECT_TRUE(car->audioSource->loop());
  EXPECT_FALSE(car->audioSource->enabled());

  // The horn: the bus's own when the car is a bus.
  const auto* cars = car->GetComponent<game::Cars>();
  ASSERT_NE(cars, nullptr);
  const bool bus =
      game::IsBus(game::CarDynamicData::carDynamicData->FindCar(cars->carName)._CarType);
  const std::string horn = bus ? "BusHorn" : "CarHorn";
  ASSERT_TRUE(engine::UiTestDriver(7).Tap("HUD Canvas/onScreenUIPanel/honkButton"));
  Listen();
  ASSERT_EQ(Of(horn).size(), 1u) << "the horn did not sound";
  EXPECT_EQ(Of(horn).front().object, carObject);
  EXPECT_TRUE(Of(horn).front().oneShot);

  // The application goes to the background while the horn sounds: the output hears it paused,
  // every voice stands where it was, and the level's music stops as the level pauses.
  engine::World::Current().SetApplicationPaused(true);
  Step();
  EXPECT_TRUE(out.paused());
  const auto frozen = Playing();
  ASSERT_NE(PlayingFrom(carObject), nullptr) << "the horn stopped at the pause";
  const float hornAt = PlayingFrom(carObject)->time;
  EXPECT_EQ(PlayingFrom("Game Manager"), nullptr) << "the music plays on in the background";
  Step(15);
  const auto still = Playing();
  ASSERT_EQ(still.size(), frozen.size());
  for (const auto& [id, v] : frozen) {
    ASSERT_EQ(still.count(id), 1u) << v.clip->name();
    EXPECT_EQ(still.at(id).time, v.time) << v.clip->name() << " moved while paused";
  }
  engine::World::Current().SetApplicationPaused(false);
  // Back in the game the level waits in its pause overlay; the player resumes it.
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(game::Pause::pause); }, 1.0f));
  game::Pause::pause->Resume();
  Step();
  EXPECT_FALSE(out.paused());
  const engine::Voice* hornNow = PlayingFrom(carObject);
  ASSERT_NE(hornNow, nullptr);
  EXPECT_GT(hornNow->time, hornAt);
  EXPECT_NE(PlayingFrom("Game Manager"), nullptr) << "the music did not come back";

  // The drive, noting the engine's pitch against its rpm and the indicators' state.
  std::vector<std::pair<float, float>> rpmPitch;
  std::vector<float> blips;
  bool blipWhileOff = false;
  RouteDriver driver(tw, *gm);
  driver.onFrame = [&] {
    const size_t before = heard.size();
    Listen();
    bool blinking = false;
    for (auto* b : engine::FindObjectsOfType<game::Blinkers>()) blinking = blinking || b->isOn();
    for (size_t i = before; i < heard.size(); ++i) {
      if (heard[i].clip != "Blinker") continue;
      blips.push_back(heard[i].at);
      blipWhileOff = blipWhileOff || !blinking;
    }
    if (gm->myCar && gm->myCar->audioSource) {
      rpmPitch.emplace_back(gm->myCar->motorRPM, gm->myCar->audioSource->pitch());
    }
  };
  ASSERT_TRUE(driver.Play(*row)) << driver.failure();

  // The indicator ticks only while an indicator is on, every half second.
  ASSERT_GE(blips.size(), 3u) << "the indicator never ticked";
  EXPECT_FALSE(blipWhileOff);
  int onTheBeat = 0;
  for (size_t i = 1; i < blips.size(); ++i) {
    const float gap = blips[i] - blips[i - 1];
    EXPECT_GE(gap, 0.5f - 1.5f * kDt) << "ticks " << i - 1 << " and " << i;
    onTheBeat += gap <= 0.5f + 1.5f * kDt;
  }
  EXPECT_GE(onTheBeat, 2);
  for (const Heard& b : Of("Blinker")) EXPECT_EQ(b.object, carObject);

  // The pitch rises with the rpm, from the idle's up past normal speed.
  ASSERT_FALSE(rpmPitch.empty());
  std::sort(rpmPitch.begin(), rpmPitch.end());
  for (size_t i = 1; i < rpmPitch.size(); ++i) {
    ASSERT_GE(rpmPitch[i].second, rpmPitch[i - 1].second)
        << "pitch fell from rpm " << rpmPitch[i - 1].first << " to " << rpmPitch[i].first;
  }
  EXPECT_GT(rpmPitch.back().second - rpmPitch.front().second, 0.2f);
  EXPECT_TRUE(Of("Engine").empty()) << "the engine was heard";

  EXPECT_FALSE(Of("Notification").empty()) << "no notification dinged";
  for (const Heard& h : Of("Notification")) EXPECT_EQ(h.object, "notificationPanel");

  // The results screen counts the coins up with their chime.
  ASSERT_TRUE(StepUntil([] { return engine::SceneManager::IsLoaded("InterimScreen"); }, 30.0f))
      << "the results screen never loaded";
  ASSERT_TRUE(StepUntil([&] { return !Of("Coins").empty(); }, 5.0f)) << "no coin sound";
  EXPECT_EQ(Of("Coins").size(), 1u);
  EXPECT_EQ(Of("Coins").front().object, "CoinBalance");
}

}  // namespace
