/*
 * Builds the level-selection screen as one tree of objects under a single canvas each time its
 * scene is loaded. The hub's two main components go on the canvas root first, because the bars,
 * pages and pop-ups made after them bind buttons to them or store objects in their fields through
 * a shared HubWiring. Objects made later lie above earlier ones, so the order runs from background
 * to bars, pages, pop-ups and profile panel. Links between parts that are built separately, such
 * as tabs to pages, are made once both ends exist. The tab template has to be registered before
 * the screen is built, since the tab bar loads it by name.
 */
#include "content/scenes/menus/HubScene.h"

#include "content/audio/Sounds.h"
#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/HubParts.h"
#include "content/scenes/menus/LoadingScene.h"
#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "content/scenes/menus/RewardsScene.h"
#include "content/scenes/menus/StoreWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/garage/GarageButton.h"
#include "game/menus/hub/BGChapterSelect.h"
#include "game/menus/hub/ButtonVisibility.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/hub/ContentAdder.h"
#include "game/menus/hub/ContentScroll2.h"
#include "game/menus/hub/LevelSelect.h"
#include "game/menus/hub/PaginationManager.h"
#include "game/menus/widgets/dpi.h"

namespace content {

namespace menus {

using hud::Label;
using hud::Node;
using hud::Picture;
using hud::Stretch;
using hud::TapButton;

namespace {

// An object stretched across its parent's width at a distance from its top.
engine::GameObject* TopStrip(const std::string& name, engine::Transform* parent, float top,
                             float height, float margin) {
  // The anchors span the parent's full width at its top edge, so the strip follows the canvas as
  // it widens.
  engine::GameObject* go = engine::CreateUiObject(name, parent);
  auto* rt = go->GetComponent<engine::RectTransform>();
  rt->anchorMin({0.0f, 1.0f});
  rt->anchorMax({1.0f, 1.0f});
  // With the pivot on the upper edge, `top` is the distance to the strip's top rather than to its
  // centre.
  rt->pivot({0.5f, 1.0f});
  // Between stretched anchors the width here is a difference from the parent's. A margin of 20
  // gives -40, so the tab bar is 1240 wide on a 1280-unit canvas.
  rt->sizeDelta({-2.0f * margin, height});
  rt->anchoredPosition({0.0f, -top});
  return go;
}

// Used in two ways: directly for the free-drive tab, and with a null parent as the template behind
// the chapter tabs. A change here alters all nine alike.
engine::GameObject* Tab(const std::string& name, engine::Transform* parent,
                        const std::string& caption) {
  engine::GameObject* go = Node(name, parent, {{0.5f, 0.5f}, {0, 0}, {kTabWidth, kTabHeight}});
  go->AddComponent<engine::Image>()->sprite(MenuSprite("tab"));
  // Made before the caption, so the text stays readable on top of it. As the toggle's graphic it
  // shows only while the tab is chosen.
  engine::Image* selected =
      Picture("Selected", &go->transform(), {{0.5f, 0.5f}, {0, 0}, {kTabWidth, kTabHeight}},
              MenuSprite("tabSelected"));
  Label("ChapterName", &go->transform(), {{0.5f, 0.5f}, {0, 0}, {kTabWidth - 8, kTabHeight}},
        caption, 15);
  auto* toggle = go->AddComponent<engine::Toggle>();
  toggle->graphic(selected);
  auto* look = go->AddComponent<game::ButtonVisibility>();
  look->textEnabledColor = kInk;
  look->textDisabledColor = engine::Color(0.68f, 0.72f, 0.8f);
  return go;
}

// Returns the profile button, which the profile panel above the pages answers.
engine::Button* BuildTopBar(engine::Transform* canvas, const HubWiring& w) {
  // Items on the left are anchored to the left edge and the others to the right edge, so extra
  // width opens up in the middle of the bar.
  engine::GameObject* bar = TopStrip("TopBar", canvas, 0.0f, kTopBarHeight, 0.0f);
  bar->AddComponent<engine::Image>()->color(kBar);
  engine::Transform* t = &bar->transform();
  TapButton("BackButton", t, {{0, 0.5f}, {90, 0}, {140, 48}}, MenuSprite("buttonQuiet"), "BACK",
            On(w.hub.get(), &game::ChapterSelect::BacktoIntro));
  // Has no handler yet because the profile panel is made much later; BuildHub subscribes to the
  // returned button.
  engine::Button* profile = TapButton("ProfileButton", t, {{0, 0.5f}, {230, 0}, {120, 48}},
                                      MenuSprite("buttonQuiet"), "PROFILE", nullptr);
  Label("Title", t, {{0, 0.5f}, {377, 0}, {160, 48}}, "CHOOSE A LEVEL", 18);
  TapButton("SettingsButton", t, {{1, 0.5f}, {-90, 0}, {140, 48}}, MenuSprite("button"), "SETTINGS",
            On(w.hub.get(), &game::ChapterSelect::OpenSettings));
  // Its GarageButton marks the hub as the origin and opens the garage.
  engine::Button* garage = TapButton("GarageButton", t, {{1, 0.5f}, {-245, 0}, {140, 48}},
                                     MenuSprite("button"), "GARAGE", nullptr);
  auto* opener = garage->gameObject().AddComponent<game::GarageButton>();
  opener->GarageFrom = game::GameStates::CHAPTER_SELECT;
  // The new-car marker in its corner.
  opener->Blip = &hud::Picture("Blip", &garage->transform(), {{1, 1}, {-4, -4}, {14, 14}},
                               WhiteSprite(), kDanger)
                      ->gameObject();
  w.hub->garageBtn = &garage->gameObject();
  TapButton("FreeCoinsButton", t, {{1, 0.5f}, {-410, 0}, {160, 48}}, MenuSprite("buttonAccent"),
            "FREE COINS", On(w.hub.get(), &game::ChapterSelect::WatchVideoFreeCoins));
  GiftButton(t, {{1, 0.5f}, {-575, 0}, {130, 48}});
  CoinLabel("CoinBalance", t, {{1, 0.5f}, {-740, 0}, {160, 48}}, true);
  return profile;
}

// The chapter tabs: eight made from the tab template when the bar starts, then free drive.
// Wide enough for all nine at 1280 units; on narrower screens the bar glides the chosen tab in.
game::PaginationManager* BuildTabBar(engine::Transform* canvas) {
  // Starts 8 units below the top bar, at 80, and ends at 144. The pages begin at kPagesTop = 72 +
  // 64 + 16 = 152, which leaves 8 units there too.
  engine::GameObject* bar = TopStrip("TabBar", canvas, kTopBarHeight + 8.0f, kTabBarHeight, 20.0f);
  bar->AddComponent<engine::Image>()->color(kBar);
  // Clips the tabs that slide past the bar's ends on a narrow screen.
  bar->AddComponent<engine::RectMask2D>();
  engine::Transform* t = &bar->transform();

  // Nine tabs, eight gaps and the padding of 6 on both sides: 1152 + 64 + 12 = 1228, which fits
  // the bar's 1240 units on a 1280-unit canvas. The constants must agree with the grid's spacing
  // and padding below.
  const float width = 9.0f * kTabWidth + 8.0f * kTabGap + 12.0f;
  engine::GameObject* tabs = Node("Tabs", t, {{0, 0.5f}, {0, 0}, {width, kTabBarHeight}});
  auto* rt = tabs->GetComponent<engine::RectTransform>();
  // Pivoting on the left edge lets x = 0 mean that the row starts at the bar's left edge.
  rt->pivot({0.0f, 0.5f});
  auto* grid = tabs->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize({kTabWidth, kTabHeight});
  grid->spacing({kTabGap, 0.0f});
  grid->padding({6, 6, 6, 6});
  // One fixed row keeps the tabs side by side however many there are; the grid sets their places,
  // so the position given in Tab does not matter here.
  grid->constraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
  grid->constraintCount(1);
  grid->childAlignment(engine::TextAnchor::MiddleLeft);
  Tab("FreeDriveTab", &tabs->transform(), "Free Drive");
  auto* adder = tabs->AddComponent<game::ContentAdder>();
  // Finds the template only if RegisterTabTemplate has run before.
  adder->content = engine::Resources::LoadTemplate(kTabTemplate);
  adder->setText = true;
  tabs->AddComponent<engine::ToggleGroup>();
  auto* pager = tabs->AddComponent<game::PaginationManager>();

  // Sits on the bar, which stays still, and moves the row inside it.
  auto* scroll = bar->AddComponent<game::ContentScroll2>();
  scroll->content = rt;
  // The chosen tab's centre is kept between these two.
  scroll->leftBoundRect = Node("LeftBound", t, {{0, 0.5f}, {kTabWidth * 0.5f + 6, 0}, {2, 2}})
                              ->GetComponent<engine::RectTransform>();
  // Each marker is half a tab plus the padding from its end, 64 + 6 = 70, so a tab centred between
  // them is fully visible. On a 1240-unit bar they lie at 70 and 1170, and the first and ninth
  // tabs have their centres at 70 and 1158, so nothing needs to move.
  scroll->rightBoundRect = Node("RightBound", t, {{1, 0.5f}, {-kTabWidth * 0.5f - 6, 0}, {2, 2}})
                               ->GetComponent<engine::RectTransform>();
  return pager;
}

// `w` is only passed on to the pages. The returned view is what the tab bar's PaginationManager
// needs.
engine::PagedScrollView* BuildPager(engine::Transform* canvas, const HubWiring& w) {
  engine::GameObject* pages = Stretch("Pages", canvas);
  auto* rt = pages->GetComponent<engine::RectTransform>();
  // Lowers only the top edge, by the height of both bars and their gaps; the other three edges
  // stay on the canvas's.
  rt->offsetMax({0.0f, -kPagesTop});
  // See-through, so that a drag anywhere on the pages turns them.
  pages->AddComponent<engine::Image>()->color(engine::Color(0, 0, 0, 0));
  // Hides the neighbouring pages, which lie in the same row beyond the visible one.
  pages->AddComponent<engine::RectMask2D>();
  engine::GameObject* row = Node("PageRow", &pages->transform(), {});
  BuildPages(&row->transform(), w);
  auto* view = pages->AddComponent<engine::PagedScrollView>();
  // The row is what moves; the masked, touch-catching object around it stays in place.
  view->content(row->GetComponent<engine::RectTransform>());
  return view;
}

void BuildHub() {
  // Scaled halfway between width and height: a page's five columns fit a 4:3 screen, its two
  // rows a 2:1 one.
  engine::GameObject* root = &ScreenCanvas("ChapterLevelSelect Canvas", 0)->gameObject();
  engine::Transform* t = &root->transform();
  HubWiring w;
  // Both components are added before any child is built, because the builders below use the Refs
  // without checking them.
  w.hub = root->AddComponent<game::ChapterSelect>();
  w.levels = root->AddComponent<game::LevelSelect>();
  root->AddComponent<game::dpi>()->panel = root;
  // The order is bronze, silver, gold; code that picks a medal by index depends on it.
  w.hub->medalSprites = {hud::HudSprite("medalBronze"), hud::HudSprite("medalSilver"),
                         hud::HudSprite("medalGold")};

  hud::Backdrop("Background", t, kScreen);
  // The chapter's car picture behind the pages; a plain panel where a chapter has none.
  engine::Image* chapterArt = Picture("ChapterBackground", t, {{0.5f, 0.5f}, {0, 0}, {1280, 720}},
                                      nullptr, engine::Color(0.1f, 0.13f, 0.21f));
  auto* sizer = chapterArt->gameObject().AddComponent<game::BGChapterSelect>();
  // Past every edge of the canvas, from 4:3 to 21:9 screens.
  sizer->normalSize = {1600.0f, 900.0f};
  sizer->wideSize = {1900.0f, 900.0f};
  w.hub->backgroundImage = chapterArt;

  engine::Button* profile = BuildTopBar(t, w);
  game::PaginationManager* pager = BuildTabBar(t);
  // The tab bar is built first but can get its scroll view only now, when the pages exist. Without
  // this link the tabs would have no pages to turn.
  pager->scrollView = BuildPager(t, w);
  BuildPopups(t, w);
  // Made after the pop-ups, so it opens above them. The handler holds a Ref, so a tap after the
  // panel is destroyed does nothing.
  engine::Ref<engine::GameObject> panel(ProfilePanel(t));
  profile->onClick().Subscribe([panel] {
    if (panel) panel->SetActive(true);
  });
  audio::MenuMusic();
}

}  // namespace

// The factory passes no parent, as a copy is placed by whoever makes it, and "Chapter" is just a
// starting caption.
void RegisterTabTemplate() {
  engine::Resources::RegisterTemplate(kTabTemplate,
                                      [] { return Tab("ChapterTab", nullptr, "Chapter"); });
}

}  // namespace menus

// Must run before the scene is first loaded. The hub is built inside the registered function, on
// loading, so nothing appears at this point.
void RegisterHubScenes() {
  menus::RegisterTabTemplate();
  engine::SceneManager::Register("ChapterLevelSelect", [](engine::Scene&) { menus::BuildHub(); });
  RegisterLoadingScene();
}

}  // namespace content
