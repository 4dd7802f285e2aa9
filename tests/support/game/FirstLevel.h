#pragma once

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/LevelSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/GameManager.h"
#include "game/level/InGameHUD.h"
#include "game/level/hud/UIManager.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/QuickSplash.h"

namespace testing_support {

// Turns every page of the level's intro with its Continue button, as a player does.
inline void TurnTheIntroPages() {
  auto* intro = engine::FindObjectOfType<game::InGameHUD>();
  ASSERT_NE(intro, nullptr);
  while (intro->gameObject().activeSelf()) {
    auto* page = intro->allPages[intro->pageCounter].get();
    page->transform().Find("Continue")->gameObject().GetComponent<engine::Button>()->onClick()();
  }
}

// Steps 30 fps frames until the on-screen controls show, for at most `seconds`: they come back
// once the passengers have boarded.
inline void StepUntilTheControlsShow(TestWorld& tw, const game::UIManager& ui,
                                     float seconds = 20.0f) {
  for (int i = 0; i < static_cast<int>(seconds * 30.0f); ++i) {
    if (ui.onScreenUIPanel->activeInHierarchy()) return;
    tw.Step(1, 1.0f / 30.0f);
  }
}

// A level just loaded, as a player opens it: the intro pages turned, the first lesson's
// instructions closed, the first touch made and the passengers boarded (the on-screen controls
// back).
inline void OpenTheLevel(TestWorld& tw) {
  ASSERT_NO_FATAL_FAILURE(TurnTheIntroPages());
  tw.Step(1);
  game::UIManager* ui = game::UIManager::ui.get();
  ASSERT_NE(ui, nullptr);
  engine::UiTestDriver finger(7);
  if (ui->InstructionPanel && ui->InstructionPanel->activeSelf()) {
    ASSERT_TRUE(finger.Tap("HUD Canvas/InstructionPanel/OKButton"));
  }
  // The first touch starts the level; the controls come back once the passengers are in.
  engine::Input::Script().TouchDown(0, engine::Vec2(640, 360));
  tw.Step(1);
  engine::Input::Script().TouchUp(0);
  ASSERT_EQ(game::GameManager::gameManager->currentGameState, game::AllGameStates::INGAME);
  StepUntilTheControlsShow(tw, *ui);
  ASSERT_TRUE(ui->onScreenUIPanel->activeInHierarchy()) << "the controls never came back";
  tw.Step(1);  // laid out where a finger finds them
}

// Chapter 1's first level as a player reaches it at launch: the boot scene with its long-lived
// objects, the city and the level, opened. The content must be registered.
inline void PlayFirstLevel(TestWorld& tw) {
  testing_support::QuickBoot(tw);
  content::LoadLevelSceneSet("Chapter1_Level_1");
  tw.Step(1);
  ASSERT_NO_FATAL_FAILURE(OpenTheLevel(tw));
}

}  // namespace testing_support
