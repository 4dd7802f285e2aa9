#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// One button of a list per won level, in turn: the stored index (object name +
// "_cycleenableindex") says which, and moves on by one each time. After a loss, and in the
// first four levels of Chapter1, every button stays hidden.
class CycleEnabler : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Button>> _listOfChildObjects;

  std::string IndexKey() const;
  void Start() override;

 private:
  void ShowOnly(int index);
};

}  // namespace game
