/*
 * Reads the level intro list, then runs a routine that brings the cached intro images up to date
 * one by one. The list has to be read first, since the routine walks its entries. A stored link
 * vouches for the file on disk, so it is written only after that file.
 */
#include "game/state/LoadAllLevelsData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/Resources.h"
#include "engine/store/Store.h"
#include "game/state/VornGameConstants.h"

namespace game {

using engine::Log;

void LoadAllLevelsData::Awake() { engine::KeepFirstInstance(this, instance); }

void LoadAllLevelsData::Start() {
  LoadLevelData();
  LoadIntroImages();
}

void LoadAllLevelsData::LoadLevelData() {
  auto text = engine::Resources::LoadText("AllLevels");
  if (!text) {
    Log::Warning("AllLevels is missing from the resources; the level intro list is left as it is");
    return;
  }
  AllLevelData::FromJson(*text, LD);
}

void LoadAllLevelsData::LoadIntroImages() {
  // Offline the check does not start, so images already cached are not marked as loaded either.
  if (VornGameConstants::IsInternetAvailable()) fetching = StartCoroutine(FetchLevelIntroImages());
}

engine::Routine LoadAllLevelsData::FetchLevelIntroImages() {
  co_await engine::Wait(0.5f);
  // The list is read again at each step: it may be replaced while a download runs.
  for (size_t i = 0; i < LD._levelsData.size(); ++i) {
    const int index = static_cast<int>(i);
    // Copied, because replacing LD during the download would leave a reference dangling.
    const std::string link = LD._levelsData[i].IntroImageLink;
    const bool changed = engine::Prefs::GetString(ImageUrlKey(index), "") != link;
    const bool cached = std::filesystem::exists(ImageFilePath(index));
    // An empty link passes with or without a file; an unchanged link whose file is gone falls
    // through to the download.
    if (link.empty() || (!changed && cached)) {
      LD._levelsData[i].isImageLoaded = true;
      continue;
    }
    bool loaded = false;
    // The flag lives in this routine's frame, which outlasts the awaited download, so the pointer
    // stays valid.
    co_await DownloadImage(index, link, &loaded);
    if (loaded && i < LD._levelsData.size()) LD._levelsData[i].isImageLoaded = true;
  }
}

engine::Routine LoadAllLevelsData::DownloadImage(int index, std::string link, bool* loaded) {
  engine::WebRequest request = engine::WebRequest::Get(link);
  request.timeout(kImageTimeoutSeconds);
  engine::WebResult result = co_await request;
  if (!result.ok()) {
    Log::Warning("Intro image {} not loaded from {}: {}", index, link, result.errorText);
    co_return;
  }
  auto image = engine::ImageCodec::Decode(result.body, "HaskelLevelImg_" + std::to_string(index));
  if (!image) {
    Log::Warning("Intro image {} from {} is not an image", index, link);
    co_return;
  }
  // Encoding again gives the cache one format whatever was served, and bytes that did not decode
  // are not written.
  const auto png = engine::ImageCodec::EncodeToPNG(*image);
  if (png.empty() || !engine::Files::WriteAllBytes(
                         ImageFilePath(index),
                         std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
    Log::Warning("Intro image {} could not be cached", index);
    co_return;
  }
  // The early exits above leave the old link in place, so a changed link still counts as changed
  // at the next check.
  engine::Prefs::SetString(ImageUrlKey(index), link);
  *loaded = true;
}

void LoadAllLevelsData::SaveLevelData() {
  const auto folder = engine::DataFolder();
  engine::Files::WriteAllBytes(folder / "AllLevels", LD.ToJson().dump());
  Log::Info("path.....{}", folder.string());
}

// File and key both go by list position, so an entry moved to another place no longer matches the
// stored link and is downloaded again.
std::filesystem::path LoadAllLevelsData::ImageFilePath(int index) {
  return engine::DataFolder() / ("HaskelLevelImg_" + std::to_string(index) + ".img");
}

std::string LoadAllLevelsData::ImageUrlKey(int index) {
  return "ImageUrlHaskelLevel_" + std::to_string(index);
}

void LoadAllLevelsData::ResetStatics() { instance.reset(); }

}  // namespace game
