#pragma once

#include "engine/core/Component.h"

namespace game {

// A developer button's handler into the app's Android side; nothing in the game calls it.
class TestKit : public engine::Behaviour {
 public:
  // Runs the Android side's test method, then logs the key hash.
  void TestSomething();
};

}  // namespace game
