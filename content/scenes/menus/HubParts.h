#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {
class ChapterSelect;
class LevelSelect;
}  // namespace game

// The parts of the hub "ChapterLevelSelect", each wired into the hub's components as it is
// made. Laid out on a 1280 x 720 canvas that scales with the screen; the bars stretch with its
// width.
namespace content::menus {

inline constexpr float kReferenceWidth = 1280.0f;
inline constexpr float kReferenceHeight = 720.0f;
// The top bar and the tab bar below it; the pages fill the rest.
inline constexpr float kTopBarHeight = 72.0f;
inline constexpr float kTabBarHeight = 64.0f;
inline constexpr float kPagesTop = kTopBarHeight + kTabBarHeight + 16.0f;
// A level button and the gaps of the five-by-two grid of a chapter page.
inline constexpr float kLevelWidth = 180.0f;
inline constexpr float kLevelHeight = 150.0f;
inline constexpr float kLevelColumnStep = 210.0f;
inline constexpr float kLevelRowStep = 170.0f;
// The grid's centre below the page's centre.
inline constexpr float kGridDrop = 20.0f;
// The tabs: one per chapter, then free drive.
inline constexpr float kTabWidth = 128.0f;
inline constexpr float kTabHeight = 52.0f;
inline constexpr float kTabGap = 8.0f;
inline constexpr const char* kTabTemplate = "Menus/ChapterTab";

struct HubWiring {
  engine::Ref<game::ChapterSelect> hub;
  engine::Ref<game::LevelSelect> levels;
};

// The nine pages under `row`: Chapter1 to Chapter8, then free drive.
void BuildPages(engine::Transform* row, const HubWiring& wiring);
// The chapter-unlock pop-up, the update pop-up, the free-coins pop-up and the offline pop-up.
void BuildPopups(engine::Transform* canvas, const HubWiring& wiring);
// A chapter tab, as the tab bar makes eight of them.
void RegisterTabTemplate();

}  // namespace content::menus
