#pragma once

#include <gtest/gtest.h>

#include "content/scenes/hud/HudScene.h"
#include "content/state/StateAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/GameManager.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"
#include "tests/level/LevelTestScene.h"

namespace hud_test {

// The content's "HUD" overlay over a level of our own (the stub car of LevelTest, with an audio
// source on the controller), with the car catalogue, the chapter and car content assets, and
// stand-ins for the "Pause" and "GameOver" scenes.
class HudTest : public level_test::LevelTest {
 protected:
  game::UIManager* ui = nullptr;
  bool withCatalogue = false;

  void SetUp() override {
    content::RegisterStateAssets();
    content::RegisterHudScene();
    engine::SceneManager::Register("Pause", [](engine::Scene&) {});
    engine::SceneManager::Register("GameOver", [](engine::Scene&) {});
    configure = [](game::GameManager& gm) { gm.gameObject().AddComponent<engine::AudioSource>(); };
  }

  // Loads the level and then the overlay, and runs the HUD's start.
  void LoadHud() {
    if (withCatalogue) {
      engine::GameObject::Create("Catalogue")->AddComponent<game::CarDynamicData>();
      tw.Step(1);
    }
    Load();
    engine::SceneManager::LoadScene("HUD", engine::LoadSceneMode::Additive);
    tw.Step(1);
    ui = game::UIManager::ui.get();
    ASSERT_NE(ui, nullptr);
  }

  // Closes the first lesson's instructions, if shown, and opens the level as a level without
  // passengers opens: the player's view 2 s later, the on-screen controls 2 s after that.
  void OpenTheLevel() {
    engine::UiTestDriver hand(9);
    if (Shown(ui->InstructionPanel)) {
      ASSERT_TRUE(hand.Tap("HUD Canvas/InstructionPanel/OKButton"));
    }
    game::CharacterManager::OpenWithoutPassengers(*ui);
    tw.StepSeconds(3.9f);
    ASSERT_FALSE(Shown(ui->onScreenUIPanel));
    tw.StepSeconds(0.2f);
    ASSERT_TRUE(Shown(ui->onScreenUIPanel));
  }

  bool Shown(const engine::Ref<engine::GameObject>& go) const {
    return go && go->activeInHierarchy();
  }
  std::string Text(const engine::Ref<engine::Text>& t) const { return t ? t->text() : "<none>"; }
};

}  // namespace hud_test
