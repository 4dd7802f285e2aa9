/*
 * Ties a coin label to the balance event and its button to the store overlay. Start finds the text
 * first, then subscribes, then triggers an update, so the first value arrives by the same path as
 * later changes. The two flags act independently: a label may follow the balance without opening
 * the store.
 */
#include "game/menus/store/CoinBalance.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/ScoreManager.h"

namespace game {

void CoinBalance::Start() {
  CoinValue = gameObject().GetComponentInChildren<engine::Text>(true);
  if (!CoinValue)
    engine::Log::Warning("CoinBalance on {}: no text to show coins in", gameObject().name());
  if (isRealtimeUpdate) {
    // The handler holds a Ref and tests it before use, so a call after the label's end does
    // nothing.
    engine::Ref<CoinBalance> self(this);
    // Tied to this label: once it is destroyed the event drops it.
    ScoreManager::OnCoinBalanceUpdate.Subscribe(this, [self] {
      if (self) self->UpdateDisplayCoins();
    });
    // Saves, and every label shows the balance.
    ScoreManager::UpdateCoinBalance(0);
  }
  if (isStoreButton) {
    PlusStoreButton = GetComponent<engine::Button>();
    if (!PlusStoreButton) {
      engine::Log::Warning("CoinBalance on {}: no button to open the store with",
                           gameObject().name());
      return;
    }
    engine::Ref<CoinBalance> self(this);
    PlusStoreButton->onClick().Subscribe(this, [self] {
      if (self) self->OpenStore();
    });
  }
}

void CoinBalance::UpdateDisplayCoins() {
  if (CoinValue) CoinValue->text(std::to_string(ScoreManager::CoinBalance()));
}

void CoinBalance::OpenStore() {
  // Checked before loading, because an additive load would put a second store on top of the open
  // one.
  if (engine::SceneManager::IsLoaded("Store")) {
    engine::Log::Info("CoinBalance: the store is open already");
    return;
  }
  if (!engine::SceneManager::Exists("Store")) {
    engine::Log::Warning("CoinBalance: no \"Store\" scene to open");
    return;
  }
  engine::SceneManager::LoadScene("Store", engine::LoadSceneMode::Additive);
}

}  // namespace game
