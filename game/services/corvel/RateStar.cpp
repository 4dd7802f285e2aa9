/*
 * Runs the rating pop-up from the first star tap to its timed removal. Start clears the stars and
 * locks the send button; a star tap fills the row, decides whether sending opens the store, and
 * unlocks sending. The button handlers all leave through ClosePopup, which plays the closing
 * animation, schedules CloseEvent for its end and the destruction just after. The closing_ flag is
 * shared by the handlers, so the first close wins and later taps change nothing.
 */
#include "game/services/corvel/RateStar.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/corvel/Corvel.h"

namespace game::Corvel {

namespace {

// The number after the first '_' of a star's name; none when it has no such number.
std::optional<int> StarNumber(const std::string& name) {
  // "Star_3" gives 3, and "Star_3b" too, since parsing stops at the first non-digit.
  const size_t mark = name.find('_');
  if (mark == std::string::npos) return std::nullopt;
  const char* first = name.data() + mark + 1;
  const char* last = name.data() + name.size();
  // from_chars would accept a minus sign, so the digit test is what turns "Star_-1" away.
  if (first == last || *first < '0' || *first > '9') return std::nullopt;
  int n = 0;
  const auto [end, error] = std::from_chars(first, last, n);
  // A number too large for int ends here instead of giving a wrong rating.
  if (error != std::errc()) return std::nullopt;
  return n;
}

// A star's filled image: its first child.
engine::GameObject* Fill(engine::Transform* star) {
  return star && star->childCount() > 0 ? &star->GetChild(0)->gameObject() : nullptr;
}

}  // namespace

bool RateStar::IsNeverShowPopup() { return engine::Prefs::GetInt(kFirstShowKey, 0) == kNeverShow; }

void RateStar::Start() {
  if (send) send->interactable(false);
  if (!starsHolder) return;
  for (int i = 0; i < starsHolder->childCount(); ++i) {
    if (engine::GameObject* fill = Fill(starsHolder->GetChild(i))) fill->SetActive(false);
  }
}

void RateStar::StarClicked(engine::GameObject* star) {
  if (closing_ || !star) return;
  const std::optional<int> n = StarNumber(star->name());
  if (!n) {
    engine::Log::Warning("Rate pop-up: star \"{}\" has no number after '_'; ignored", star->name());
    return;
  }
  // Star numbers start at 0, so "_3" is a rating of 4 and opens the store when the minimum is 4.
  // Each tap decides this anew, so a lower second choice takes it back.
  openUrl = *n + 1 >= Corvel::minStarsToSend;
  if (starsHolder) {
    for (int i = 0; i < starsHolder->childCount(); ++i) {
      // Compares with the child's index, not its name, so the children must stand in the order of
      // their numbers.
      if (engine::GameObject* fill = Fill(starsHolder->GetChild(i))) fill->SetActive(*n >= i);
    }
  }
  if (!send) return;
  send->interactable(true);
  if (sendSpriteButton) {
    if (auto* image = send->gameObject().GetComponent<engine::Image>()) {
      image->sprite(sendSpriteButton);
    }
  }
}

void RateStar::SendButtonClick() {
  // ClosePopup has its own guard, but without this one a second tap would still save the choice
  // and open the store again.
  if (closing_) return;
  ClosePopup();
  engine::Prefs::SetInt(firstShowFile, kNeverShow);
  if (openUrl) Corvel::Instance().OpenUrl();
}

void RateStar::NotNowButton() {
  if (closing_) return;
  ClosePopup();
}

void RateStar::NeverButton() {
  if (closing_) return;
  ClosePopup();
  engine::Prefs::SetInt(firstShowFile, kNeverShow);
}

void RateStar::ClosePopup() {
  if (closing_) return;
  closing_ = true;
  float length = 0.0f;
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
    // The state playing now, before the trigger takes the pop-up into its close.
    length = animator->GetCurrentAnimatorStateInfo(0).length;
    animator->SetTrigger(kCloseTrigger);
  } else {
    engine::Log::Warning("Rate pop-up has no animator; it closes at once");
  }
  // A NaN, infinite or negative length would break both delays below, so it counts as no
  // animation.
  if (!std::isfinite(length) || length < 0.0f) length = 0.0f;
  engine::Transform* parent = transform().parent();
  // With a length of 0.5, CloseEvent runs at 0.5 s and the object goes at 0.6 s, so the close is
  // reported while the pop-up still exists. The parent goes with it when there is one.
  engine::Destroy(parent ? &parent->gameObject() : &gameObject(), length + kDestroyAfterClose);
  Invoke("CloseEvent", length, [this] { CloseEvent(); });
}

void RateStar::CloseEvent() { Corvel::Instance().RatePopupWasClosed(); }

}  // namespace game::Corvel
