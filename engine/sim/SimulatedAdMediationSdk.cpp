/*
 * Plays the part of an ad SDK inside the engine: loads are timers, and ads and banners are
 * ordinary UI objects on canvases of their own. A full-screen ad goes from LoadAd through ShowAd,
 * which holds the game, to a countdown driven by Tick, and ends in Close, which releases the hold
 * and sends the closing events. Banners keep their settings and flags in a map entry, and
 * RefreshBanner makes the objects on screen match that entry. Results reach the game as events,
 * mostly by way of the timers.
 */
#include "engine/sim/SimulatedAdMediationSdk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

const char* KindName(AdKind kind) {
  switch (kind) {
    case AdKind::AppOpen: return "App-open ad";
    case AdKind::Interstitial: return "Interstitial ad";
    case AdKind::Rewarded: return "Rewarded ad";
    case AdKind::Banner: break;
  }
  return "Banner ad";
}

// The banner ad's own picture: light grey, whatever the banner's background.
constexpr Color kCreativeColor{0.85f, 0.85f, 0.85f, 1.0f};

// Anchor and pivot are the same point, so the position is the inset from that corner or edge. The
// close button at (1, 1), offset (-30, -30) and 110 wide, spans 140 to 30 units from the right
// edge. The object must already have a RectTransform.
RectTransform* Place(GameObject* go, Vec2 anchor, Vec2 position, Vec2 size) {
  auto* rt = go->GetComponent<RectTransform>();
  rt->anchors(anchor);
  rt->pivot(anchor);
  rt->anchoredPosition(position);
  rt->sizeDelta(size);
  return rt;
}

// Anchors at opposite corners with zero offsets make the object follow its parent's size.
void Stretch(GameObject* go) {
  auto* rt = go->GetComponent<RectTransform>();
  rt->anchorMin({0.0f, 0.0f});
  rt->anchorMax({1.0f, 1.0f});
  rt->offsetMin({0.0f, 0.0f});
  rt->offsetMax({0.0f, 0.0f});
}

Text* AddText(GameObject* go, std::string text, int size, TextAnchor alignment) {
  auto* t = go->AddComponent<Text>();
  t->text(std::move(text));
  t->fontSize(size);
  t->alignment(alignment);
  t->color(Color::White());
  // Text takes no touches itself, so a label does not get in the way of the button beneath it.
  t->raycastTarget(false);
  return t;
}

// A button with a label, placed in a corner of the overlay.
GameObject* AddButton(Transform* parent, const std::string& name, const std::string& label,
                      Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject* go = CreateUiObject(name, parent);
  Place(go, anchor, position, size);
  auto* image = go->AddComponent<Image>();
  image->color({0.85f, 0.85f, 0.85f, 1.0f});
  go->AddComponent<Button>();
  GameObject* text = CreateUiObject(name + "Label", &go->transform());
  Stretch(text);
  AddText(text, label, 36, TextAnchor::MiddleCenter)->color(Color::Black());
  return go;
}

// NaN and both infinities become 0; clamping alone would let NaN through.
float Unit01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

SimulatedAdMediationSdk::SimulatedAdMediationSdk() {
  timers_.OnTick([this](double elapsed) { Tick(elapsed); });
}

SimulatedAdMediationSdk::~SimulatedAdMediationSdk() {
  // An SDK replaced while its ad shows must not leave the game held.
  if (shown_) ReleaseHold(*shown_);
  if (!World::Exists()) return;
  if (shown_ && shown_->overlay) Destroy(shown_->overlay.get());
  for (auto& [unit, banner] : banners_) {
    if (banner.strip) Destroy(banner.strip.get());
  }
}

void SimulatedAdMediationSdk::SetTestDeviceAdvertisingIds(const std::vector<std::string>&) {}

void SimulatedAdMediationSdk::SetSdkKey(const std::string& key) {
  if (key.empty()) Log::Warning("SimulatedAdMediationSdk: empty SDK key");
}

void SimulatedAdMediationSdk::InitializeSdk() {
  // The two flags cover the wait and the time after it, so onSdkInitialized fires once per
  // instance however often this is called.
  if (starting_ || initialized_) {
    Log::Info("SimulatedAdMediationSdk: already started; InitializeSdk ignored");
    return;
  }
  starting_ = true;
  timers_.After(kStartSeconds, [this] {
    starting_ = false;
    initialized_ = true;
    Log::Info("SimulatedAdMediationSdk: started (simulated ads, no network)");
    onSdkInitialized.Invoke();
  });
}

void SimulatedAdMediationSdk::ShowMediationDebugger() {
  Log::Info("SimulatedAdMediationSdk: the simulation has no mediation debugger");
}

void SimulatedAdMediationSdk::LoadAd(AdKind kind, const std::string& unit) {
  if (kind == AdKind::Banner) {
    Log::Warning("SimulatedAdMediationSdk: LoadAd for a banner; CreateBanner loads banners");
    return;
  }
  AdEvents& events = Events(kind);
  if (unit.empty()) {
    Log::Warning("SimulatedAdMediationSdk: LoadAd with an empty ad unit");
    // The failure goes through the timers, not from inside the call, so the caller is not
    // re-entered while it is still asking. The event set is captured by reference and must outlive
    // the timer.
    timers_.After(0.0, [&events] {
      events.loadFailed.Invoke("", AdError{kErrorInvalidUnit, "InvalidAdUnitId"});
    });
    return;
  }
  // An entry in loading_ has three states: absent means not requested, false means loading and
  // true means ready to show.
  const auto key = std::make_pair(kind, unit);
  auto it = loading_.find(key);
  if (it != loading_.end()) {
    // Loaded already: it says so again; loading: the load under way answers.
    if (it->second) timers_.After(0.0, [&events, unit] { events.loaded.Invoke(unit); });
    return;
  }
  // The entry exists before the timer is set, so a second request during the wait finds it and
  // starts no second load.
  loading_[key] = false;
  timers_.After(kLoadSeconds, [this, key, &events] {
    auto found = loading_.find(key);
    if (found == loading_.end()) return;
    found->second = true;
    events.loaded.Invoke(key.second);
  });
}

bool SimulatedAdMediationSdk::IsAdReady(AdKind kind, const std::string& unit) {
  timers_.EnsureAttached();
  auto it = loading_.find({kind, unit});
  return it != loading_.end() && it->second;
}

// The ad's record can outlast its overlay until the next Tick notices, and in that gap this is
// already false.
bool SimulatedAdMediationSdk::showing() const { return shown_ && shown_->overlay; }

void SimulatedAdMediationSdk::ShowAd(AdKind kind, const std::string& unit) {
  if (kind == AdKind::Banner) {
    Log::Warning("SimulatedAdMediationSdk: ShowAd for a banner; ShowBanner shows banners");
    return;
  }
  AdEvents& events = Events(kind);
  // Reports a refusal as a log line and a displayFailed event. The name is captured as a bare
  // pointer, so it must be a string literal or live as long.
  const auto fail = [&](int code, const char* name) {
    Log::Warning("SimulatedAdMediationSdk: cannot show the {}: {}", KindName(kind), name);
    timers_.After(0.0, [&events, unit, code, name] {
      events.displayFailed.Invoke(unit, AdError{code, name});
    });
  };
  // Without a world there is nowhere to build the overlay, so the call ends here with no event and
  // the loaded ad is kept for a later try.
  if (!World::Exists()) {
    Log::Warning("SimulatedAdMediationSdk: ShowAd with no world running; ignored");
    return;
  }
  if (showing()) return fail(kErrorAlreadyShowing, "AdAlreadyShowing");
  auto it = loading_.find({kind, unit});
  if (it == loading_.end() || !it->second) return fail(kErrorNotReady, "AdNotReady");
  loading_.erase(it);  // an ad shows once; the next one is loaded anew

  // shown_ must be set before BuildOverlay, as UpdateCountdown reads it rather than a parameter.
  shown_ = std::make_unique<Shown>();
  shown_->kind = kind;
  shown_->unit = unit;
  shown_->left = kind == AdKind::Rewarded ? kRewardedAdSeconds : kShortAdSeconds;
  BuildOverlay(*shown_);
  World::Current().HoldGame();
  // Remembers which clock was running when the hold was taken, so that ReleaseHold can tell this
  // world from a later one.
  shown_->holdClock = SimulationClock::current().id();
  timers_.After(0.0, [&events, unit] { events.displayed.Invoke(unit); });
}

// Builds the ad's whole canvas and leaves the handles in `shown` for Tick and Close. It survives
// scene changes, so a scene load during the ad does not remove it.
void SimulatedAdMediationSdk::BuildOverlay(Shown& shown) {
  GameObject* root = GameObject::Create("AdOverlay");
  DontDestroyOnLoad(root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder(kOverlaySortingOrder);
  canvas->referenceResolution({1280.0f, 720.0f});
  canvas->matchWidthOrHeight(0.5f);

  // The backdrop covers the screen, so no touch reaches the game under the ad.
  GameObject* backdrop = CreateUiObject("AdBackdrop", &root->transform());
  Stretch(backdrop);
  backdrop->AddComponent<Image>()->color({0.05f, 0.07f, 0.12f, 1.0f});

  GameObject* title = CreateUiObject("AdTitle", &root->transform());
  Place(title, {0.5f, 1.0f}, {0.0f, -120.0f}, {1000.0f, 100.0f});
  AddText(title, KindName(shown.kind), 64, TextAnchor::MiddleCenter);

  GameObject* countdown = CreateUiObject("AdCountdown", &root->transform());
  Place(countdown, {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 200.0f});
  shown.countdown = AddText(countdown, "", 140, TextAnchor::MiddleCenter);

  GameObject* close = AddButton(&root->transform(), "AdCloseButton", "X", {1.0f, 1.0f},
                                {-30.0f, -30.0f}, {110.0f, 110.0f});
  close->GetComponent<Button>()->onClick().Subscribe([this] { Close(false); });
  // There is no way to close the ad until Tick finds the countdown over. A rewarded ad offers Skip
  // meanwhile, and Tick then swaps the two buttons.
  close->SetActive(false);
  shown.closeButton = close;

  if (shown.kind == AdKind::Rewarded) {
    GameObject* skip = AddButton(&root->transform(), "AdSkipButton", "Skip", {1.0f, 0.0f},
                                 {-30.0f, 30.0f}, {220.0f, 90.0f});
    skip->GetComponent<Button>()->onClick().Subscribe([this] { Close(true); });
    shown.skipButton = skip;
  }
  shown.overlay = root;
  UpdateCountdown();
}

void SimulatedAdMediationSdk::UpdateCountdown() {
  if (!shown_ || !shown_->countdown) return;
  // Rounds up so that a part of a second still counts: 4.2 left shows 5. The small subtraction
  // absorbs rounding error, so 2.0000000004 shows 2 and not 3.
  const int seconds = static_cast<int>(std::ceil(std::max(0.0, shown_->left) - 1e-9));
  shown_->countdown->text(shown_->watched ? std::string() : std::to_string(seconds));
}

void SimulatedAdMediationSdk::Close(bool skipped) {
  if (!shown_) return;
  // The record is moved out first, so a handler that runs below sees no ad showing and may start
  // the next one, and a second Close finds nothing to do.
  std::unique_ptr<Shown> shown = std::move(shown_);
  if (shown->overlay) Destroy(shown->overlay.get());
  // The hold is released before any event goes out, so handlers run with this ad's hold already
  // gone.
  ReleaseHold(*shown);
  if (skipped)
    Log::Info("SimulatedAdMediationSdk: {} skipped before its end", KindName(shown->kind));
  // The reward comes before `hidden`, so a game that acts on the closing already knows whether it
  // was earned. Skipping early leaves `watched` false and pays nothing.
  if (shown->kind == AdKind::Rewarded && shown->watched) {
    onRewardedAdReceivedReward.Invoke(shown->unit, kRewardLabel, kRewardAmount);
  }
  Events(shown->kind).hidden.Invoke(shown->unit);
}

void SimulatedAdMediationSdk::ReleaseHold(const Shown& shown) {
  // A world that ended took its hold with it; the one running now was never held by this ad.
  if (World::Exists() && SimulationClock::current().id() == shown.holdClock) {
    World::Current().ReleaseGame();
  }
}

// Advances the ad on screen, then repairs banners. Both work by comparing flags with the objects
// that still exist, so no notice of a destroyed object is needed.
void SimulatedAdMediationSdk::Tick(double elapsed) {
  if (shown_) {
    if (!shown_->overlay) {
      // Its world ended, or something removed the overlay: the ad is over, unwatched.
      Log::Warning("SimulatedAdMediationSdk: the ad's overlay is gone; closing the ad");
      // Cleared even if the countdown had finished, because Close would otherwise pay the reward.
      shown_->watched = false;
      Close(false);
    } else if (!shown_->watched) {
      shown_->left -= elapsed;
      // The same tolerance as in UpdateCountdown: the ad counts as watched at the point where the
      // display would reach 0.
      if (shown_->left <= 1e-9) {
        shown_->watched = true;
        if (shown_->closeButton) shown_->closeButton->SetActive(true);
        if (shown_->skipButton) shown_->skipButton->SetActive(false);
      }
      UpdateCountdown();
    }
  }
  // A banner meant to be visible whose strip has vanished, for instance with its world, is built
  // again from its entry.
  for (auto& [unit, banner] : banners_) {
    if (banner.shown && !banner.strip) RefreshBanner(banner);
  }
}

SimulatedAdMediationSdk::Banner* SimulatedAdMediationSdk::Settings(const std::string& unit,
                                                                   const char* call) {
  // Settings may come before the banner is created, as the kit sets them up.
  if (unit.empty()) {
    Log::Warning("SimulatedAdMediationSdk: {} with an empty ad unit; ignored", call);
    return nullptr;
  }
  // Creates the entry on first use. FindBanner goes on ignoring it until CreateBanner marks it
  // created, and CreateBanner keeps the width and colour set before.
  return &banners_[unit];
}

// Finding an entry is not enough, since Settings makes entries for banners that were never
// created.
SimulatedAdMediationSdk::Banner* SimulatedAdMediationSdk::FindBanner(const std::string& unit,
                                                                     const char* call) {
  auto it = banners_.find(unit);
  if (it == banners_.end() || !it->second.created) {
    // The wrapper shows and hides its banner unit whether or not banners are created at all.
    Log::Debug("SimulatedAdMediationSdk: {} for a banner never created; ignored", call);
    return nullptr;
  }
  return &it->second;
}

void SimulatedAdMediationSdk::CreateBanner(const std::string& unit, BannerPosition position) {
  AdEvents& events = Events(AdKind::Banner);
  if (unit.empty()) {
    Log::Warning("SimulatedAdMediationSdk: CreateBanner with an empty ad unit");
    timers_.After(0.0, [&events] {
      events.loadFailed.Invoke("", AdError{kErrorInvalidUnit, "InvalidAdUnitId"});
    });
    return;
  }
  Banner& banner = banners_[unit];
  // Calling this again for the same unit only moves the banner; it starts no second load and sends
  // no second `loaded`.
  const bool existed = banner.created;
  banner.created = true;
  banner.position = position;
  RefreshBanner(banner);
  if (existed) return;
  timers_.After(kLoadSeconds, [this, unit, &events] {
    // Looks the banner up again by unit when the timer fires instead of holding a reference across
    // the wait.
    auto it = banners_.find(unit);
    if (it == banners_.end()) return;
    it->second.loaded = true;
    RefreshBanner(it->second);
    events.loaded.Invoke(unit);
  });
}

void SimulatedAdMediationSdk::SetBannerWidth(const std::string& unit, float width) {
  Banner* banner = Settings(unit, "SetBannerWidth");
  if (!banner) return;
  // The finiteness test is needed because NaN would pass the comparison with 0.
  if (!std::isfinite(width) || width <= 0.0f) {
    Log::Warning("SimulatedAdMediationSdk: banner width {} is not a width; kept {}", width,
                 banner->width);
    return;
  }
  banner->width = width;
  RefreshBanner(*banner);
}

void SimulatedAdMediationSdk::SetBannerExtraParameter(const std::string& unit, const std::string&,
                                                      const std::string&) {
  // The parameter's key and value have no effect; the call gives only the empty-unit warning and
  // the entry.
  Settings(unit, "SetBannerExtraParameter");
}

void SimulatedAdMediationSdk::SetBannerBackgroundColor(const std::string& unit, float r, float g,
                                                       float b, float a) {
  Banner* banner = Settings(unit, "SetBannerBackgroundColor");
  if (!banner) return;
  banner->color = {Unit01(r), Unit01(g), Unit01(b), Unit01(a)};
  RefreshBanner(*banner);
}

void SimulatedAdMediationSdk::ShowBanner(const std::string& unit) {
  Banner* banner = FindBanner(unit, "ShowBanner");
  if (!banner) return;
  // The flag is kept even if nothing can be drawn yet: with no world running RefreshBanner returns
  // at once, and Tick builds the strip later.
  banner->shown = true;
  timers_.EnsureAttached();
  RefreshBanner(*banner);
}

void SimulatedAdMediationSdk::HideBanner(const std::string& unit) {
  Banner* banner = FindBanner(unit, "HideBanner");
  if (!banner) return;
  // Only the objects go. The entry stays created and loaded, so the next ShowBanner rebuilds the
  // strip at once with no new load.
  banner->shown = false;
  RefreshBanner(*banner);
}

// None for an unknown unit and also for a banner that is hidden or not yet built.
GameObject* SimulatedAdMediationSdk::BannerStrip(const std::string& unit) const {
  auto it = banners_.find(unit);
  return it == banners_.end() ? nullptr : it->second.strip.get();
}

// Brings the objects in line with the entry, creating, updating or destroying them as needed. It
// can be repeated freely, so each setter just changes a field and calls it.
void SimulatedAdMediationSdk::RefreshBanner(Banner& banner) {
  if (!World::Exists()) return;
  if (!banner.shown) {
    // The strip hangs under a canvas object of its own, so the root is destroyed; taking only the
    // strip would leave an empty canvas behind.
    if (banner.strip) Destroy(&banner.strip->transform().root().gameObject());
    banner.strip = nullptr;
    return;
  }
  if (!banner.strip) {
    GameObject* root = GameObject::Create("AdBanner");
    DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder(kBannerSortingOrder);
    // Banners are sized in density-independent pixels; touches pass through the strip.
    canvas->scaleFactor(Screen::dpi() / 160.0f);
    canvas->raycastEnabled(false);
    GameObject* strip = CreateUiObject("AdBannerStrip", &root->transform());
    strip->AddComponent<Image>();
    // The ad itself is opaque: the background colour only shows round it.
    GameObject* creative = CreateUiObject("AdBannerCreative", &strip->transform());
    creative->AddComponent<Image>()->color(kCreativeColor);
    // Stays hidden until the entry is loaded; the end of this method decides that on each refresh.
    creative->SetActive(false);
    banner.creative = creative;
    GameObject* label = CreateUiObject("AdBannerLabel", &strip->transform());
    Stretch(label);
    banner.label = AddText(label, "", 24, TextAnchor::MiddleCenter);
    banner.label->color(Color::Black());
    banner.strip = strip;
  }
  const bool top = banner.position == BannerPosition::TopCenter;
  // Sizes are in canvas units: at 320 dpi the scale factor is 2, so a width of 300 covers 600
  // pixels. The strip is centred against the top or bottom edge.
  Place(banner.strip.get(), {0.5f, top ? 1.0f : 0.0f}, {0.0f, 0.0f}, {banner.width, kBannerHeight});
  banner.strip->GetComponent<Image>()->color(banner.color);
  if (banner.creative) {
    // The ad never grows past kBannerWidth, so a wider strip shows its background on both sides,
    // while a narrower strip shrinks the ad with it.
    Place(banner.creative.get(), {0.5f, 0.5f}, {0.0f, 0.0f},
          {std::min(banner.width, kBannerWidth), kBannerHeight});
    banner.creative->SetActive(banner.loaded);
  }
  // A banner shown before its load ends is a plain strip in the background colour, without picture
  // or text.
  if (banner.label) banner.label->text(banner.loaded ? "Banner ad" : "");
}

}  // namespace engine
