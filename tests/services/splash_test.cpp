#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/AdBreakSystem.h"
#include "game/services/LoadingCircle.h"
#include "game/services/VornIAPHelper.h"
#include "game/state/VornGameConstants.h"
#include "tests/services/AdKitFixture.h"

namespace services_test {
namespace {

using engine::LogLevel;
using game::LoadingCircle;
using game::Quenda::MaxAdsManager;
using Kind = engine::AdKind;

constexpr float kDt = 0.01f;

// A splash as the boot scene builds one (bar image, percentage text), on a kit with scriptable
// ads; the test steps it in small frames and notes when it completed.
struct Splash {
  AdKit kit;
  LoadingCircle* bar = nullptr;
  engine::Ref<engine::GameObject> object;
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::Text> text;
  std::optional<float> completedAt;

  explicit Splash(const char* loadingTime, bool checkOpenAds = true) {
    if (loadingTime) engine::Prefs::SetString("LOADING_TIME", loadingTime);
    object = Make(checkOpenAds, false);
    bar = object->GetComponent<LoadingCircle>();
  }

  engine::GameObject* Make(bool checkOpenAds, bool showOnlyOne) {
    // Built inactive so that it wakes with its fields set, as in a scene's build.
    engine::GameObject* go = engine::GameObject::Create("Splash");
    go->SetActive(false);
    go->AddComponent<engine::Canvas>();
    engine::EnsureRect(*go);
    auto* circle = go->AddComponent<LoadingCircle>();
    circle->checkOpenAds = checkOpenAds;
    circle->showOnlyOne = showOnlyOne;
    // Beside the splash rather than under it, so that they can be read once it has gone.
    engine::Image* image =
        engine::CreateUiObject("LoadingBarFill", nullptr)->AddComponent<engine::Image>();
    engine::Text* label =
        engine::CreateUiObject("loadingPercentage", nullptr)->AddComponent<engine::Text>();
    circle->LoadingBarFill = image;
    circle->loadingPercentage = label;
    fill = image;
    text = label;
    go->SetActive(true);
    return go;
  }

  // Steps until `until` seconds of game time have passed since the start.
  void RunTo(float until) {
    while (engine::Time::time() + kDt / 2 < until) {
      kit.tw.Step(1, kDt);
      if (!completedAt && !object) completedAt = engine::Time::time();
    }
  }
};

// When the bar completes, for each "LOADING_TIME" and what the app-open ad does. A value that
// cannot be used keeps the scene's 15 s, so the bar completes at 98 % of it.
TEST(SplashTest, CompletesWhenItsTimeAndTheAppOpenAdSay) {
  enum class Ad { None, LoadsAt1, DisabledAt2, FailsAt2 };
  struct Case {
    const char* loadingTime;
    bool checkOpenAds;
    Ad ad;
    float completes;
    bool warned;
  };
  const std::vector<Case> cases = {
      {"0", true, Ad::None, kDt, false},  // the first frame that takes any time
      {"-0", true, Ad::None, kDt, false},
      {"2", true, Ad::None, 1.96f, false},
      {"  2 ", true, Ad::None, 1.96f, false},  // trimmed
      {nullptr, true, Ad::None, 14.7f, false},
      // From -100 % at the 3 s pace, after the frame that sees the ad at the old pace.
      {"-1", true, Ad::LoadsAt1, 1.0f + kDt + (1.98f + kDt) * 3.0f, false},
      {"-1", false, Ad::None, 14.7f, true},
      {"-1", true, Ad::DisabledAt2, 2.0f + 14.7f, true},
      {"-1", true, Ad::FailsAt2, 2.0f + 14.7f, true},
      {"inf", true, Ad::None, 14.7f, true},
      {"nan", true, Ad::None, 14.7f, true},
      {"1e40", true, Ad::None, 14.7f, true},
      {"abc", true, Ad::None, 14.7f, true},
      {"2x", true, Ad::None, 14.7f, true},
      {"", true, Ad::None, 14.7f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("\"{}\" checkOpenAds {} ad {}", c.loadingTime ? c.loadingTime : "-",
                             c.checkOpenAds, static_cast<int>(c.ad)));
    Splash s(c.loadingTime, c.checkOpenAds);
    engine::LogCapture log;
    s.kit.tw.Step(1, 0.0f);  // a frame that takes no time adds nothing, even at an infinite rate
    EXPECT_FALSE(MaxAdsManager::isshowdedFirst);
    EXPECT_FALSE(std::isnan(s.bar->time));
    if (c.ad == Ad::LoadsAt1) {
      s.kit.StartAds();
      s.RunTo(1.0f);
      EXPECT_EQ(s.fill->fillAmount(), 0.0f) << "a negative time holds the bar at 0";
      s.kit.sdk->RaiseLoaded(Kind::AppOpen);
    } else if (c.ad == Ad::DisabledAt2 || c.ad == Ad::FailsAt2) {
      if (c.ad == Ad::DisabledAt2) s.kit.Set("MAX_OPEN_ID", "disable");
      s.RunTo(2.0f);
      s.kit.StartAds();
      if (c.ad == Ad::FailsAt2) s.kit.sdk->RaiseLoadFailed(Kind::AppOpen);
    }
    s.RunTo(c.completes + 0.5f);
    ASSERT_TRUE(s.completedAt);
    EXPECT_NEAR(*s.completedAt, c.completes, 2.5f * kDt);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading percent is 100%. Going to load Intro now"));
    EXPECT_EQ(log.Contains(LogLevel::Warning, "LoadingCircle"), c.warned);
    EXPECT_TRUE(MaxAdsManager::isshowdedFirst) << "the launch's app-open window is over";
    EXPECT_EQ(s.fill->fillAmount(), 1.0f);
    EXPECT_EQ(s.text->text(), "100%");
  }
}

// The app-open ad loading at 40 % finishes the bar at the 3 s pace: 0.58 x 3 s later. Without
// `checkOpenAds` the ad changes nothing.
TEST(SplashTest, AnAppOpenAdAt40PercentFinishesTheBarAtTheThreeSecondPace) {
  for (bool check : {true, false}) {
    SCOPED_TRACE(check);
    Splash s("10", check);
    engine::LogCapture log;
    s.RunTo(4.0f);
    EXPECT_NEAR(s.fill->fillAmount(), 0.4f, 1e-4f);
    EXPECT_EQ(s.text->text(),
              std::to_string(static_cast<int>(s.fill->fillAmount() * 100.0f)) + "%");
    MaxAdsManager::INITED = true;
    s.RunTo(12.0f);
    ASSERT_TRUE(s.completedAt);
    EXPECT_NEAR(*s.completedAt - 4.0f, check ? 1.74f : 5.8f, 2.5f * kDt);
    EXPECT_EQ(log.Contains(LogLevel::Info, "=========LOAD ADS OPEN ========="), check);
  }
}

// One splash per run: a later one beside the live one goes, and with `showOnlyOne` so does one
// that wakes after a splash has run.
TEST(SplashTest, ALaterSplashRemovesItself) {
  Splash s("1");
  engine::Ref<engine::GameObject> beside(s.Make(true, false));
  s.kit.tw.Step(1, kDt);
  EXPECT_FALSE(beside);
  EXPECT_EQ(LoadingCircle::instance.get(), s.bar);
  s.RunTo(1.5f);
  ASSERT_TRUE(s.completedAt);
  engine::Ref<engine::GameObject> again(s.Make(true, true));
  s.kit.tw.Step(1, kDt);
  EXPECT_FALSE(again) << "showOnlyOne after a splash has shown";
  engine::Ref<engine::GameObject> another(s.Make(true, false));
  s.kit.tw.Step(1, kDt);
  EXPECT_TRUE(another) << "without showOnlyOne a splash runs again once the first has gone";
}

// At its start it loads the catalogue again (the shipped one, from its mirror) without
// unlocking the first car; each enable starts the unlimited-fuel event without listeners, which
// the catalogue then raises.
TEST(VornIAPHelperTest, LoadsTheCatalogueWithoutUnlockingAndOwnsTheFuelEvent) {
  using game::CarDynamicData;
  testing_support::TestWorld tw;
  auto* data = engine::GameObject::Create("CarDynamicData")->AddComponent<CarDynamicData>();
  tw.Step();
  ASSERT_FALSE(data->SortedDynamicCars.empty());
  const std::string first = data->SortedDynamicCars.front()._CarName;
  const std::string unlockKey = game::VornGameConstants::KEY_ISCARUNLOCKED + first;
  ASSERT_FALSE(engine::Prefs::HasKey(unlockKey));
  int early = 0, late = 0;
  CarDynamicData::unlimitedFuelUpdateEvent.Subscribe([&] { ++early; });
  engine::LogCapture log;
  auto* helper = engine::GameObject::Create("VornIAPHelper")->AddComponent<game::VornIAPHelper>();
  engine::Ref<engine::GameObject> second(engine::GameObject::Create("VornIAPHelper"));
  second->AddComponent<game::VornIAPHelper>();
  tw.Step();
  EXPECT_TRUE(log.ContainsExact(LogLevel::Error, "GenerateDynamicCarList")) << "loaded again";
  EXPECT_FALSE(engine::Prefs::HasKey(unlockKey)) << "the first car stays as it was";
  EXPECT_EQ(game::VornIAPHelper::instance.get(), helper);
  EXPECT_FALSE(second) << "a later helper removes itself";
  game::VornIAPHelper::unlimitedFuelUpdateEvent.Subscribe([&] { ++late; });
  data->SetUnlimitedFuel();
  EXPECT_EQ(early, 0) << "dropped when the helper was enabled";
  EXPECT_EQ(late, 1);
}

TEST(AdBreakSystemTest, NotesItsStartAndShowsItsPopupOnlyWhenAsked) {
  testing_support::TestWorld tw;
  tw.Step(10);
  auto* system = engine::GameObject::Create("AdBreak")->AddComponent<game::AdBreakSystem>();
  engine::GameObject* popup = engine::GameObject::Create("AdBreakPopup");
  popup->SetActive(false);
  system->AdBreakPopup = popup;
  system->AdInterval = 90.0f;
  tw.Step();
  EXPECT_EQ(system->interval, 90.0f);
  EXPECT_GE(system->intervalStartTime, 10.0f / 30.0f - 1e-4f);
  EXPECT_LE(system->intervalStartTime, 11.0f / 30.0f + 1e-4f);
  system->DoNotDisturb();
  EXPECT_FALSE(popup->activeSelf());
  system->ShowAdbreakPopUp();
  EXPECT_TRUE(popup->activeSelf());
  engine::LogCapture log;
  system->AdBreakPopup = nullptr;
  system->ShowAdbreakPopUp();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no ad-break pop-up"));
}

}  // namespace
}  // namespace services_test
