/*
 * Replaces a placeholder in the object's text component once, on Awake, so text set later keeps
 * its placeholder.
 */
#include "game/menus/widgets/GameNameTextChange.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/state/VornCrossGame.h"

namespace game {

void GameNameTextChange::Awake() {
  engine::Text* text = gameObject().GetComponent<engine::Text>();
  if (!text) {
    engine::Log::Warning("GameNameTextChange on '{}': no text to change", gameObject().name());
    return;
  }
  static const std::string kMark = "GAME_NAME";
  std::string s = text->text();
  // The search resumes after the inserted name, so a name that itself contains GAME_NAME cannot
  // loop for ever.
  for (size_t at = s.find(kMark); at != std::string::npos;
       at = s.find(kMark, at + VornCrossGame::gameName.size())) {
    s.replace(at, kMark.size(), VornCrossGame::gameName);
  }
  text->text(s);
}

}  // namespace game
