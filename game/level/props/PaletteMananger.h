#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace engine {
class Texture;
}

namespace game {

// One colour swatch of a palette.
struct Pallete {
  std::shared_ptr<engine::Texture> myColor;
};

// Holds the scene's palettes where anything can reach them.
class PaletteMananger : public engine::Behaviour {
 public:
  inline static engine::Ref<PaletteMananger> palette;

  std::vector<engine::Ref<engine::GameObject>> allPalettes;

  void Awake() override { palette = this; }

 private:
  static void ResetStatics() { palette = {}; }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level, &ResetStatics};
};

}  // namespace game
