#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/level/GameManager.h"
#include "game/level/guidance/Checkpointer.h"
#include "game/level/guidance/Gates.h"
#include "game/level/parking/MainParker.h"
#include "game/level/rules/BlinkerReward.h"
#include "game/level/rules/DoubleLine.h"
#include "game/level/rules/OneWay.h"
#include "game/level/rules/SpeedLimits.h"
#include "game/level/rules/StopSigns.h"
#include "game/level/rules/TrafficDetector.h"
#include "game/level/rules/TrainTrigger.h"
#include "game/state/ChapterConfig.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// How an intro names what a spot asks of the player, by the spot's judge.
const char* PhraseFor(const MainParker& spot) {
  if (spot._checkpoint) return "through";
  if (spot.CheckDirection) return "back into";
  if (spot.checkDirection2) return "stop";
  return "park in";
}

// Things the game has none of; an intro that names one sends the player looking for it.
const char* const kMissing[] = {"bridge",   "tram",    "ferry", "roundabout",
                                "motorway", "cyclist", "hotel", "airport"};

class IntroTextsTest : public ::testing::Test {
 protected:
  IntroTextsTest() { content::RegisterAll(); }
  testing_support::TestWorld tw;
};

// Each shipped level's intro, read against the level as built: one phrase per spot, in the
// order the spots are served, and nothing the level does not hold.
TEST_F(IntroTextsTest, EachShippedLevelsIntroNamesItsSpotsInOrder) {
  int shipped = 0;
  for (const auto& chapter : ChapterConfig::LoadAll()) {
    for (int level = 1; level <= static_cast<int>(chapter->IntroSettings.size()); ++level) {
      const std::string scene = chapter->name + "_Level_" + std::to_string(level);
      if (!engine::SceneManager::Exists(scene)) continue;
      SCOPED_TRACE(scene);
      ++shipped;
      engine::SceneManager::LoadScene(scene);
      tw.Step(1);
      auto* gm = engine::FindObjectOfType<GameManager>();
      ASSERT_NE(gm, nullptr);
      ASSERT_FALSE(gm->allParkings.empty());
      const std::string text = Lower(chapter->GetIntroTexts(level));
      size_t at = 0;
      for (size_t i = 0; i < gm->allParkings.size(); ++i) {
        ASSERT_TRUE(gm->allParkings[i]);
        const char* phrase = PhraseFor(*gm->allParkings[i]);
        const size_t found = text.find(phrase, at);
        EXPECT_NE(found, std::string::npos)
            << "spot " << i + 1 << " asks '" << phrase << "' after position " << at << " of \""
            << text << "\"";
        if (found != std::string::npos) at = found + 1;
      }
      // A reverse-only bay is painted yellow; the intro says which bay to back into.
      const bool reverses =
          std::any_of(gm->allParkings.begin(), gm->allParkings.end(),
                      [](const engine::Ref<MainParker>& s) { return s && s->CheckDirection; });
      EXPECT_EQ(text.find("yellow") != std::string::npos, reverses) << text;
    }
  }
  EXPECT_GE(shipped, 3) << "the first chapter's levels are scenes";
}

template <typename Judge>
bool Holds() {
  return engine::FindObjectOfType<Judge>(/*includeInactive=*/true) != nullptr;
}

// A stop sign's or a yield sign's judging zone (a sign's stopper is neither).
template <bool kYield>
bool HoldsSign() {
  for (const StopSign* s : engine::FindObjectsOfType<StopSign>(/*includeInactive=*/true)) {
    if (!s->isStopper && s->isYieldStopSign == kYield) return true;
  }
  return false;
}

// The road rules a shipped level judges and the guides it holds, each named in its intro
// exactly when it is there.
TEST_F(IntroTextsTest, EachShippedLevelsIntroNamesTheRulesItJudges) {
  struct Rule {
    const char* phrase;
    bool (*holds)();
  };
  const Rule rules[] = {{"stop sign", &HoldsSign<false>},
                        {"yield sign", &HoldsSign<true>},
                        {"keep under", &Holds<SpeedLimits>},
                        {"red light", &Holds<TrafficDetector>},
                        {"railway crossing", &Holds<Train_Trigger>},
                        {"one-way", &Holds<OneWay>},
                        {"indicate", &Holds<BlinkerReward>},
                        {"double line", &Holds<DoubleLine>},
                        {"green arrow", &Holds<Checkpointer>},
                        {"gate", &Holds<Gateentry>}};
  for (const auto& chapter : ChapterConfig::LoadAll()) {
    for (int level = 1; level <= static_cast<int>(chapter->IntroSettings.size()); ++level) {
      const std::string scene = chapter->name + "_Level_" + std::to_string(level);
      if (!engine::SceneManager::Exists(scene)) continue;
      SCOPED_TRACE(scene);
      engine::SceneManager::LoadScene(scene);
      tw.Step(1);
      const std::string text = Lower(chapter->GetIntroTexts(level));
      for (const Rule& rule : rules) {
        EXPECT_EQ(text.find(rule.phrase) != std::string::npos, rule.holds())
            << "\"" << rule.phrase << "\" in \"" << text << "\"";
      }
    }
  }
}

// Every intro, shipped or not, names nothing the game lacks.
TEST_F(IntroTextsTest, NoIntroNamesWhatTheGameLacks) {
  for (const auto& chapter : ChapterConfig::LoadAll()) {
    for (size_t i = 0; i < chapter->IntroSettings.size(); ++i) {
      const std::string text = Lower(chapter->IntroSettings[i].IntroText);
      for (const char* word : kMissing) {
        EXPECT_EQ(text.find(word), std::string::npos)
            << chapter->name << " level " << i + 1 << ": \"" << text << "\" names " << word;
      }
    }
  }
}

}  // namespace
}  // namespace game
