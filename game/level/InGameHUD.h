#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
class Image;
}  // namespace engine

namespace game {

class ChapterConfig;

// The level's intro pages, shown in the level scene before the HUD overlay exists. Its page
// buttons turn the pages; a page named "Controls" appears only until the player has chosen a
// layout once. After the last page it loads the "HUD" overlay, lets the level's passengers open
// the level and starts the level clock.
class InGameHUD : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> allPages;
  int pageCounter = 0;
  bool isTutorial = false;
  engine::Ref<engine::Button> LHC, RHC, okButton;
  engine::Ref<engine::GameObject> Manual_on, Manual_off;
  engine::Ref<engine::Text> levelIntroText, chapterName, levelNum, levelReward;
  // What the settings store has to tell the player, on the first page; hidden when nothing.
  engine::Ref<engine::Text> storeNotice;
  engine::Ref<engine::Image> introCharImage;
  std::shared_ptr<ChapterConfig> ChapterConfigData;

  // Settings-store booleans "tutorialCompleted" and "ControlsSelected" (1 or 0, saved at once).
  static bool tutorialCompleted();
  static void tutorialCompleted(bool value);
  static bool controlsSelected();
  static void controlsSelected(bool value);

  void Awake() override;
  void Start() override;

  // Page buttons.
  void NextPage();
  void SelectLHC();
  void SelectLHC1();
  void SelectRHC();
  void MaultransmissionBtn();
  void ShowTutorial();
  void StartGame();

 private:
  void ShowOnly(int page);
  void OpenTheLevel();
};

}  // namespace game
