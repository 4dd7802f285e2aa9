#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A coin label: shows the balance and follows every change of it, and its own button opens the
// store above the screen it is on.
class CoinBalance : public engine::Behaviour {
 public:
  // The first text on its object or among its children, found when it starts.
  engine::Ref<engine::Text> CoinValue;
  bool isRealtimeUpdate = true;
  bool isStoreButton = true;
  // Its own button, found when it starts.
  engine::Ref<engine::Button> PlusStoreButton;
  // The screen it sits on, for the analytics that are not there.
  std::string SourceForGA;

  void Start() override;

  void UpdateDisplayCoins();
  // Loads "Store" additively, unless it is open already.
  void OpenStore();
};

}  // namespace game
