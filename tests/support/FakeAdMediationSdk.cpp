/*
 * Turns each SDK call into one line of text appended to calls_, so that a test can check both what
 * was asked and in what order. Calls that pass through Saw also replace the unit remembered for
 * their kind, and the Raise helpers address their events to that unit through UnitOf. The recorded
 * calls raise no event and leave readiness alone, so loading an ad does not make it ready until
 * the test says so.
 */
#include "tests/support/FakeAdMediationSdk.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace testing_support {

using engine::AdKind;

std::shared_ptr<FakeAdMediationSdk> FakeAdMediationSdk::Install() {
  auto sdk = std::make_shared<FakeAdMediationSdk>();
  engine::AdMediationSdk::Install(sdk);
  return sdk;
}

const char* FakeAdMediationSdk::KindName(AdKind kind) {
  switch (kind) {
    case AdKind::AppOpen: return "AppOpen";
    case AdKind::Interstitial: return "Interstitial";
    case AdKind::Rewarded: return "Rewarded";
    case AdKind::Banner: return "Banner";
  }
  return "?";
}

std::vector<std::string> FakeAdMediationSdk::Actions() const {
  std::vector<std::string> out;
  for (const std::string& line : calls_) {
    // rfind with position 0 can match only at the start, so this is a prefix test: "IsAdReady
    // Banner u1" gives 0 and is dropped, "LoadAd Banner u1" gives npos and stays.
    if (line.rfind("IsAdReady", 0) != 0) out.push_back(line);
  }
  return out;
}

// The prefix is plain text, not whole words: "ShowBanner unit-1" also picks up "ShowBanner
// unit-10", and an empty prefix returns every line.
std::vector<std::string> FakeAdMediationSdk::CallsStartingWith(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& line : calls_) {
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}

// Compares whole lines, so "LoadAd Banner" counts nothing when the recorded line goes on with a
// unit.
int FakeAdMediationSdk::CountOf(const std::string& line) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), line));
}

std::string FakeAdMediationSdk::UnitOf(AdKind kind) const {
  // A lookup with [] would not compile in this const method, and it would add an empty unit for a
  // kind not yet seen.
  const auto it = units_.find(kind);
  return it == units_.end() ? std::string() : it->second;
}

void FakeAdMediationSdk::SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) {
  Record(fmt::format("SetTestDeviceAdvertisingIds {}", fmt::join(ids, ",")));
}

void FakeAdMediationSdk::SetSdkKey(const std::string& key) { Record("SetSdkKey " + key); }
void FakeAdMediationSdk::InitializeSdk() { Record("InitializeSdk"); }
void FakeAdMediationSdk::ShowMediationDebugger() { Record("ShowMediationDebugger"); }

void FakeAdMediationSdk::LoadAd(AdKind kind, const std::string& unit) {
  Saw(kind, unit);
  Record(fmt::format("LoadAd {} {}", KindName(kind), unit));
}

// Skips Saw, so polling one unit does not redirect later events to it. The answer depends on the
// kind alone, and a kind the test never set is not ready.
bool FakeAdMediationSdk::IsAdReady(AdKind kind, const std::string& unit) {
  Record(fmt::format("IsAdReady {} {}", KindName(kind), unit));
  const auto it = ready_.find(kind);
  return it != ready_.end() && it->second;
}

void FakeAdMediationSdk::ShowAd(AdKind kind, const std::string& unit) {
  Saw(kind, unit);
  Record(fmt::format("ShowAd {} {}", KindName(kind), unit));
}

void FakeAdMediationSdk::CreateBanner(const std::string& unit, engine::BannerPosition position) {
  // Banner calls carry no kind of their own, so their unit is filed under Banner for the events
  // raised later.
  Saw(AdKind::Banner, unit);
  Record(fmt::format("CreateBanner {} {}", unit,
                     position == engine::BannerPosition::TopCenter ? "TopCenter" : "BottomCenter"));
}

void FakeAdMediationSdk::SetBannerWidth(const std::string& unit, float width) {
  Record(fmt::format("SetBannerWidth {} {}", unit, width));
}

void FakeAdMediationSdk::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                                 const std::string& value) {
  Record(fmt::format("SetBannerExtraParameter {} {}={}", unit, key, value));
}

void FakeAdMediationSdk::SetBannerBackgroundColor(const std::string& unit, float r, float g,
                                                  float b, float a) {
  Record(fmt::format("SetBannerBackgroundColor {} {} {} {} {}", unit, r, g, b, a));
}

void FakeAdMediationSdk::ShowBanner(const std::string& unit) {
  Saw(AdKind::Banner, unit);
  Record("ShowBanner " + unit);
}

void FakeAdMediationSdk::HideBanner(const std::string& unit) {
  Saw(AdKind::Banner, unit);
  Record("HideBanner " + unit);
}

}  // namespace testing_support
