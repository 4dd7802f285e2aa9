#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/store/Store.h"
#include "game/services/quenda/BaseQuendaManager.h"
#include "tests/menus/OverlayTestScene.h"
#include "tests/support/FakeAdMediationSdk.h"

namespace menus_test {
namespace {

using engine::AdKind;
using engine::Time;
using game::Pause;

// A video paid while the pause overlay is up: the reward runs, then the overlay closes and the
// level's sound is back. One that did not pay leaves the level paused.
TEST_F(OverlayTest, APaidVideoResumesThePausedLevelWithItsSound) {
  auto sdk = testing_support::FakeAdMediationSdk::Install();
  engine::Prefs::SetString("MAX_SDK_KEY", "sdk-key-for-the-test");
  engine::Prefs::SetString("MAX_REWARD_ID", "reward-unit-for-the-test");
  game::Quenda::BaseQuendaManager::Instance().InitMaxAdsManager();
  sdk->RaiseInitialized();
  sdk->SetReady(AdKind::Rewarded, true);
  PlayLevel();
  // The level's music source, which the shipped level leaves out.
  gm->audioSource = gm->gameObject().AddComponent<engine::AudioSource>();
  TapPause();
  gm->audioSource->enabled(false);  // as an application pause leaves it
  int paid = 0;

  game::VornAdHelper::ShowRewardedVideo([&paid] { ++paid; });
  sdk->RaiseHidden(AdKind::Rewarded);  // closed before the end
  tw.Step(3);
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(Loaded("Pause"));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FALSE(gm->audioSource->enabled());

  game::VornAdHelper::ShowRewardedVideo([&paid] {
    ++paid;
    EXPECT_TRUE(Loaded("Pause")) << "the reward runs first";
  });
  sdk->RaiseReward();
  sdk->RaiseHidden(AdKind::Rewarded);
  tw.Step(3);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(Loaded("Pause"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(gm->audioSource->enabled());
  EXPECT_TRUE(Shown(ui->onScreenUIPanel));
}

}  // namespace
}  // namespace menus_test
