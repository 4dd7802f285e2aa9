// A free drive by day as a player starts it: unlocked in the store, from the hub's free-drive
// tile, on the real cities and bus, driven for a minute among the traffic and the walkers, with
// a star picked up on the way, a traffic car resting at the stop zone and one held at the red
// light.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/roads/Signals.h"
#include "content/scenes/FreeDriveTraffic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Store.h"
#include "engine/traffic/TrafficCar.h"
#include "engine/traffic/TrafficPedestrian.h"
#include "engine/traffic/TrafficSpawner.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/GameManager.h"
#include "game/level/freedrive/FreeDriveCoin.h"
#include "game/level/freedrive/StarObj.h"
#include "game/level/freedrive/StarSpawner.h"
#include "game/level/hud/UIManager.h"
#include "game/level/traffic/AICarFollowSigns.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/hub/HubFixture.h"
#include "tests/support/game/FirstLevel.h"
#include "tests/support/game/LevelDriver.h"

namespace menus_test {
namespace {

using V = game::VornGameConstants;
using Scenes = std::vector<std::string>;

constexpr const char* kTile = "ChapterLevelSelect Canvas/Pages/PageRow/FreeDrivePage/FreeDriveTile";

// A star that shows on the avenue's lanes (x within 4 m of its middle), or none.
const engine::GameObject* AvenueStar() {
  game::StarSpawner* spawner = game::StarSpawner::instance.get();
  if (!spawner) return nullptr;
  for (const auto& star : spawner->spawnedStars) {
    if (!star) continue;
    const auto* obj = star->GetComponent<game::StarObj>();
    if (obj && obj->myStar && obj->myStar->activeSelf() &&
        std::abs(star->transform().position().x) < 4.0f) {
      return star.get();
    }
  }
  return nullptr;
}

using content::roads::SignalPhase;
using engine::Vec3;

float FlatDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// What the spawner keeps round its focus (the main camera), sampled every frame: how few agents
// there were, how far they went, and where they came in and went out.
struct TrafficWatch {
  explicit TrafficWatch(engine::TrafficSpawner& s) : spawner(s) {}
  engine::TrafficSpawner& spawner;
  int fewestCars = 1 << 20, fewestWalkers = 1 << 20;
  float carMetres = 0.0f, walkerMetres = 0.0f;
  int spawned = 0, removed = 0;
  // The nearest an agent came in and the nearest one went out, from the focus; the farthest an
  // active one was.
  float nearestSpawn = INFINITY, nearestRemoval = INFINITY, farthestActive = 0.0f;

  void Sample() {
    const engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    if (!camera) return;
    const Vec3 focus = camera->transform().position();
    fewestCars = std::min(fewestCars, spawner.activeCars());
    fewestWalkers = std::min(fewestWalkers, spawner.activePedestrians());
    std::vector<engine::GameObject*> agents;
    for (auto* car : spawner.CarPool()) agents.push_back(&car->gameObject());
    for (auto* walker : spawner.PedestrianPool()) agents.push_back(&walker->gameObject());
    for (engine::GameObject* go : agents) {
      const bool isCar = go->GetComponent<engine::TrafficCar>() != nullptr;
      const auto it = last_.find(go);
      if (!go->activeSelf()) {
        if (it != last_.end()) {
          ++removed;
          nearestRemoval = std::min(nearestRemoval, FlatDistance(it->second, lastFocus_));
          last_.erase(it);
        }
        continue;
      }
      const Vec3 p = go->transform().position();
      farthestActive = std::max(farthestActive, FlatDistance(p, focus));
      if (it == last_.end()) {
        if (sampled_) {
          ++spawned;
          nearestSpawn = std::min(nearestSpawn, FlatDistance(p, focus));
        }
      } else {
        (isCar ? carMetres : walkerMetres) += FlatDistance(it->second, p);
      }
      last_[go] = p;
    }
    lastFocus_ = focus;
    sampled_ = true;
  }

 private:
  std::map<const engine::GameObject*, Vec3> last_;
  Vec3 lastFocus_{0.0f};
  bool sampled_ = false;
};

// The first traffic car the stop zone stops: how it rests, and how it is 1.8 s, 2.2 s and 5 s
// later.
struct StopZoneWatch {
  explicit StopZoneWatch(game::AICarFollowSigns& z) : zone(z) {}
  game::AICarFollowSigns& zone;
  engine::Ref<engine::TrafficCar> car;
  float at = -1.0f;
  float restSpeed = -1.0f, restDrag = 0.0f, restAngularDrag = 0.0f;
  Vec3 rest{0.0f};
  bool heldAt18 = false, heldAt22 = true;
  float movedBy18 = INFINITY, driveDrag = 0.0f, driveAngularDrag = 0.0f, movedBy5 = 0.0f;
  bool done = false;

  void Sample() {
    const float now = engine::Time::time();
    if (!car && zone.myCar) {
      car = zone.myCar;
      at = now;
      const auto* body = car->GetComponent<engine::Rigidbody>();
      restSpeed = glm::length(body->velocity());
      restDrag = body->drag();
      restAngularDrag = body->angularDrag();
      rest = car->transform().position();
      step_ = 1;
    }
    if (!car || done) return;
    const auto* body = car->GetComponent<engine::Rigidbody>();
    const float moved = FlatDistance(car->transform().position(), rest);
    if (step_ == 1 && now >= at + 1.8f) {
      heldAt18 = car->stopFlag();
      movedBy18 = moved;
      step_ = 2;
    } else if (step_ == 2 && now >= at + 2.2f) {
      heldAt22 = car->stopFlag();
      driveDrag = body->drag();
      driveAngularDrag = body->angularDrag();
      step_ = 3;
    } else if (step_ == 3 && now >= at + 5.0f) {
      movedBy5 = moved;
      done = true;
    }
  }

 private:
  int step_ = 0;
};

// The first traffic car the red light's "Stop" volume holds with 3 s or more of red left: held
// all through the red, short of the line (the cars there drive west, -x), let go on green, and
// over the line 4 s later.
struct RedLightWatch {
  explicit RedLightWatch(content::roads::TrafficLight& l) : light(l) {}
  content::roads::TrafficLight& light;
  engine::Ref<engine::TrafficCar> car;
  float line = 0.0f;
  float heldFor = 0.0f, nearestNose = INFINITY;
  bool heldAllRed = true, heldAfterGreen = true;
  float pastLine = -INFINITY;
  bool done = false;

  void Sample() {
    const float now = engine::Time::time();
    const bool red = light.phase() == SignalPhase::Red;
    if (!car && red && light.phaseTimeLeft() >= 3.0f) {
      const engine::Collider* volume = light.stopVolume->GetComponent<engine::Collider>();
      for (engine::TrafficCar* c : engine::TrafficCar::All()) {
        if (!c->gameObject().activeInHierarchy()) continue;
        const auto in = c->StopVolumes();
        if (std::find(in.begin(), in.end(), volume) != in.end()) {
          car = c;
          line = light.transform().position().x;
          last_ = now;
          break;
        }
      }
    }
    if (!car || done) return;
    const float x = car->transform().position().x;
    if (green_ < 0.0f) {
      if (red) {
        heldAllRed = heldAllRed && car->held();
        nearestNose = std::min(nearestNose, x - kHalfLength - line);
        heldFor += now - last_;
      } else {
        green_ = now;
      }
    } else if (!released_ && now >= green_ + 0.1f) {
      heldAfterGreen = car->held();
      released_ = true;
    } else if (released_ && now >= green_ + 4.0f) {
      pastLine = line - x;
      done = true;
    }
    last_ = now;
  }

 private:
  static constexpr float kHalfLength = 2.25f;
  float green_ = -1.0f, last_ = 0.0f;
  bool released_ = false;
};

TEST_F(HubTest, ADayFreeDriveFromTheHubTileDrivesAMinuteAndAStarPays) {
  game::ScoreManager::UnlockChapter(game::GameMode::FREE_DRIVE);
  engine::Prefs::Save();
  BootAndOpenHub();
  TapOn(*Tab(static_cast<int>(game::GameMode::FREE_DRIVE)));
  tw.StepSeconds(0.5f);
  engine::UiTestDriver finger;
  const size_t mark = loaded.size();
  ASSERT_TRUE(finger.Tap(std::string(kTile) + "/Unlocked/DriveNowButton"));
  // The special area is the fixture's stand-in.
  tw.StepSeconds(0.5f);
  EXPECT_EQ(LoadedSince(mark),
            (Scenes{"Loading", "City1_Day", "City2_Day", "SubwayScene_Day", "FreeDrive_Day_S1",
                    "Tunnel", "StarSpawn", "HUD", "ITS_FreeDrive", "Tarn_TunnelPart"}));
  EXPECT_EQ(V::gameMode(), game::GameMode::FREE_DRIVE);
  game::GameManager* gm = game::GameManager::gameManager.get();
  ASSERT_NE(gm, nullptr);
  ASSERT_TRUE(gm->isFreeMode);
  ASSERT_TRUE(gm->myCar);
  ASSERT_NE(game::StarSpawner::instance.get(), nullptr);
  game::UIManager* ui = game::UIManager::ui.get();
  ASSERT_NE(ui, nullptr);

  // The first touch starts the drive; the free-drive camera gives the controls back.
  engine::Input::Script().TouchDown(0, engine::Vec2(640, 360));
  tw.Step(1);
  engine::Input::Script().TouchUp(0);
  testing_support::StepUntilTheControlsShow(tw, *ui);
  ASSERT_TRUE(ui->onScreenUIPanel->activeInHierarchy());
  ASSERT_EQ(gm->currentGameState, game::AllGameStates::INGAME);

  // The traffic of the free drive, its stop zone and its signal.
  engine::GameObject* traffic = engine::GameObject::Find("FreeDriveTraffic");
  ASSERT_NE(traffic, nullptr);
  auto* spawner = traffic->GetComponent<engine::TrafficSpawner>();
  ASSERT_NE(spawner, nullptr);
  engine::GameObject* zoneObject = engine::GameObject::Find(content::kFreeDriveStopZone);
  ASSERT_NE(zoneObject, nullptr);
  auto* zone = zoneObject->GetComponent<game::AICarFollowSigns>();
  ASSERT_NE(zone, nullptr);
  engine::GameObject* signal = engine::GameObject::Find(content::kFreeDriveSignal);
  ASSERT_NE(signal, nullptr);
  auto* light = signal->GetComponent<content::roads::TrafficLight>();
  ASSERT_NE(light, nullptr);
  TrafficWatch watch{*spawner};
  StopZoneWatch stopped{*zone};
  RedLightWatch redLight{*light};
  const auto sample = [&] {
    watch.Sample();
    stopped.Sample();
    redLight.Sample();
  };

  // A minute up the avenue's northbound lane, from the first spawn point in the south.
  const int balance = game::ScoreManager::CoinBalance();
  const engine::Vec3 from = gm->myCar->transform().position();
  testing_support::Driver driver(tw, *gm);
  driver.DriveTo(3.0f, 140.0f, false, 60.0f, [&] {
    sample();
    return false;
  });
  const engine::Vec3 to = gm->myCar->transform().position();
  EXPECT_GT(to.z - from.z, 150.0f) << "the bus drove up the avenue";
  EXPECT_NEAR(to.x, 3.0f, 1.0f);
  EXPECT_EQ(gm->currentGameState, game::AllGameStates::INGAME);

  // The traffic and the walkers were there all the minute, moving, and came and went round the
  // camera only between the spawner's two distances.
  std::printf(
      "[figures] free drive minute: fewest cars %d, walkers %d; cars drove %.0f m, walkers "
      "walked %.0f m; %d spawned (nearest %.1f m), %d removed (nearest %.1f m), farthest %.1f "
      "m\n",
      watch.fewestCars, watch.fewestWalkers, watch.carMetres, watch.walkerMetres, watch.spawned,
      watch.nearestSpawn, watch.removed, watch.nearestRemoval, watch.farthestActive);
  EXPECT_GE(watch.fewestCars, 10);
  EXPECT_GE(watch.fewestWalkers, 10);
  EXPECT_GT(watch.carMetres, 2000.0f);
  EXPECT_GT(watch.walkerMetres, 300.0f);
  EXPECT_GT(watch.spawned, 0);
  EXPECT_GT(watch.removed, 0) << "the agents left behind were taken back";
  // Within a frame's travel of the car and the agent.
  constexpr float kFrameSlack = 1.0f;
  EXPECT_GE(watch.nearestSpawn, spawner->minSpawnDistance - kFrameSlack);
  const float reach = spawner->maxDistance() + spawner->removeMargin;
  EXPECT_GE(watch.nearestRemoval, reach - kFrameSlack);
  EXPECT_LE(watch.farthestActive, reach + kFrameSlack);

  // Then through the next star that shows on the avenue, ahead or behind: the spawner picks
  // any spawn point near the car, so the first one on the avenue may take a few spawns.
  const int before = gm->starCollectedInFreeDrive;
  const int beforeBalance = game::ScoreManager::CoinBalance();
  for (int tries = 0; tries < 30 && gm->starCollectedInFreeDrive == before; ++tries) {
    const engine::GameObject* star = AvenueStar();
    if (!star) {
      driver.Release();
      for (int k = 0; k < 30; ++k) {
        tw.Step(1);
        sample();
      }
      continue;
    }
    const engine::Vec3 at = star->transform().position();
    const bool behind = at.z < gm->myCar->transform().position().z;
    driver.DriveTo(at.x, at.z, behind, 30.0f, [&] {
      sample();
      return gm->starCollectedInFreeDrive > before;
    });
  }
  ASSERT_EQ(gm->starCollectedInFreeDrive, before + 1) << "a star on the avenue was driven through";
  const int value = V::FreeDrive_Coin_Collection;
  EXPECT_EQ(value % 5, 0);
  EXPECT_GE(value, 10);
  EXPECT_EQ(game::ScoreManager::CoinBalance(), beforeBalance + value);
  EXPECT_EQ(game::ScoreManager::CoinBalance(), balance + V::FreeDriveCoinsCollected);
  game::FreeDriveCoin* coin = game::FreeDriveCoin::instance.get();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->myText->text(), "+" + std::to_string(value) + " COINS");
  EXPECT_TRUE(coin->myText->enabled()) << "the pop-up shows";

  // Standing, the bus waits for what the traffic has still to show.
  for (int i = 0; i < 60 * 30 && !(stopped.done && redLight.done); ++i) {
    tw.Step(1);
    sample();
  }

  // The first car the stop zone stopped rested at once, damped, and drove on 2 s later.
  ASSERT_TRUE(stopped.done) << "no traffic car came through the stop zone";
  EXPECT_TRUE(zone->StopCar);
  EXPECT_LT(stopped.restSpeed, 0.01f);
  EXPECT_FLOAT_EQ(stopped.restDrag, 20.0f);
  EXPECT_FLOAT_EQ(stopped.restAngularDrag, 2.0f);
  EXPECT_TRUE(stopped.heldAt18);
  EXPECT_LT(stopped.movedBy18, 0.05f);
  EXPECT_FALSE(stopped.heldAt22);
  EXPECT_FLOAT_EQ(stopped.driveDrag, 0.1f);
  EXPECT_FLOAT_EQ(stopped.driveAngularDrag, 0.05f);
  EXPECT_GT(stopped.movedBy5, 5.0f) << "it drove on";

  // The red light's "Stop" volume held a car short of the line until green; then it crossed.
  ASSERT_TRUE(redLight.done) << "no traffic car met the red light";
  std::printf("[figures] free drive red light: held %.1f s, nose %.2f m short of the line\n",
              redLight.heldFor, redLight.nearestNose);
  EXPECT_TRUE(redLight.heldAllRed);
  EXPECT_GE(redLight.heldFor, 2.9f);
  EXPECT_GT(redLight.nearestNose, 0.0f);
  EXPECT_FALSE(redLight.heldAfterGreen);
  EXPECT_GT(redLight.pastLine, 8.0f) << "it never crossed on green";
}

}  // namespace
}  // namespace menus_test
