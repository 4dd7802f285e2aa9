/*
 * Assembles a drivable level from a LevelDef, and separately its intro canvas and its night look.
 * Level works in a fixed order: the spawn slot, the shared sounds, the controller, then one Spot
 * call for each SpotDef, the passengers and last the camera. Spot turns a SpotDef into flags on a
 * MainParker and hands that back, so the controller's parking list keeps the order of the
 * definitions. IntroPages shares nothing with Level; it wires its buttons to an InGameHUD on its
 * own canvas. NightSky changes a camera that must already exist, so it belongs after Level.
 */
#include "content/scenes/LevelKit.h"

#include "content/audio/Sounds.h"
#include "content/characters/Passengers.h"
#include "content/kit/Kit.h"
#include "content/scenes/Guidance.h"
#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/AllCarsContainer.h"
#include "game/level/GameManager.h"
#include "game/level/InGameHUD.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/parking/PSCharacterAnimationSettings.h"
#include "game/level/parking/ParkCheck.h"

namespace content::level {

namespace {

const engine::Color kBayPaint(0.95f, 0.95f, 0.95f);
// For bays whose kind tests the facing, so that the player can tell them from the white ones.
const engine::Color kReversePaint(0.95f, 0.8f, 0.1f);
// The intro pages' backdrop, card and the two layout cards.
const engine::Color kDim(0.0f, 0.0f, 0.0f, 0.55f);
const engine::Color kCard(0.08f, 0.1f, 0.16f, 0.92f);
const engine::Color kLeftCard(0.2f, 0.36f, 0.62f);
const engine::Color kRightCard(0.16f, 0.5f, 0.36f);
const engine::Color kSky(0.53f, 0.72f, 0.90f);
// Serves as both the night background and the fog colour; the two have to match for distant
// geometry to fade into the sky without an edge.
const engine::Color kNightSky(0.04f, 0.05f, 0.12f);
const engine::Color kNightAmbient(0.07f, 0.08f, 0.15f);

}  // namespace

// Each kind except Plain sets one flag on the judge, and Plain leaves them as the component has
// them. The lines and corners are children of the spot, so their positions are in its frame and
// turn with def.yaw.
game::MainParker* Spot(const std::string& name, const SpotDef& def) {
  engine::GameObject* spot = kit::Empty(name, def.pos, def.yaw);
  auto* judge = spot->AddComponent<game::MainParker>();
  judge->notificationText = def.message;
  judge->showReversePointer = def.showReversePointer;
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
    // With the corner constants at 2.0 and 1.0, the lines lie at z -1.3 and 1.3 and are 2 * 2.0 +
    // 1.6 = 5.6 long, a little past the corner triggers at both ends.
    kit::Decal(z < 0 ? "LineLeft" : "LineRight", {0.0f, 0.02f, z},
               {2 * kCornerLong + 1.6f, 0.01f, 0.12f}, paint, t);
  }
  // Small enough that the four triggers stay apart: across the bay they cover 0.3 to 1.7 on each
  // side of the middle, along it 1.3 to 2.7. Larger boxes or smaller corner constants could make
  // neighbours overlap.
  const engine::Vec3 corner(1.4f, 2.0f, 1.4f);
  int i = 0;
  for (float x : {-kCornerLong, kCornerLong}) {
    for (float z : {-kCornerWide, kCornerWide}) {
      // Numbered from 1 with z running fastest: Corner1 is at (-2, -1), Corner2 at (-2, 1),
      // Corner3 at (2, -1) and Corner4 at (2, 1).
      engine::GameObject* c = kit::Trigger("Corner" + std::to_string(++i), {x, 1.0f, z}, corner, t);
      c->AddComponent<game::ParkCheck>()->checkForAi = def.watchTraffic;
    }
  }
  if (def.kind == SpotKind::Checkpoint) kit::Empty("CheckPoint", {0.0f, 2.0f, 0.0f}, 0.0f, t);
  if (def.charactersExit) {
    auto* chars = spot->AddComponent<game::PSCharacterAnimationSettings>();
    chars->parkType = game::ParkingType::EXIT;
    chars->Entry_Exit_side = game::VehicleSide::RIGHT;
    // Where they make for once out: across the pavement, clear of the bus.
    chars->BUS_distanceFromSpot = 6.0f;
    // Applies whatever the kind, on top of the flag the switch has set: an AnyCorner spot where
    // characters exit carries both direction flags.
    judge->CheckDirection = true;
  }
  return judge;
}

game::GameManager* Level(const LevelDef& def) {
  engine::GameObject* container = kit::Empty("AllCarsContainer", def.start, def.startYaw);
  auto* slots = container->AddComponent<game::AllCarsContainer>();
  // The slot has no offset or turn of its own, so it takes the start position and heading from the
  // container.
  slots->allCars.push_back(kit::Empty("Slot0", {0.0f, 0.0f, 0.0f}, 0.0f, &container->transform()));

  // The shared clips wake first: the controller picks its music from them when it wakes.
  audio::SharedLevelClips();
  engine::GameObject* go = engine::GameObject::Create("Game Manager");
  audio::LevelMusic(*go);
  auto* gm = go->AddComponent<game::GameManager>();
  gm->thisLevelNumber = def.level;
  gm->nextLevelNumber = def.next;
  for (size_t i = 0; i < def.spots.size(); ++i) {
    // Names count from 1 while the list counts from 0: spots[0] becomes "ParkingSpot1".
    gm->allParkings.push_back(Spot("ParkingSpot" + std::to_string(i + 1), def.spots[i]));
  }
  gm->arrow = &kit::Empty("Arrow", def.start, 0.0f)->transform();

  auto* passengers =
      engine::GameObject::Create("CharacterManager")->AddComponent<game::CharacterManager>();
  passengers->InGameCharacter = engine::Resources::LoadTemplate(characters::kPassengerGroup);
  passengers->StartVehicleSide = game::VehicleSide::RIGHT;
  // The two passenger settings are passed on independently; nothing here turns the walk-in off
  // when nobody rides.
  passengers->isCharacterVisibleatStart = def.passengersWalkIn;
  passengers->hasPassengers = def.passengersRide;

  // Made after the controller, so that the car it spawns at its start is there for the chase
  // camera's start to find.
  engine::GameObject* view = engine::GameObject::Create("Main Camera");
  view->tag("MainCamera");
  view->AddComponent<engine::Camera>()->backgroundColor(kSky);
  view->AddComponent<game::CarCameras>();
  guidance::CameraGuides(*gm, view->transform());
  return gm;
}

// Builds the three pages first, then fills each by its fixed index, and finally connects the
// buttons once the InGameHUD exists to receive the clicks.
void IntroPages() {
  using hud::Label;
  using hud::Node;
  using hud::Picture;
  using hud::TapButton;
  engine::GameObject* canvasGo = engine::GameObject::Create("IntroCanvas");
  auto* canvas = canvasGo->AddComponent<engine::Canvas>();
  canvas->referenceResolution(engine::Vec2(1280.0f, 720.0f));
  engine::EnsureRect(*canvasGo);

  // The pages are made first, so the component finds them when it wakes. Each dims the level
  // behind it and holds its words on a dark card, so light text reads over any sky or car.
  std::vector<engine::GameObject*> pages;
  // Parallel to `pages` and `cards`: index 0 is LevelInfo, 1 is Controls and 2 is Ready. The code
  // below relies on these numbers, so reordering the names means changing the indices too.
  std::vector<engine::Button*> continueButtons;
  std::vector<engine::Transform*> cards;
  for (const char* name : {"LevelInfo", "Controls", "Ready"}) {
    engine::GameObject* page = hud::Backdrop(name, &canvasGo->transform(), kDim);
    pages.push_back(page);
    // At the reference height of 720 the card spans 160 to 640 from the bottom, which leaves room
    // for the continue button at 55 to 125.
    engine::Image* card =
        Picture("Card", &page->transform(), {{0.5f, 0.5f}, {0, 40}, {1000, 480}}, nullptr, kCard);
    cards.push_back(&card->transform());
    // Created without a handler, because the component that turns the pages is added only at the
    // end.
    continueButtons.push_back(TapButton("Continue", &page->transform(),
                                        {{0.5f, 0.0f}, {0, 90}, {260, 70}},
                                        hud::HudSprite("button"), "CONTINUE", nullptr));
  }
  for (engine::Button* b : continueButtons)
    b->gameObject().GetComponentInChildren<engine::Text>()->fontSize(26);

  // The level page: chapter and level above, the instructor's portrait left of the intro text,
  // the coins the level can pay below it.
  engine::Transform* info = cards[0];
  engine::Text* chapter = Label("ChapterName", info, {{0.5f, 1.0f}, {0, -45}, {900, 50}}, "", 36);
  engine::Text* levelNum = Label("LevelNum", info, {{0.5f, 1.0f}, {0, -95}, {900, 36}}, "", 26);
  engine::Image* portrait =
      Picture("IntroChar", info, {{0.0f, 0.5f}, {120, 10}, {160, 160}}, nullptr);
  // The portrait takes 40 to 200 from the card's left edge and this text 240 to 940, so widening
  // either one eats into the gap of 40 between them.
  engine::Text* intro = Label("IntroText", info, {{0.0f, 0.5f}, {590, 10}, {700, 170}}, "", 26);
  intro->alignment(engine::TextAnchor::MiddleLeft);
  engine::GameObject* reward = Node("Reward", info, {{0.5f, 0.0f}, {0, 60}, {400, 50}});
  Label("Caption", &reward->transform(), {{0.5f, 0.5f}, {-110, 0}, {160, 50}}, "REWARD", 24);
  Picture("Coin", &reward->transform(), {{0.5f, 0.5f}, {0, 0}, {40, 40}}, hud::HudSprite("coin"));
  engine::Text* coins =
      Label("LevelReward", &reward->transform(), {{0.5f, 0.5f}, {90, 0}, {120, 50}}, "", 30);
  coins->alignment(engine::TextAnchor::MiddleLeft);
  // What the settings store has to tell, between the intro text and the reward.
  engine::Text* storeNotice =
      Label("StoreNotice", info, {{0.5f, 0.0f}, {0, 120}, {940, 50}}, "", 20);
  storeNotice->color(engine::Color::Yellow());

  // The controls page: two cards in colours of their own, each saying where its wheel sits.
  Label("Title", cards[1], {{0.5f, 1.0f}, {0, -50}, {900, 60}}, "CHOOSE YOUR CONTROLS", 36);
  struct Side {
    const char* name;
    const char* label;
    const char* detail;
    float x;
    engine::Color color;
  };
  // The order matters: entry 0 ends up as LHC and calls SelectLHC, entry 1 as RHC and SelectRHC.
  // At 360 wide and 220 off centre, the cards leave a gap of 80 between them.
  const Side sides[2] = {
      {"LeftHand", "LEFT HAND", "wheel on the left,\npedals on the right", -220, kLeftCard},
      {"RightHand", "RIGHT HAND", "wheel on the right,\npedals on the left", 220, kRightCard},
  };
  engine::Button* hands[2] = {};
  for (int i = 0; i < 2; ++i) {
    const Side& side = sides[i];
    hands[i] = TapButton(side.name, &pages[1]->transform(),
                         {{0.5f, 0.5f}, {side.x, 20}, {360, 220}}, nullptr, "", nullptr);
    hands[i]->GetComponent<engine::Image>()->color(side.color);
    Label("Label", &hands[i]->transform(), {{0.5f, 0.5f}, {0, 40}, {340, 60}}, side.label, 34);
    Label("Detail", &hands[i]->transform(), {{0.5f, 0.5f}, {0, -40}, {340, 80}}, side.detail, 22);
  }
  Label("Title", cards[2], {{0.5f, 0.5f}, {0, 0}, {900, 80}}, "READY? TAP TO DRIVE", 40);

  auto* hud = canvasGo->AddComponent<game::InGameHUD>();
  for (auto* p : pages) hud->allPages.push_back(p);
  hud->levelIntroText = intro;
  hud->chapterName = chapter;
  hud->levelNum = levelNum;
  hud->levelReward = coins;
  hud->storeNotice = storeNotice;
  hud->introCharImage = portrait;
  hud->LHC = hands[0];
  hud->RHC = hands[1];
  // The continue button of the Controls page; it also gets the NextPage handler below, like the
  // other two.
  hud->okButton = continueButtons[1];
  // The handlers hold this Ref instead of the raw pointer and test it at each click, so a click
  // does nothing once the Ref is empty.
  engine::Ref<game::InGameHUD> ref(hud);
  for (auto* button : continueButtons) {
    button->onClick().Subscribe([ref] {
      if (ref) ref->NextPage();
    });
  }
  hands[0]->onClick().Subscribe([ref] {
    if (ref) ref->SelectLHC();
  });
  hands[1]->onClick().Subscribe([ref] {
    if (ref) ref->SelectRHC();
  });
}

void NightSky() {
  engine::GameObject* view = engine::GameObject::Find("Main Camera");
  // Without a "Main Camera" object, or a Camera on it, only the background is skipped; the ambient
  // light and fog below are still set.
  if (auto* camera = view ? view->GetComponent<engine::Camera>() : nullptr) {
    camera->backgroundColor(kNightSky);
  }
  engine::RenderSettings::ambientLight(kNightAmbient);
  engine::RenderSettings::fog(true);
  engine::RenderSettings::fogColor(kNightSky);
  // Geometry nearer than 25 stays clear of the fog, and from 170 on it has fully taken the fog
  // colour.
  engine::RenderSettings::fogStartDistance(25.0f);
  engine::RenderSettings::fogEndDistance(170.0f);
}

}  // namespace content::level
