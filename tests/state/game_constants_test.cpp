/*
 * Tests the game-wide static values and the long-lived manager components. The static helpers are
 * called directly after setting the mode, display or stored preferences they read. The components
 * are spawned on fresh objects and do their startup work when the world steps, so expectations
 * follow a Step. Statics outlive the objects that fill them, which is why cases set their inputs
 * first and clean up what the next case would trip over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/QualitySettings.h"
#include "engine/store/Store.h"
#include "game/state/CarAndLevelUnlockManager.h"
#include "game/state/EventManager.h"
#include "game/state/GameConstants.h"
#include "game/state/GameData.h"
#include "game/state/StateHooks.h"
#include "game/state/VornCrossGame.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Prefs;
using V = VornGameConstants;

// Each test gets a new world and log capture. The order of the members matters: the world is built
// before the capture and torn down after it.
class GameConstantsTest : public ::testing::Test {
 protected:
  template <typename T>
  T* Spawn(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }

  testing_support::TestWorld tw;
  engine::LogCapture log;
};

TEST_F(GameConstantsTest, AnalyticsLabelsJoinTheModePrefixAndTheLevel) {
  struct Case {
    GameMode mode;
    int level;
    int next;
    const char* current;
    const char* nextLabel;
  };
  const std::vector<Case> cases = {
      {GameMode::Chapter1, 3, 4, "city_drive_3", "city_drive_4"},
      {GameMode::Chapter4, 7, 8, "crazy_bus_7", "crazy_bus_8"},
      {GameMode::Chapter6, 10, 0, "celebrity_10", "celebrity_0"},
      {GameMode::Chapter7, 2, 3, "prisoners_2", "prisoners_3"},
      {GameMode::FREE_DRIVE, 1, 1, "free_drive_1", "free_drive_1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    V::gameMode(c.mode);
    V::currentLevelNumber = c.level;
    // The next level is taken as given and not computed from the current one, so level 10 with
    // next 0 yields celebrity_0.
    V::nextLevelNumber = c.next;
    EXPECT_EQ(VornCrossGame::CurrentChapterLevelGA(), c.current);
    EXPECT_EQ(VornCrossGame::NextChapterLevelGA(), c.nextLabel);
  }
  // Modes run from 0 to 8, so 9 and -1 lie just outside on either side and give an empty prefix.
  EXPECT_EQ(VornCrossGame::ChapterPrefixGA(9), "");
  EXPECT_EQ(VornCrossGame::ChapterPrefixGA(-1), "");
}

TEST_F(GameConstantsTest, VehicleNamesAndCategoriesOutsideTheTableFallBack) {
  struct Case {
    int category;
    const char* vehicle;
    const char* chapter;
  };
  // Categories count from 0 to 7; 8 and -1 get the same names as category 0.
  const std::vector<Case> cases = {
      {0, "City Bus", "City Drive"},       {1, "Shuttle Bus", "Shuttle Service"},
      {3, "Crazy Bus", "Crazy Bus Drive"}, {6, "Prisoner Bus", "Prisoner's Drive"},
      {7, "Police Bus", "Police Drive"},   {8, "City Bus", "City Drive"},
      {-1, "City Bus", "City Drive"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    EXPECT_EQ(VornCrossGame::GetVehicleName(c.category), c.vehicle);
    EXPECT_EQ(VornCrossGame::GetVehicleCategory(c.category), c.chapter);
  }
}

TEST_F(GameConstantsTest, TheDeviceClassComesFromTheScreenDiagonal) {
  struct Case {
    int width, height;  // pixels at 100 dots per inch
    double diagonal;
    bool phone;
    const char* type;
  };
  // At 100 dots per inch, 250 by 500 pixels is 2.5 by 5 inches, and the root of 31.25 is 5.590. A
  // width of 0 makes the diagonal equal the height, which lands exactly on 6 and 8. The phone
  // check includes 6 while the type's ranges do not, so the two answers differ there.
  const std::vector<Case> cases = {
      {250, 500, 5.590, true, "androidPhone"},       {360, 640, 7.343, false, "androidTAB7inches"},
      {600, 800, 10.0, false, "androidTAB10inches"}, {960, 720, 12.0, false, "checkforkindle"},
      {0, 600, 6.0, true, "checkforkindle"},  // the type's bounds are exclusive
      {0, 800, 8.0, false, "checkforkindle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    engine::Device::SetDisplay({c.width, c.height, 100.0f, 100.0f});
    // This call also measures the display and fills the static sizes checked below, so it has to
    // come first.
    EXPECT_EQ(GameConstants::IsAndroidPhone(), c.phone);
    EXPECT_NEAR(GameConstants::androidDevSize, c.diagonal, 1e-3);
    EXPECT_FLOAT_EQ(GameConstants::screenWidth, c.width / 100.0f);
    EXPECT_EQ(GameConstants::androidDevType(), c.type);
  }
  // Each axis has its own density.
  engine::Device::SetDisplay({500, 500, 200.0f, 100.0f});
  GameConstants::IsAndroidPhone();
  EXPECT_FLOAT_EQ(GameConstants::screenWidth, 2.5f);
  EXPECT_FLOAT_EQ(GameConstants::screenHeight, 5.0f);
  // A display without a density does not divide by zero.
  engine::Device::SetDisplay({500, 500, 0.0f, 100.0f});
  // The width counts as 0, leaving a diagonal of 5 inches from the height alone, hence still a
  // phone.
  EXPECT_TRUE(GameConstants::IsAndroidPhone());
  EXPECT_FLOAT_EQ(GameConstants::screenWidth, 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no horizontal density"));
}

TEST_F(GameConstantsTest, CameraViewsOutsideZeroToThreeAreStoredAsZero) {
  struct Case {
    int given;
    int stored;
  };
  // An out-of-range view falls back to 0 and does not wrap: 7 modulo 4 would be 3, yet 0 is
  // stored.
  const std::vector<Case> cases = {{0, 0}, {2, 2}, {3, 3}, {4, 0}, {7, 0}, {-1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    const int saves = tw.store().SaveCount();
    GameConstants::camPosition(c.given);
    GameConstants::tempCamPosition(c.given);
    // The default -9 is never a stored result, so a setter that wrote nothing cannot pass as 0.
    EXPECT_EQ(Prefs::GetInt("camPosition", -9), c.stored);
    EXPECT_EQ(Prefs::GetInt("tempCamPosition", -9), c.stored);
    // Each setter saves once by itself.
    EXPECT_EQ(tw.store().SaveCount(), saves + 2);
    EXPECT_TRUE(log.ContainsExact(LogLevel::Info, "CamCounter " + std::to_string(c.stored)));
    EXPECT_TRUE(log.ContainsExact(LogLevel::Info, "Temp CamCounter " + std::to_string(c.stored)));
    // Several cases log the same "CamCounter 0", so an entry left from one case would satisfy the
    // next.
    log.Clear();
  }
}

TEST_F(GameConstantsTest, WakingSetsFrameRateQualityAndDeviceClassAndKeepsTheIdOut) {
  struct Case {
    int memoryMB;
    int quality;
  };
  // The step lies between 1025 and 1026 MB: up to 1025 gives quality 0, above it 5.
  const std::vector<Case> cases = {{1025, 0}, {1026, 5}, {4096, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.memoryMB);
    engine::Device::SetSystemMemoryMB(c.memoryMB);
    // Quality 3 and frame rate 60 differ from the expected results, so the checks prove that
    // waking wrote both.
    engine::QualitySettings::SetQualityLevel(3);
    engine::Application::targetFrameRate(60);
    Prefs::SetFloat("sensitivity", 7.0f);
    engine::Device::SetDisplay({250, 500, 100.0f, 100.0f});
    // Taken before the spawn and compared as differences, since the store carries over from case
    // to case.
    const int sessions = Prefs::GetInt("sessioncount");
    const int saves = tw.store().SaveCount();

    auto* constants = Spawn<GameConstants>("GameConstants");
    tw.Step();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.quality);
    EXPECT_TRUE(engine::QualitySettings::expensiveChangesApplied());
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_FLOAT_EQ(GameConstants::tiltSensitivity, 7.0f);
    EXPECT_TRUE(GameConstants::isAndroidPhone);
    EXPECT_EQ(Prefs::GetInt("sessioncount"), sessions + 1);
    EXPECT_EQ(tw.store().SaveCount(), saves);  // the session count is not saved
    EXPECT_FALSE(Prefs::HasKey("userid"));

    // If this instance stayed, the one spawned by the next case would count as a duplicate and
    // destroy itself.
    engine::Destroy(&constants->gameObject());
    tw.Step();
  }
}

TEST_F(GameConstantsTest, FocusLostToALinkIsRemembered) {
  auto* constants = Spawn<GameConstants>("GameConstants");
  tw.Step();
  constants->OnApplicationFocus(false);
  EXPECT_TRUE(constants->externalLinkclicked);
  constants->OnApplicationFocus(true);
  EXPECT_FALSE(constants->externalLinkclicked);
}

TEST_F(GameConstantsTest, TheNetCheckAlertsOnlyWhenOffline) {
  std::vector<std::string> alerts;
  // The hook captures the local list by reference, so it must be removed before the test returns.
  StateHooks::Get().showAlertToast = [&](const std::string& title, const std::string& message,
                                         const std::string& button) {
    alerts.push_back(title + "|" + message + "|" + button);
  };
  EXPECT_TRUE(GameConstants::isNetConnected());
  EXPECT_TRUE(alerts.empty());
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(GameConstants::isNetConnected());
  EXPECT_EQ(alerts, (std::vector<std::string>{
                        "NO INTERNET CONNECTION.|YOU ARE NOT CONNECTED TO INTERNET. TRY AGAIN "
                        "LATER.|OK"}));
  // Drops the reference to the local list and also sets up the last check, where no hook is
  // installed.
  StateHooks::Get().showAlertToast = nullptr;
  EXPECT_FALSE(GameConstants::isNetConnected());  // no toasts: still answers
}

// The three long-lived holders: a second instance destroys its own object and leaves the
// stored one in place.
TEST_F(GameConstantsTest, ALaterInstanceDestroysItsObjectAndLeavesTheFirst) {
  // The functions return the common base class so that three unrelated component types can share
  // one loop.
  struct Case {
    const char* name;
    std::function<engine::Component*()> spawn;
    std::function<engine::Component*()> stored;
  };
  const std::vector<Case> cases = {
      {"GameConstants", [this] { return Spawn<GameConstants>("GameConstants"); },
       [] { return GameConstants::constants.get(); }},
      {"EventManager", [this] { return Spawn<EventManager>("EventManager"); },
       [] { return EventManager::instance.get(); }},
      {"CarAndLevelUnlockManager",
       [this] { return Spawn<CarAndLevelUnlockManager>("CarAndLevelUnlockManager"); },
       [] { return CarAndLevelUnlockManager::instance.get(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Component* first = c.spawn();
    tw.Step();
    ASSERT_EQ(c.stored(), first);

    // A Ref turns empty when its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> second(&c.spawn()->gameObject());
    tw.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(c.stored(), first);

    // The first one survives a scene load.
    engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Elsewhere");
    tw.Step();
    EXPECT_EQ(c.stored(), first);
  }
}

TEST_F(GameConstantsTest, EarlierListenersOfTheAppEventsSurviveLaterManagers) {
  Spawn<EventManager>("EventManager");
  tw.Step();
  std::vector<std::string> heard;
  EventManager::NoInternetEvent.Subscribe([&](bool show, const std::string& text) {
    heard.push_back((show ? "show " : "hide ") + text);
  });
  int fdVideos = 0;
  EventManager::VideoForFDUnlockEvent.Subscribe([&] { ++fdVideos; });

  auto* dup = Spawn<EventManager>("EventManager (2)");
  // Switching an object off and on runs its enable and disable handling, first on the duplicate
  // and later on the stored instance. If that handling reset the static events, the two listeners
  // above would be lost.
  dup->gameObject().SetActive(false);
  dup->gameObject().SetActive(true);
  tw.Step();
  EventManager::instance->gameObject().SetActive(false);
  EventManager::instance->gameObject().SetActive(true);

  EventManager::NoInternetEvent.Invoke(true, V::NoInternetText);
  EventManager::NoInternetEvent.Invoke(false, "");
  EventManager::VideoForFDUnlockEvent.Invoke();
  // Two invocations give exactly two entries in order, so the listener was neither dropped nor
  // called twice.
  EXPECT_EQ(heard,
            (std::vector<std::string>{
                "show NO INTERNET CONNECTION WAS FOUND.\n PLEASE TRY AGAIN LATER.", "hide "}));
  EXPECT_EQ(fdVideos, 1);
}

TEST_F(GameConstantsTest, TheUnlockManagerReadsThresholdsOfKeysThatExist) {
  auto* manager = Spawn<CarAndLevelUnlockManager>("CarAndLevelUnlockManager");
  // Each entry names a minimum key, a maximum key and a number. Only minA and maxB are stored, so
  // one threshold of each car is read and the other stays 0.
  manager->carStats = {{"minA", "maxA", 4}, {"minB", "maxB", 9}};
  Prefs::SetInt("minA", 1);
  Prefs::SetInt("maxB", 1);
  Prefs::SetInt("unlock_car_1", 10);
  Prefs::SetInt("unlock_car_2", 20);
  Prefs::SetInt("unlock_car_3", 30);
  tw.Step();
  ASSERT_EQ(manager->minMaxStarForCars.size(), 2u);
  // The 1 stored under minA only marks the key as present; the threshold 10 comes from
  // unlock_car_1. In the same way 30 comes from unlock_car_3 for the second car, and the 20 is not
  // used.
  EXPECT_EQ(manager->minMaxStarForCars[0], engine::Vec2(10, 0));
  EXPECT_EQ(manager->minMaxStarForCars[1], engine::Vec2(0, 30));
  EXPECT_EQ(manager->GetLatestUnlockedCar(), 4);
  EXPECT_EQ(manager->GetLatestUnlockedCar2(), 0);

  // The list is unsorted on purpose of the checks: below 7 the answer is 5 and not the first match
  // 3, and above 4 it is 5 and not the earlier 9. With nothing lower the result is 0, with nothing
  // higher it is 10000.
  manager->carStars = {3, 9, 5, 0, 0, 0};
  EXPECT_EQ(manager->GetNextLowerStars(7), 5);
  EXPECT_EQ(manager->GetNextLowerStars(-1), 0);
  EXPECT_EQ(manager->GetNextHigherStars(9), 10000);
  EXPECT_EQ(manager->GetNextHigherStars(4), 5);
  // Shows that 10000 is only the answer for no match and not an upper limit: a real entry of 20000
  // is returned as it is.
  manager->carStars = {20000};
  EXPECT_EQ(manager->GetNextHigherStars(9), 20000);

  engine::Input::Script().TapKey(engine::KeyCode::M);
  tw.Step(2);
  // The log has not been cleared in this test, so a count of 1 also means that the startup and the
  // queries above wrote nothing at this level.
  EXPECT_EQ(log.Count(LogLevel::Info), 1);
  EXPECT_TRUE(log.ContainsExact(LogLevel::Info, "0"));
}

TEST_F(GameConstantsTest, LevelDataClearsBothFlags) {
  GameData::levelWon = true;
  // Expected to be true without being set here, so the false below is the work of ClearLevelData.
  EXPECT_TRUE(GameData::canPark);
  GameData::ClearLevelData();
  EXPECT_FALSE(GameData::levelWon);
  EXPECT_FALSE(GameData::canPark);
}

}  // namespace
}  // namespace game
