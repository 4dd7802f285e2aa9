// The hub's pages: eight chapter pages of ten level buttons under a lock overlay, then the
// free-drive page with its tile.

#include <string>

#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/HubParts.h"
#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/hub/AnimatedLevels.h"
#include "game/menus/hub/ChapterLockedTrigger.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/hub/FreeDriveLevel.h"
#include "game/menus/hub/LevelSelect.h"
#include "game/menus/hub/LevelStatus.h"
#include "game/state/ChapterConfig.h"
#include "game/state/VornGameConstants.h"

namespace content::menus {

using hud::Label;
using hud::Node;
using hud::Picture;
using hud::TapButton;

namespace {

using V = game::VornGameConstants;

// The page's title and the chapter's line under it.
void Heading(engine::Transform* page, const std::string& title, const std::string& line) {
  // Positions are centres measured from the page's top edge, so the 40-unit title covers 10 to 50
  // and the smaller line under it covers 51 to 77. Changing one height means moving the other.
  Label("Title", page, {{0.5f, 1}, {0, -30}, {900, 40}}, title, 28);
  engine::Text* sub = Label("Line", page, {{0.5f, 1}, {0, -64}, {900, 26}}, line, 17);
  sub->color(engine::Color(0.75f, 0.8f, 0.9f));
}

// `index` counts from 0 within the chapter, while the object name and the number shown count from
// 1. The button is made without a tap handler here; it gets a LevelStatus instead.
void LevelButton(engine::Transform* grid, int index) {
  const int column = index % 5, row = index / 5;
  // Subtracting 2 centres the five columns, so x runs from -420 to 420, and the two rows lie half
  // a step above and below the middle. Index 7 is column 2, row 1, which gives (0, 85 - 170) = (0,
  // -85) and the caption "8".
  const engine::Vec2 at((static_cast<float>(column) - 2.0f) * kLevelColumnStep,
                        kLevelRowStep * 0.5f - static_cast<float>(row) * kLevelRowStep);
  // The scene's picture is the locked look; an open level takes `enableSprite`.
  engine::Button* button = TapButton("Level" + std::to_string(index + 1), grid,
                                     {{0.5f, 0.5f}, at, {kLevelWidth, kLevelHeight}},
                                     MenuSprite("levelLocked"), "", nullptr);
  engine::Transform* t = &button->transform();
  Label("LevelNum", t, {{0.5f, 0.5f}, {0, 4}, {kLevelWidth, 70}}, std::to_string(index + 1), 52);
  Picture("LockIcon", t, {{1, 1}, {-26, -26}, {36, 36}}, MenuSprite("lock"));
  // The badge has no sprite yet and starts hidden, as does the tick, so a fresh button shows only
  // its number and the lock.
  Picture("RewardBadge", t, {{0, 0}, {30, 30}, {44, 44}}, nullptr)->gameObject().SetActive(false);
  Picture("Tick", t, {{1, 0}, {-28, 28}, {36, 36}}, MenuSprite("tick"))
      ->gameObject()
      .SetActive(false);
  // Only the open look and the two number colours are handed over. The locked look needs no field
  // because the button already wears it.
  auto* status = button->gameObject().AddComponent<game::LevelStatus>();
  status->enableSprite = MenuSprite("levelOpen");
  status->levelNumEnableColor = kInk;
  status->levelNumDisableColor = engine::Color(0.62f, 0.64f, 0.7f);
}

// Covers what a locked page offers; a tap shows how to unlock it.
void LockOverlay(engine::Transform* page, const hud::Place& at, bool freeDrive,
                 const std::string& line) {
  // The overlay is made after the content it covers, as a later child of the same page, which
  // places it on top. The picture and the button share one object, so the whole dimmed area is the
  // tap target.
  engine::GameObject* go = Node("LockedTrigger", page, at);
  go->AddComponent<engine::Image>()->color(engine::Color(0.02f, 0.03f, 0.06f, 0.86f));
  auto* button = go->AddComponent<engine::Button>();
  engine::Transform* t = &go->transform();
  Picture("LockIcon", t, {{0.5f, 0.5f}, {0, 56}, {72, 72}}, MenuSprite("lock"));
  Label("Locked", t, {{0.5f, 0.5f}, {0, -10}, {600, 44}}, "LOCKED", 34);
  // The hint keeps 20 units free on each side: 1030 wide on a chapter's 1070-unit overlay, 520 on
  // the free-drive one of 560.
  Label("Hint", t, {{0.5f, 0.5f}, {0, -52}, {at.size.x - 40, 30}}, line, 18);
  auto* trigger = go->AddComponent<game::ChapterLockedTrigger>();
  trigger->myButton = button;
  trigger->isFreeDrive = freeDrive;
}

// `chapter` counts from 0 and is used as it is for the name and the config, but plus one in the
// texts: 0 gives "Chapter1Page" and "Chapter 1: ...".
void ChapterPage(engine::Transform* row, int chapter) {
  engine::GameObject* page = Node("Chapter" + std::to_string(chapter + 1) + "Page", row, {});
  engine::Transform* t = &page->transform();
  // The cast relies on the chapters' GameMode values running from 0 in page order. A config that
  // fails to load leaves the intro line empty, and the page is still built.
  const auto config = game::ChapterConfig::Load(static_cast<game::GameMode>(chapter));
  Heading(t, "Chapter " + std::to_string(chapter + 1) + ": " + V::GetChapterName(chapter),
          config ? config->ChapterIntroText : "");
  engine::GameObject* levels =
      Node("Levels", t, {{0.5f, 0.5f}, {0, -kGridDrop}, {5 * kLevelColumnStep, 2 * kLevelRowStep}});
  // The grid has room for ten buttons. An index of 10 would fall in a third row at y = 85 - 340 =
  // -255, below the 340-unit area and its overlay.
  for (int i = 0; i < V::NUM_LEVELS_PER_CHAPTERS; ++i) LevelButton(&levels->transform(), i);
  // Made last, so that it finds the buttons.
  levels->AddComponent<game::AnimatedLevels>();
  // The same centre as the grid with 20 more units each way, so the dimmed area reaches 10 units
  // past the grid on every side. It hangs under the page, not under "Levels", and so is not among
  // the level buttons.
  LockOverlay(t,
              {{0.5f, 0.5f}, {0, -kGridDrop}, {5 * kLevelColumnStep + 20, 2 * kLevelRowStep + 20}},
              false, "Tap to see how to unlock this chapter");
}

// The tile carries a picture on the left and two alternative panels on the right, locked and
// unlocked. FreeDriveLevel receives both panels, the texts and the buttons through its fields.
void FreeDrivePage(engine::Transform* row, const HubWiring& w) {
  engine::GameObject* page = Node("FreeDrivePage", row, {});
  engine::Transform* t = &page->transform();
  const auto config = game::ChapterConfig::Load(game::GameMode::FREE_DRIVE);
  Heading(t, "Free Drive", config ? config->ChapterIntroText : "");

  engine::GameObject* tileGo =
      Node("FreeDriveTile", t, {{0.5f, 0.5f}, {0, -kGridDrop}, {1080, 340}});
  engine::Transform* tile = &tileGo->transform();
  // Kept in a variable because the overlay at the end must cover exactly this area. The overlay
  // belongs to the page, not the tile, so the tile's own drop of 20 is added there: (-250, 0)
  // becomes (-250, -20).
  const hud::Place picture{{0.5f, 0.5f}, {-250, 0}, {560, 320}};
  engine::Button* open = TapButton("Picture", tile, picture, MenuSprite("freeDriveDay"), "",
                                   On(w.hub.get(), &game::ChapterSelect::OpenFreeDrive));
  Label("Caption", &open->transform(), {{0.5f, 1}, {0, -40}, {520, 50}}, "OPEN WORLD", 34);

  // Added before the panels are made, since their buttons bind to its methods.
  auto* fd = tileGo->AddComponent<game::FreeDriveLevel>();
  fd->freeDriveChapterImage = open->gameObject().GetComponent<engine::Image>();
  fd->freeDriveChapterSprites = {MenuSprite("freeDriveDay"), MenuSprite("freeDriveDusk"),
                                 MenuSprite("freeDriveNight")};

  // This panel and "Unlocked" below have the same place and size. Centred at 290 and 460 wide,
  // they start at x = 60, which leaves 30 units after the picture's right edge at 30.
  engine::GameObject* locked = Node("Locked", tile, {{0.5f, 0.5f}, {290, 0}, {460, 320}});
  engine::Transform* l = &locked->transform();
  Label("Title", l, {{0.5f, 1}, {0, -30}, {440, 40}}, "FREE DRIVE IS LOCKED", 24);
  engine::Button* unlock =
      TapButton("UnlockButton", l, {{0.5f, 0.5f}, {0, 20}, {400, 64}}, MenuSprite("buttonAccent"),
                "", On(fd, &game::FreeDriveLevel::UnlockChapter));
  fd->unlockChapterBtn = &unlock->gameObject();
  fd->unlockCoins = Label("Text", &unlock->transform(), {{0.5f, 0.5f}, {0, 0}, {400, 64}}, "", 18);
  // Lies exactly on the unlock button, as its alternative; the component holds both objects and
  // can switch between them.
  engine::Button* buy =
      TapButton("BuyCoinsButton", l, {{0.5f, 0.5f}, {0, 20}, {400, 64}}, MenuSprite("buttonAccent"),
                "BUY COINS", On(fd, &game::FreeDriveLevel::BuyCoins));
  fd->buyCoinsBtn = &buy->gameObject();
  engine::Button* video =
      TapButton("VideoButton", l, {{0.5f, 0.5f}, {0, -70}, {400, 64}}, MenuSprite("button"), "",
                On(fd, &game::FreeDriveLevel::WatchVideoForFDUnlock));
  fd->unlockVideoCount =
      Label("Text", &video->transform(), {{0.5f, 0.5f}, {0, 0}, {400, 64}}, "", 18);
  fd->lockedFreeDrive = locked;

  engine::GameObject* unlocked = Node("Unlocked", tile, {{0.5f, 0.5f}, {290, 0}, {460, 320}});
  engine::Transform* u = &unlocked->transform();
  Label("Title", u, {{0.5f, 1}, {0, -30}, {440, 40}}, "FREE DRIVE", 24);
  TapButton("DriveNowButton", u, {{0.5f, 0.5f}, {0, 0}, {400, 72}}, MenuSprite("buttonAccent"),
            "DRIVE NOW", On(fd, &game::FreeDriveLevel::DriveNow));
  fd->unlockedFreeDrive = unlocked;

  // Over the picture only; the tile's own buttons stay in reach.
  LockOverlay(t, {{0.5f, 0.5f}, picture.pos + engine::Vec2(0, -kGridDrop), picture.size}, true,
              "Tap to see how to unlock free drive");
}

}  // namespace

// The order of creation is the order of the pages in the row, chapters first and free drive last,
// matching the tabs. `w.hub` must be set already, because the free-drive picture binds to it.
void BuildPages(engine::Transform* row, const HubWiring& w) {
  for (int chapter = 0; chapter < V::NUM_CHAPTERS; ++chapter) ChapterPage(row, chapter);
  FreeDrivePage(row, w);
}

}  // namespace content::menus
