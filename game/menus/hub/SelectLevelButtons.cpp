/*
 * Draws an older level button once, in Start, from its object name and one stored int. Later
 * changes to that int do not show until the button starts again.
 */
#include "game/menus/hub/SelectLevelButtons.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "game/state/VornCrossGame.h"

namespace game {

void SelectLevelButtons::Start() {
  const std::string& name = gameObject().name();
  int level = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
  if (error != std::errc() || end != name.data() + name.size()) {
    engine::Log::Warning("Level button '{}' is not named by a level number; shown locked", name);
    // A name such as "3b" has already parsed as 3 by now, so the level is put back to 0, which
    // reads as locked.
    level = 0;
  }
  const int status = level > 0 ? engine::Prefs::GetInt("Level" + std::to_string(level), 0) : 0;
  const bool open = status > 0 || level == 1;
  if (lockImage) lockImage->SetActive(!open);
  if (auto* button = GetComponent<engine::Button>()) {
    button->interactable(open);
    button->onClick().Subscribe(this, [this] { OnClick(); });
  }
  // Status 2 lights one star and 4 lights three; 0 and 1 light none.
  const int shown = status >= 2 ? status - 1 : 0;
  for (size_t i = 0; i < stars.size(); ++i) {
    if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < shown);
  }
  if (anim && open && status <= 1) anim->Play("pingpong");
}

void SelectLevelButtons::OnClick() {
  engine::SceneManager::LoadScene(VornCrossGame::LoadingScene, engine::LoadSceneMode::Additive);
}

}  // namespace game
