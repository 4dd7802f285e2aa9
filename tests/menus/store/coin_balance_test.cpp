// The coin labels: every live label follows the balance, a destroyed one is dropped, and the
// hub's label opens the store above the hub.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/store/CoinBalance.h"
#include "game/state/ScoreManager.h"
#include "tests/menus/store/StoreFixture.h"

namespace menus_test {
namespace {

using game::ScoreManager;

// These tests change the balance through ScoreManager and read back what the labels on screen
// display, so the path from balance to label is checked end to end. The hub is the real one, and
// the store or a hand-made label is added beside it to give a change more than one receiver.
// Expected values are worked out from the balance found at the time, not from a fixed starting
// sum.
constexpr const char* kHubLabel = "ChapterLevelSelect Canvas/TopBar/CoinBalance";
constexpr const char* kStoreLabel = "Store Canvas/Box/CoinsPanel/CoinBalance";

// Reads the text through the component's own CoinValue link, so a label wired to nothing can't
// pass. A label that isn't found yields a phrase no balance can equal, which makes the comparison
// fail readably.
std::string Shows(const char* label) {
  engine::GameObject* go = engine::GameObject::Find(label);
  return go ? go->GetComponent<game::CoinBalance>()->CoinValue->text() : "(no label)";
}

TEST_F(StoreTest, EveryCoinLabelShowsTheBalanceAsItChanges) {
  BootAndOpenHub();
  const int start = ScoreManager::CoinBalance();
  EXPECT_EQ(Shows(kHubLabel), std::to_string(start));
  // Chosen before the store loads, because the store label sits in the coins panel and Find does
  // not return objects that are hidden.
  game::VornGameConstants::_storepreference = game::StorePreference::COINS;
  engine::SceneManager::LoadScene("Store", engine::LoadSceneMode::Additive);
  tw.Step(2);
  EXPECT_EQ(Shows(kStoreLabel), std::to_string(start));

  ScoreManager::UpdateCoinBalance(250);
  EXPECT_EQ(Shows(kHubLabel), std::to_string(start + 250));
  EXPECT_EQ(Shows(kStoreLabel), std::to_string(start + 250));
  // The balance is start + 250 here, so taking away start + 400 leaves -150 whatever the start
  // was.
  ScoreManager::UpdateCoinBalance(-start - 400);
  EXPECT_EQ(Shows(kHubLabel), "-150") << "a spend past the balance shows as it stands";
}

TEST_F(StoreTest, ADestroyedLabelStopsReceivingAndTheOthersCarryOn) {
  BootAndOpenHub();
  // A label whose text outlives it.
  engine::GameObject* holder = engine::CreateUiObject("Label", nullptr);
  // The text sits on a child object, and CoinValue is left unset: the label has to find this text
  // itself during the step below.
  engine::GameObject* text = engine::CreateUiObject("Text", &holder->transform());
  text->AddComponent<engine::Text>();
  auto* label = holder->AddComponent<game::CoinBalance>();
  label->isStoreButton = false;
  tw.Step(1);
  ASSERT_EQ(label->CoinValue.get(), text->GetComponent<engine::Text>());
  ScoreManager::UpdateCoinBalance(10);
  const std::string before = text->GetComponent<engine::Text>()->text();
  EXPECT_EQ(before, std::to_string(ScoreManager::CoinBalance()));

  // Only the component is destroyed. Its holder and the child text stay, so a late write to the
  // text would still be visible.
  engine::Destroy(label);
  tw.Step(1);
  ScoreManager::UpdateCoinBalance(10);
  EXPECT_EQ(text->GetComponent<engine::Text>()->text(), before);
  EXPECT_EQ(Shows(kHubLabel), std::to_string(ScoreManager::CoinBalance()));
}

TEST_F(StoreTest, TheHubsCoinLabelOpensTheStoreAboveTheHubOnce) {
  BootAndOpenHub();
  Tap(kHubLabel);
  tw.Step(2);
  EXPECT_TRUE(Loaded("Store"));
  EXPECT_EQ(Active(), "ChapterLevelSelect");
  EXPECT_EQ(game::VornGameConstants::StoreAccessCounter(), 1);
  // Under the open store the label takes no tap, and asked again it opens no second store.
  Tap(kHubLabel);
  // Calling the operation directly goes round whatever covers the label, so this tests the refusal
  // of a second store and not just the blocked tap.
  engine::GameObject::Find(kHubLabel)->GetComponent<game::CoinBalance>()->OpenStore();
  tw.Step(2);
  EXPECT_EQ(engine::FindObjectsOfType<game::Store>().size(), 1u);
  EXPECT_EQ(game::VornGameConstants::StoreAccessCounter(), 1);
}

}  // namespace
}  // namespace menus_test
