#include "content/scenes/LevelKit.h"

#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/AllCarsContainer.h"
#include "game/level/GameManager.h"
#include "game/level/InGameHUD.h"
#include "game/level/parking/MainParker.h"
#include "game/level/parking/PSCharacterAnimationSettings.h"
#include "game/level/parking/ParkCheck.h"

namespace content::level {

namespace {

const engine::Color kBayPaint(0.95f, 0.95f, 0.95f);
const engine::Color kReversePaint(0.95f, 0.8f, 0.1f);

engine::GameObject* Text(const std::string& name, const std::string& text,
                         engine::Transform* parent, engine::Text** out = nullptr) {
  engine::GameObject* go = engine::CreateUiObject(name, parent);
  auto* t = go->AddComponent<engine::Text>();
  t->text(text);
  t->raycastTarget(false);  // a caption never takes a touch from its button
  if (out) *out = t;
  return go;
}

// Puts a page element at an anchor of its page (0 left or bottom, 1 right or top).
void Place(engine::GameObject* go, engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size) {
  engine::RectTransform& rt = engine::EnsureRect(*go);
  rt.anchors(anchor);
  rt.anchoredPosition(pos);
  rt.sizeDelta(size);
}

// A page covers the whole canvas.
void Cover(engine::GameObject* go) {
  engine::RectTransform& rt = engine::EnsureRect(*go);
  rt.anchorMin(engine::Vec2(0.0f));
  rt.anchorMax(engine::Vec2(1.0f));
  rt.sizeDelta(engine::Vec2(0.0f));
}

}  // namespace

game::MainParker* Spot(const std::string& name, const SpotDef& def) {
  engine::GameObject* spot = kit::Empty(name, def.pos, def.yaw);
  auto* judge = spot->AddComponent<game::MainParker>();
  judge->notificationText = def.message;
  switch (def.kind) {
    case SpotKind::Plain: break;
    case SpotKind::ReverseOnly: judge->CheckDirection = true; break;
    case SpotKind::AnyCorner: judge->checkDirection2 = true; break;
    case SpotKind::Checkpoint: judge->_checkpoint = true; break;
  }
  engine::Transform* t = &spot->transform();
  const engine::Color paint = judge->CheckDirection ? kReversePaint : kBayPaint;
  // The painted bay: a line along each long side.
  for (float z : {-kCornerWide - 0.3f, kCornerWide + 0.3f}) {
    kit::Decal(z < 0 ? "LineLeft" : "LineRight", {0.0f, 0.02f, z},
               {2 * kCornerLong + 1.6f, 0.01f, 0.12f}, paint, t);
  }
  const engine::Vec3 corner(1.4f, 2.0f, 1.4f);
  int i = 0;
  for (float x : {-kCornerLong, kCornerLong}) {
    for (float z : {-kCornerWide, kCornerWide}) {
      engine::GameObject* c = kit::Trigger("Corner" + std::to_string(++i), {x, 1.0f, z}, corner, t);
      c->AddComponent<game::ParkCheck>()->checkForAi = def.watchTraffic;
    }
  }
  if (def.kind == SpotKind::Checkpoint) kit::Empty("CheckPoint", {0.0f, 2.0f, 0.0f}, 0.0f, t);
  if (def.charactersExit) {
    auto* chars = spot->AddComponent<game::PSCharacterAnimationSettings>();
    chars->parkType = game::ParkingType::EXIT;
    chars->Entry_Exit_side = game::VehicleSide::RIGHT;
    judge->CheckDirection = true;
  }
  return judge;
}

game::GameManager* Level(const LevelDef& def) {
  engine::GameObject* container = kit::Empty("AllCarsContainer", def.start, def.startYaw);
  auto* slots = container->AddComponent<game::AllCarsContainer>();
  slots->allCars.push_back(kit::Empty("Slot0", {0.0f, 0.0f, 0.0f}, 0.0f, &container->transform()));

  engine::GameObject* go = engine::GameObject::Create("Game Manager");
  auto* gm = go->AddComponent<game::GameManager>();
  gm->thisLevelNumber = def.level;
  gm->nextLevelNumber = def.next;
  for (size_t i = 0; i < def.spots.size(); ++i) {
    gm->allParkings.push_back(Spot("ParkingSpot" + std::to_string(i + 1), def.spots[i]));
  }
  gm->arrow = &kit::Empty("Arrow", def.start, 0.0f)->transform();
  return gm;
}

void IntroPages(const std::string& introText) {
  engine::GameObject* canvasGo = engine::GameObject::Create("IntroCanvas");
  auto* canvas = canvasGo->AddComponent<engine::Canvas>();
  canvas->referenceResolution(engine::Vec2(1280.0f, 720.0f));
  engine::EnsureRect(*canvasGo);

  // The pages are made first, so the component finds them when it wakes.
  std::vector<engine::GameObject*> pages;
  std::vector<engine::Button*> continueButtons;
  engine::Text* intro = nullptr;
  engine::Text* chapter = nullptr;
  engine::Text* levelNum = nullptr;
  engine::Text* reward = nullptr;
  for (const char* name : {"LevelInfo", "Controls", "Ready"}) {
    engine::GameObject* page = engine::CreateUiObject(name, &canvasGo->transform());
    pages.push_back(page);
    engine::GameObject* button = engine::CreateUiObject("Continue", &page->transform());
    button->AddComponent<engine::Image>();
    continueButtons.push_back(button->AddComponent<engine::Button>());
    Text("Label", "CONTINUE", &button->transform());
  }
  Text("IntroText", introText, &pages[0]->transform(), &intro);
  Text("ChapterName", "", &pages[0]->transform(), &chapter);
  Text("LevelNum", "", &pages[0]->transform(), &levelNum);
  Text("LevelReward", "", &pages[0]->transform(), &reward);
  engine::GameObject* portrait = engine::CreateUiObject("IntroChar", &pages[0]->transform());
  auto* portraitImage = portrait->AddComponent<engine::Image>();
  Text("Title", "CHOOSE YOUR CONTROLS", &pages[1]->transform());
  engine::Button* buttons[2] = {};
  int b = 0;
  for (const char* name : {"LeftHand", "RightHand"}) {
    engine::GameObject* go = engine::CreateUiObject(name, &pages[1]->transform());
    go->AddComponent<engine::Image>();
    buttons[b++] = go->AddComponent<engine::Button>();
  }
  Text("Title", "READY? TAP TO DRIVE", &pages[2]->transform());

  // Laid out so that a finger finds each button on its own.
  for (auto* page : pages) {
    Cover(page);
    Place(&page->transform().Find("Continue")->gameObject(), {0.5f, 0.0f}, {0, 90}, {260, 70});
  }
  Place(&intro->gameObject(), {0.5f, 0.5f}, {0, 40}, {900, 160});
  Place(&chapter->gameObject(), {0.5f, 1.0f}, {0, -60}, {600, 50});
  Place(&levelNum->gameObject(), {0.5f, 1.0f}, {0, -110}, {600, 40});
  Place(&reward->gameObject(), {0.5f, 0.5f}, {0, -80}, {400, 40});
  Place(portrait, {0.0f, 0.5f}, {120, 40}, {160, 160});
  portraitImage->raycastTarget(false);
  for (auto* page : {pages[1], pages[2]}) {
    Place(&page->transform().Find("Title")->gameObject(), {0.5f, 1.0f}, {0, -80}, {800, 60});
  }
  Place(&buttons[0]->gameObject(), {0.5f, 0.5f}, {-180, 20}, {260, 160});
  Place(&buttons[1]->gameObject(), {0.5f, 0.5f}, {180, 20}, {260, 160});
  Text("Label", "LEFT HAND", &buttons[0]->transform());
  Text("Label", "RIGHT HAND", &buttons[1]->transform());

  auto* hud = canvasGo->AddComponent<game::InGameHUD>();
  for (auto* p : pages) hud->allPages.push_back(p);
  hud->levelIntroText = intro;
  hud->chapterName = chapter;
  hud->levelNum = levelNum;
  hud->levelReward = reward;
  hud->introCharImage = portraitImage;
  hud->LHC = buttons[0];
  hud->RHC = buttons[1];
  hud->okButton = continueButtons[1];
  engine::Ref<game::InGameHUD> ref(hud);
  for (auto* button : continueButtons) {
    button->onClick().Subscribe([ref] {
      if (ref) ref->NextPage();
    });
  }
  buttons[0]->onClick().Subscribe([ref] {
    if (ref) ref->SelectLHC();
  });
  buttons[1]->onClick().Subscribe([ref] {
    if (ref) ref->SelectRHC();
  });
}

}  // namespace content::level
