/*
 * Turns the settings store's pending notices into one text for the player. TakeStoreNotices drains
 * them one by one, and Words supplies the sentence for each.
 */
#include "game/state/StoreNotices.h"

#include "engine/store/Store.h"

namespace game {

namespace {

const char* Words(engine::StoreNotice notice) {
  switch (notice) {
    case engine::StoreNotice::Reset:
      return "Your saved progress was damaged, so the game started afresh. The damaged file was "
             "kept beside the new one.";
    case engine::StoreNotice::CannotSave:
      return "Progress cannot be saved: the disk is full or read-only. You can play on, but new "
             "progress will not be kept.";
    case engine::StoreNotice::NewerFile:
      return "Your progress was saved by a newer version of the game. It shows here, but this "
             "version will not save over it.";
    case engine::StoreNotice::SecondInstance:
      return "The game is already running. This copy plays without saving.";
    case engine::StoreNotice::None: break;
  }
  // Reached for None and for a value with no case above, so the caller always gets a valid string.
  return "";
}

}  // namespace

std::string TakeStoreNotices() {
  std::string text;
  // None marks the end of the queue. Two pending notices come out as both sentences with one space
  // between them, and none gives empty text.
  for (auto n = engine::Prefs::Get().TakeNotice(); n != engine::StoreNotice::None;
       n = engine::Prefs::Get().TakeNotice()) {
    text += (text.empty() ? "" : " ") + std::string(Words(n));
  }
  return text;
}

}  // namespace game
