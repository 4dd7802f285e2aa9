/*
 * Fills the intro panel's text and image from the entry that the shared intro list holds for the
 * current level. Both loaders go through CurrentEntry, which turns the 1-based level number into a
 * list position and gives null when that cannot be done. Each loader then simply returns, so the
 * element keeps what it was showing.
 */
#include "game/state/LoadLevelIntroContent.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"
#include "game/state/LoadAllLevelsData.h"
#include "game/state/VornGameConstants.h"

namespace game {
namespace {

// The current level's intro entry; none (logged) when the list is absent or has no such entry.
const LevelData* CurrentEntry() {
  const int n = VornGameConstants::currentLevelNumber;
  if (!LoadAllLevelsData::instance) {
    engine::Log::Warning("Level intro: the level intro list is not loaded");
    return nullptr;
  }
  const auto& list = LoadAllLevelsData::instance->LD._levelsData;
  if (n < 1 || n > static_cast<int>(list.size())) {
    engine::Log::Warning("Level intro: level {} has no entry in the intro list of {}", n,
                         list.size());
    return nullptr;
  }
  // Level 3 gives list[2]. The pointer refers into the shared list, so use it at once and do not
  // keep it across a change to that list.
  return &list[n - 1];
}

}  // namespace

void LoadLevelIntroContent::LoadImage() {
  if (!Image) return;
  const LevelData* entry = CurrentEntry();
  if (!entry || !entry->isImageLoaded) return;
  const int index = VornGameConstants::currentLevelNumber - 1;
  auto bytes = engine::Files::ReadAllBytes(LoadAllLevelsData::ImageFilePath(index));
  if (!bytes) return;
  auto texture = std::make_shared<engine::Texture>(kTextureSide, kTextureSide,
                                                   "HaskelLevelImg_" + std::to_string(index));
  // The texture reaches the panel only after decoding succeeds, so a bad file never replaces the
  // picture on show.
  if (!engine::ImageCodec::LoadImage(*texture, *bytes)) return;
  Image->texture(std::move(texture));
}

void LoadLevelIntroContent::LoadText() {
  if (!IntroText) return;
  if (const LevelData* entry = CurrentEntry()) IntroText->text(entry->IntroText);
}

}  // namespace game
