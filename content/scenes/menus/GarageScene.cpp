// The garage "Garage": the shown car on a turntable in a small showroom, the category strip
// across the top, the car arrows beside the car, the details panel on the right (name, place
// in the category, speed, health and fuel, paint, price or DRIVE), Back and the coin balance,
// and the pop-ups: not enough coins (for a car, for the colour picker), the fuel refill, no
// internet, and the download panel of asset-bundle cars.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "content/kit/Materials.h"
#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/hud/HudWidgets.h"
#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuScenes.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "content/scenes/menus/StoreWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/BaseGarageUIManager.h"
#include "game/garage/CategoryButton.h"
#include "game/garage/ColorPicker.h"
#include "game/garage/DynamicCarLabel.h"
#include "game/garage/GarageColors.h"
#include "game/garage/MouseOrbitImproved.h"
#include "game/garage/UIMagnifyScroller.h"
#include "game/level/hud/BarPanel.h"
#include "game/menus/hub/ContentScroll2.h"
#include "game/state/CarDynamicData.h"
#include "game/state/EnumHelper.h"
#include "game/state/VornGameConstants.h"

namespace content::menus {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using game::BaseGarage;
using game::BaseGarageUIManager;
using hud::Place;

// Colour parts run from 0 to 1. The floor, table and rim colours are opaque. The panel and strip
// colours below carry a fourth value, alpha, so the showroom shows through them a little.
const Color kFloor(0.2f, 0.21f, 0.24f);
const Color kTable(0.32f, 0.33f, 0.37f);
const Color kRim(0.95f, 0.75f, 0.2f);
const Color kPanel(0.08f, 0.1f, 0.16f, 0.88f);
const Color kStrip(0.06f, 0.08f, 0.13f, 0.9f);
const Color kTab(0.18f, 0.24f, 0.38f);

// Where the table stands and how high its top is; cars stand on the base above it.
constexpr float kTableTop = 0.2f;
// The car's root rests this high above the surface its wheels stand on.
constexpr float kCarRootHeight = 0.35f;
// The health, fuel and refill gauges share this count. Gauge divides its width by it and takes 4
// off each segment, so a gauge has to be wider than 8 * 4 = 32 units for its segments to keep any
// width.
constexpr int kBars = 8;
// The distance from one tab's centre to the next, not the drawn width: CategoryTab makes each tab
// 8 narrower, which leaves the gap between neighbours.
constexpr float kTabWidth = 150.0f;

// A button anchored at a corner or edge of its parent.
engine::Button* Flat(const std::string& name, Transform* parent, const Place& at,
                     const Color& color, const std::string& caption, int fontSize,
                     std::function<void()> onClick) {
  engine::Button* b =
      FlatButton(name, parent, at.pos, at.size, color, caption, fontSize, std::move(onClick));
  // Both anchors go to the same point, so the button keeps its fixed size and its position is an
  // offset from that point. With anchor {1, 0.5} and x = -30 the centre lies 30 units in from the
  // parent's right edge.
  auto* rect = b->GetComponent<engine::RectTransform>();
  rect->anchorMin(at.anchor);
  rect->anchorMax(at.anchor);
  return b;
}

// Finds the button's own label so its words can change later. The garage canvas is inactive while
// it is built, hence the true, which makes the search include inactive objects. Callers use the
// result at once, so this relies on FlatButton making a Text even for an empty caption.
engine::Text* Caption(engine::Button* b) {
  return b->gameObject().GetComponentInChildren<engine::Text>(true);
}

// A gauge of `kBars` segments, like the HUD's fuel gauge.
game::BarPanel* Gauge(const std::string& name, Transform* parent, const Place& at) {
  // Two nodes are nested: the outer one takes the place and carries the BarPanel, and the inner
  // one holds nothing but the segments, so the children of BarsPanel are the bars in order from
  // left to right.
  GameObject* gauge = hud::Node(name, parent, at);
  GameObject* bars = hud::Node("BarsPanel", &gauge->transform(), {{0.5f, 0.5f}, {0, 0}, at.size});
  // A gauge 200 wide gives a step of 25: the segments are 21 wide, centred at 12.5, 37.5 and so on
  // up to 187.5 from the left edge, with 4 units between them. All start with the unlit sprite.
  const float step = at.size.x / kBars;
  for (int i = 0; i < kBars; ++i) {
    hud::Picture("Bar" + std::to_string(i + 1), &bars->transform(),
                 {{0, 0.5f}, {step * (static_cast<float>(i) + 0.5f), 0}, {step - 4, at.size.y}},
                 hud::HudSprite("barOff"));
  }
  auto* panel = gauge->AddComponent<game::BarPanel>();
  panel->barOnYellow = hud::HudSprite("barOnYellow");
  panel->barOnRed = hud::HudSprite("barOnRed");
  panel->barOff = hud::HudSprite("barOff");
  panel->BarsPanel = bars;
  return panel;
}

// The picker's colour image: hue across, from full colour at the top to white at the bottom.
std::shared_ptr<engine::Sprite> ColourWheelSprite() {
  // Built on the first call and then kept for the life of the program, so opening the garage again
  // reuses the same texture instead of computing its pixels a second time.
  static std::shared_ptr<engine::Sprite> sprite;
  if (sprite) return sprite;
  constexpr int w = 128, h = 64;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // The saturation of the row. Row 0 gets 0, which is white, and row 63 gets 1, the full colour.
    // Dividing by h - 1 rather than h is what lets the last row reach exactly 1.
    const float s = static_cast<float>(y) / (h - 1);
    for (int x = 0; x < w; ++x) {
      // Spreads six hue sectors over the width: the whole part picks the sector and the fraction f
      // is the way through it. For x = 32, hue is 32 / 128 * 6 = 1.5, so sector 1 with f = 0.5
      // gives r = 0.5, g = 1, b = 0, a yellow-green. Dividing by w keeps hue below 6, so red is
      // not repeated at the right edge.
      const float hue = static_cast<float>(x) / w * 6.0f;
      const float f = hue - std::floor(hue);
      float r = 0, g = 0, b = 0;
      switch (static_cast<int>(hue) % 6) {
        case 0: r = 1, g = f, b = 0; break;
        case 1: r = 1 - f, g = 1, b = 0; break;
        case 2: r = 0, g = 1, b = f; break;
        case 3: r = 0, g = 1 - f, b = 1; break;
        case 4: r = f, g = 0, b = 1; break;
        default: r = 1, g = 0, b = 1 - f; break;
      }
      // Blends from white towards the pure colour by s, then rounds to a byte. A channel of 0.5
      // becomes 255 in row 0 and 128 in row 63. The result stays within 0 to 255 because s and c
      // both stay within 0 to 1.
      auto mix = [s](float c) { return static_cast<uint8_t>(std::lround((1 - s + s * c) * 255)); };
      // Four bytes per pixel, row after row. The cast comes before the multiplication so the index
      // is worked out in size_t, like the size of the buffer.
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = mix(r);
      p[1] = mix(g);
      p[2] = mix(b);
      p[3] = 255;
    }
  }
  auto texture = std::make_shared<engine::Texture>(w, h, "GarageColourImage");
  texture->SetPixels(w, h, std::move(rgba));
  sprite = engine::Sprite::Create(texture);
  return sprite;
}

// The showroom: floor, four walls the garage colours dress, the turntable and the camera rig.
game::MouseOrbitImproved* Showroom(BaseGarage& garage) {
  // The slab is 0.1 thick and centred at -0.05, so its upper face lies at height 0, the level the
  // walls and the turntable stand on.
  kit::Decal("Floor", {0, -0.05f, 0}, {60, 0.1f, 60}, kFloor);
  // One list per wall, each with its own slightly different shades. The order is blue, green, sand
  // in all four, so the same index gives the same hue all round the room; a new colour has to go
  // into each list at the same position.
  const std::vector<std::shared_ptr<engine::Material>> palettes[4] = {
      {art::Plain("WallBlue", {0.22f, 0.3f, 0.45f}), art::Plain("WallGreen", {0.22f, 0.38f, 0.3f}),
       art::Plain("WallSand", {0.5f, 0.44f, 0.32f})},
      {art::Plain("WallBlue2", {0.2f, 0.27f, 0.4f}), art::Plain("WallGreen2", {0.2f, 0.34f, 0.27f}),
       art::Plain("WallSand2", {0.45f, 0.4f, 0.3f})},
      {art::Plain("WallBlue3", {0.18f, 0.24f, 0.36f}),
       art::Plain("WallGreen3", {0.18f, 0.3f, 0.24f}),
       art::Plain("WallSand3", {0.42f, 0.36f, 0.27f})},
      {art::Plain("WallBlue4", {0.24f, 0.32f, 0.48f}),
       art::Plain("WallGreen4", {0.24f, 0.4f, 0.32f}),
       art::Plain("WallSand4", {0.55f, 0.48f, 0.35f})},
  };
  auto* colours = GameObject::Create("GarageColors")->AddComponent<game::GarageColors>();
  // The walls are 44 long and stand 22 from the middle, so they meet at the corners, and a height
  // of 10 centred at 5 rests them on the floor. Their white is only a starting colour;
  // GarageColors gets both the walls and the materials for them.
  colours->garage1 = kit::Decal("WallNorth", {0, 5, 22}, {44, 10, 0.5f}, Color::White());
  colours->garage2 = kit::Decal("WallEast", {22, 5, 0}, {0.5f, 10, 44}, Color::White());
  colours->garage3 = kit::Decal("WallWest", {-22, 5, 0}, {0.5f, 10, 44}, Color::White());
  colours->garage4 = kit::Decal("WallSouth", {0, 5, -22}, {44, 10, 0.5f}, Color::White());
  colours->garage1Colors = palettes[0];
  colours->garage2Colors = palettes[1];
  colours->garage3Colors = palettes[2];
  colours->garage4Colors = palettes[3];

  GameObject* table = GameObject::Create("Turntable");
  GameObject* rim = GameObject::Create("Rim", &table->transform());
  // The rim is wider than the top but 0.02 lower. Its height is 0.18 and its centre 0.09, so it
  // ends at 0.18 while the top ends at 0.2. It shows as a ring around the table, and the two upper
  // faces never share a plane, which would make them flicker.
  rim->transform().localPosition({0, kTableTop * 0.5f - 0.01f, 0});
  rim->AddComponent<engine::MeshFilter>(engine::Mesh::Cylinder(7.2f, kTableTop - 0.02f, 48));
  rim->AddComponent<engine::MeshRenderer>()->sharedMaterial(art::Plain("TableRim", kRim));
  GameObject* top = GameObject::Create("Top", &table->transform());
  top->transform().localPosition({0, kTableTop * 0.5f, 0});
  top->AddComponent<engine::MeshFilter>(engine::Mesh::Cylinder(7.0f, kTableTop, 48));
  top->AddComponent<engine::MeshRenderer>()->sharedMaterial(art::Plain("TableTop", kTable));
  // The base is at 0.2 + 0.35 = 0.55, so a car whose root is placed here has its wheels on the
  // table top at 0.2. It is a child of the table and therefore turns with it.
  GameObject* base =
      kit::Empty("CarBase", {0, kTableTop + kCarRootHeight, 0}, 0.0f, &table->transform());
  // Unlike the base, the spawn point has no parent, so it stays where it is when the table turns.
  garage.carSpawnPoint = &kit::Empty("CarSpawnPoint", {0, 1.5f, 0}, 0.0f)->transform();

  // The rig looks down at the table from the front left; the presets place the camera in it.
  GameObject* rig = kit::Empty("CameraRig", {0, 1.2f, 0}, 0.0f);
  rig->transform().localEulerAngles({12, 140, 0});
  GameObject* view = GameObject::Create("Main Camera", &rig->transform());
  view->tag("MainCamera");
  // The camera sits 9 behind the rig's origin and 2 to its side. The sideways shift moves the car
  // left of the middle of the view, away from the details panel on the right.
  view->transform().localPosition({2.0f, 0.0f, -9.0f});
  auto* cam = view->AddComponent<engine::Camera>();
  cam->backgroundColor(kScreen);
  cam->fieldOfView(50.0f);
  auto* orbit = view->AddComponent<game::MouseOrbitImproved>();
  orbit->rotatePlatform = true;
  // The orbit component turns the table itself, and the rig is its target. The caller stores the
  // returned component in the garage as _mouseRotator.
  orbit->platform = &table->transform();
  orbit->garageBaseObject = &base->transform();
  orbit->target = &rig->transform();
  return orbit;
}

// One toggle of the strip: its name, and the gold mark with the name again while it is on.
game::CategoryButton* CategoryTab(Transform* content, int index, engine::ToggleGroup* group) {
  // Tabs are placed from the left edge of the content by their centres: index 0 at 75, index 3 at
  // 150 * 3.5 = 525. Each is 142 wide, leaving 8 between neighbours.
  GameObject* go = hud::Node(
      "Category" + std::to_string(index + 1), content,
      {{0, 0.5f}, {kTabWidth * (static_cast<float>(index) + 0.5f), 0}, {kTabWidth - 8, 48}});
  go->AddComponent<engine::Image>()->sprite(ButtonSprite());
  go->GetComponent<engine::Image>()->type(engine::Image::Type::Sliced);
  go->GetComponent<engine::Image>()->color(kTab);
  hud::Label("CategoryName", &go->transform(), {{0.5f, 0.5f}, {0, 0}, {kTabWidth - 12, 44}}, "",
             18);
  // The mark has the size of the tab and is added after the plain name, so it covers that name
  // when shown. This is why it carries a second label of its own, in dark ink to be readable on
  // the bright colour.
  engine::Image* mark =
      hud::Picture("MImage", &go->transform(), {{0.5f, 0.5f}, {0, 0}, {kTabWidth - 8, 48}},
                   ButtonSprite(), kChosenColor);
  engine::Text* onText =
      hud::Label("Text", &mark->transform(), {{0.5f, 0.5f}, {0, 0}, {kTabWidth - 12, 44}}, "", 18);
  onText->color(kDarkInk);
  auto* toggle = go->AddComponent<engine::Toggle>();
  toggle->group(group);
  auto* button = go->AddComponent<game::CategoryButton>();
  // The tab's place in the row is also its category value, so the order of the tabs has to match
  // the numbering of VehicleCategory, starting at 0.
  button->CarCategory = static_cast<game::VehicleCategory>(index);
  return button;
}

void CategoryStrip(BaseGarage& garage, Transform* canvas) {
  // The strip is 60 high and centred 100 below the top edge, so it covers 70 to 130 and begins
  // right where the 70-high top bar ends.
  GameObject* strip = hud::Node("CategoryStrip", canvas, {{0.5f, 1}, {0, -100}, {1280, 60}});
  strip->AddComponent<engine::Image>()->sprite(WhiteSprite());
  strip->GetComponent<engine::Image>()->color(kStrip);
  Transform* s = &strip->transform();
  engine::Button* down = Flat("CategoryDownBtn", s, {{0, 0.5f}, {30, 0}, {48, 48}}, kLink, "<", 28,
                              [g = engine::Ref<BaseGarage>(&garage)] {
                                if (!g) return;
                                // The false asks GetCategory for the step down, and the other
                                // arrow passes true for the step up. The garage is held through a
                                // Ref and tested first, so a click that comes after it is gone
                                // does nothing.
                                g->SetCarCategory(g->GetCategory(false), 0.0f);
                                g->ToggleDelayedBtnState();
                              });
  engine::Button* up = Flat("CategoryUpBtn", s, {{1, 0.5f}, {-30, 0}, {48, 48}}, kLink, ">", 28,
                            [g = engine::Ref<BaseGarage>(&garage)] {
                              if (!g) return;
                              g->SetCarCategory(g->GetCategory(true), 0.0f);
                              g->ToggleDelayedBtnState();
                            });
  garage.CategoryDownBtn = &down->gameObject();
  garage.CategoryUpBtn = &up->gameObject();

  // The carousel: a masked view with the tabs in a row; it glides the shown category to the
  // centre mark.
  GameObject* viewport = hud::Node("CategoryScroller", s, {{0.5f, 0.5f}, {0, 0}, {1160, 56}});
  // The view is 1160 wide inside a strip of 1280, which leaves 60 at each end. The arrows cover 6
  // to 54 there, so tabs are clipped before they slide under them.
  viewport->AddComponent<engine::RectMask2D>();
  GameObject* center =
      hud::Node("CenterMark", &viewport->transform(), {{0.5f, 0.5f}, {0, 0}, {2, 2}});
  // This width is for eight tabs, 1200 units, while the loop below counts NoOfCategories. If the
  // number of categories changes, the 8 has to change with it.
  GameObject* content =
      hud::Node("Content", &viewport->transform(), {{0.5f, 0.5f}, {0, 0}, {kTabWidth * 8, 56}});
  auto* contentRect = content->GetComponent<engine::RectTransform>();
  // With the pivot on the left edge, the content's x is the position of that edge. Tab i is
  // centred when x is -150 * (i + 0.5), for example -375 for index 2.
  contentRect->pivot({0, 0.5f});
  auto* group = viewport->AddComponent<engine::ToggleGroup>();
  group->allowSwitchOff(false);
  // The current car's tab starts on: a group that allows no tab off would otherwise switch the
  // first one on when it starts, and that would open the first category.
  const game::CarDynamicData* catalogue = game::CarDynamicData::carDynamicData.get();
  // Without a loaded catalogue there is no car to ask about, so the first category is taken.
  const int current = catalogue ? static_cast<int>(catalogue->GetCurrentCarCategory(
                                      game::VornGameConstants::CurrentCar()))
                                : 0;
  for (int i = 0; i < game::CarDynamicData::NoOfCategories; ++i) {
    game::CategoryButton* tab = CategoryTab(&content->transform(), i, group);
    // Set without notifying, because an ordinary switch would run the toggle's listeners during
    // the build, as if the player had picked a category.
    if (i == current) tab->gameObject().GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(true);
  }
  auto* carousel = viewport->AddComponent<game::UIMagnifyScroller>();
  carousel->_center = center->GetComponent<engine::RectTransform>();
  carousel->_scrollingPanel = contentRect;
  carousel->snapFactor = 0.0f;
  // The strip glides the shown category to the centre whenever it changes.
  game::ContentScroll2::contentScrollEvent.Subscribe(carousel, [carousel] {
    // The category is read when the event fires, not when the handler is added, so the strip goes
    // to the one that is current at that moment.
    carousel->ScrollToElement(static_cast<int>(game::EnumHelper::ToEnum(
        game::VornGameConstants::CurrentCarCategory(), game::VehicleCategory::Vehicle_Cat_1)));
  });
}

void DetailsPanel(BaseGarage& garage, BaseGarageUIManager& ui, Transform* canvas) {
  // The panel is 380 wide with its centre 200 from the right edge, so it ends 10 units short of
  // the edge of the screen.
  GameObject* panel = hud::Node("DetailsPanel", canvas, {{1, 0.5f}, {-200, -20}, {380, 520}});
  Panel(panel->AddComponent<engine::Image>())->color(kPanel);
  ui.detailsRoot = panel;
  Transform* p = &panel->transform();
  ui.CarName = hud::Label("CarName", p, {{0.5f, 1}, {0, -32}, {360, 40}}, "", 28);
  ui.CarNumber = hud::Label("CarNumber", p, {{0.5f, 1}, {0, -68}, {360, 30}}, "", 20);
  // Captions fill 10 to 130 from the panel's left edge, aligned left so they line up. The values
  // beside them begin at 130 or later, so a longer caption needs the values moved too.
  auto row = [p](const std::string& name, float y, const std::string& caption) {
    engine::Text* t = hud::Label(name + "Caption", p, {{0, 1}, {70, y}, {120, 28}}, caption, 18);
    t->alignment(engine::TextAnchor::MiddleLeft);
  };
  row("Speed", -110, "SPEED");
  ui.CarSpeed = hud::Label("CarSpeed", p, {{0, 1}, {240, -110}, {220, 28}}, "", 22);
  row("Health", -150, "HEALTH");
  ui.healthBars = Gauge("healthBars", p, {{0, 1}, {240, -150}, {200, 22}});
  row("Fuel", -190, "FUEL");
  // Shorter than the health gauge to make room for the refill button. It covers 140 to 310, and
  // the button covers 332 to 368 of the panel's 380.
  ui.fuelBars = Gauge("fuelBars", p, {{0, 1}, {225, -190}, {170, 22}});
  engine::Button* add = Flat("fuelAddButton", p, {{1, 1}, {-30, -190}, {36, 36}}, kConfirm, "", 26,
                             content::menus::On(&garage, &BaseGarage::ToggleFuelPanel));
  hud::Label("AddFuel", &add->transform(), {{0.5f, 0.5f}, {0, 0}, {36, 36}}, "+", 26);
  ui.fuelAddButton = add;
  ui.fuelAddImage = add->GetComponent<engine::Image>();
  ui.fuelAddEnableColor = kConfirm;
  // The same colour at 30 percent opacity, so the disabled button looks faded but keeps its hue.
  ui.fuelAddDisableColor = Color(kConfirm.r, kConfirm.g, kConfirm.b, 0.3f);

  // Paint: the colour button opens the options, the palette or the picker as the car allows.
  engine::Button* colour =
      Flat("ColorButton", p, {{0.5f, 1}, {0, -240}, {340, 44}}, kLink, "PAINT", 22, nullptr);
  // The button is made with no click action, as that action needs the options node, which does not
  // exist until the next step.
  ui.ColorButton = &colour->gameObject();
  GameObject* options = hud::Node("ColorOptions", p, {{0.5f, 1}, {0, -325}, {360, 140}});
  ui.ColorOptions = options;
  // Each press flips the options between open and closed, going by their own active flag, so no
  // separate state has to be kept in step.
  colour->onClick().Subscribe([options = engine::Ref<GameObject>(options)] {
    if (options) options->SetActive(!options->activeSelf());
  });
  Transform* o = &options->transform();
  // The palette and the picker below fill the same 360 by 140 area, so only one of them can be in
  // view at a time. This function hides neither; it hands both to ui.
  GameObject* palette = hud::Node("ColorPallete", o, {{0.5f, 0.5f}, {0, 0}, {360, 140}});
  ui.ColorPallete = palette;
  // Pointers to the four Ref members, so the loop can fill them by index. Their order has to match
  // the number each swatch passes to ColorButton_MultipleColor_func: ColorButton_1 goes with 0 and
  // ColorButton_4 with 3.
  engine::Ref<engine::Image>* swatches[4] = {&ui.ColorButton_1, &ui.ColorButton_2,
                                             &ui.ColorButton_3, &ui.ColorButton_4};
  for (int i = 0; i < 4; ++i) {
    // The centres are at -126, -42, 42 and 126, so the row is centred, with 14 units between
    // swatches 70 wide. The index is captured by value because the loop variable is gone by the
    // time of a click.
    engine::Button* swatch =
        Flat("Color" + std::to_string(i + 1), &palette->transform(),
             {{0.5f, 0.5f}, {-126.0f + 84.0f * static_cast<float>(i), 0}, {70, 70}}, Color::White(),
             "", 18, [g = engine::Ref<BaseGarage>(&garage), i] {
               if (g) g->ColorButton_MultipleColor_func(i);
             });
    *swatches[i] = swatch->GetComponent<engine::Image>();
  }
  GameObject* picker = hud::Node("PurchaseSlider", o, {{0.5f, 0.5f}, {0, 0}, {360, 140}});
  ui.PurchaseSlider = picker;
  engine::Image* wheel =
      hud::Picture("ColorImage", &picker->transform(), {{0.5f, 0.5f}, {0, 10}, {320, 110}},
                   ColourWheelSprite(), Color::White(), true);
  // The mark is a child of the image, so its position is relative to the image and it moves along
  // with it.
  GameObject* marker =
      hud::Node("PickerMark", &wheel->transform(), {{0.5f, 0.5f}, {0, 0}, {12, 12}});
  marker->AddComponent<engine::Image>()->color(kInk);
  auto* cpicker = wheel->gameObject().AddComponent<game::ColorPicker>();
  cpicker->pickerObj = marker;
  cpicker->alphaTolerancy = 10;
  ui.cPicker = cpicker;
  // The trigger sits on the image itself, the object that also has the ColorPicker, so pointer
  // events on the image are what reaches the handlers below.
  auto* trigger = wheel->gameObject().AddComponent<engine::EventTrigger>();
  engine::Ref<game::ColorPicker> cp(cpicker);
  trigger->AddListener(engine::EventTriggerType::PointerEnter, [cp](engine::PointerEventData&) {
    if (cp) cp->OnEnter();
  });
  trigger->AddListener(engine::EventTriggerType::PointerExit, [cp](engine::PointerEventData&) {
    if (cp) cp->OnExit();
  });
  // One handler serves both press and drag, so the colour is picked again while the pointer moves
  // and not only where it first went down.
  auto pick = [cp](engine::PointerEventData& e) {
    if (!cp) return;
    // A finger gives no hover first: a press on the image counts as being over it.
    cp->OnEnter();
    cp->OnClick(e.position);
  };
  trigger->AddListener(engine::EventTriggerType::PointerDown, pick);
  trigger->AddListener(engine::EventTriggerType::Drag, pick);
  // Added after the image, so it is drawn over it and takes the presses while it is active. Its
  // black at 70 percent leaves the colours visible behind the offer.
  engine::Button* buyPicker =
      Flat("PurchaseSliderUnlockCoins", &picker->transform(), {{0.5f, 0.5f}, {0, 0}, {320, 110}},
           Color(0, 0, 0, 0.7f), "", 20,
           content::menus::On(&garage, &BaseGarage::ColorSliderPurchaseButton));
  ui.PurchaseSliderUnlockCoins = &buyPicker->gameObject();
  ui.ColorSliderCoins = Caption(buyPicker);
  // The price is read once, when the scene is built, and the label keeps that number until
  // something sets its text again.
  ui.ColorSliderCoins->text("UNLOCK THE COLOUR PICKER\n" +
                            std::to_string(game::VornGameConstants::colorsliderunlock_coins()) +
                            " COINS");
  // The options start closed, which makes the first press on PAINT open them.
  options->SetActive(false);

  // The price, the XP it needs, or DRIVE.
  engine::Button* coins = Flat("CoinsButton", p, {{0.5f, 0}, {0, 50}, {300, 60}}, kChosenColor, "",
                               26, content::menus::On(&garage, &BaseGarage::CoinPurchaseButton));
  // The price button and DRIVE below have the same place and size, so ui is given both and just
  // one should be active at a time. The XP label covers 83 to 127 above the panel's bottom edge,
  // clear of the buttons, which end at 80.
  ui.CoinsButton = &coins->gameObject();
  ui.CoinButtonText = Caption(coins);
  ui.CoinButtonText->color(kDarkInk);
  GameObject* xp = hud::Node("UnlockByXPLabel", p, {{0.5f, 0}, {0, 105}, {300, 44}});
  xp->AddComponent<engine::Image>()->sprite(ButtonSprite());
  xp->GetComponent<engine::Image>()->type(engine::Image::Type::Sliced);
  xp->GetComponent<engine::Image>()->color(kLink);
  hud::Label("Text", &xp->transform(), {{0.5f, 0.5f}, {0, 0}, {300, 44}}, "", 16);
  ui.UnlockByXPLabel = xp;
  engine::Button* drive = Flat("SelectCurrentCar", p, {{0.5f, 0}, {0, 50}, {300, 60}}, kConfirm,
                               "DRIVE", 28, content::menus::On(&garage, &BaseGarage::SelectCar));
  ui.SelectCurrentCar = &drive->gameObject();
}

// A pop-up over the whole screen: a dimmed backdrop, a card with its words, and its buttons.
GameObject* Popup(const std::string& name, Transform* canvas, const std::string& words) {
  GameObject* popup = hud::Stretch(name, canvas);
  // The backdrop comes before the card so that the card is drawn on top of it. The names "Card"
  // and "Text" matter, as the code that adds buttons or moves the words finds the objects by them.
  hud::Backdrop("Dim", &popup->transform(), kDim);
  GameObject* card = hud::Node("Card", &popup->transform(), {{0.5f, 0.5f}, {0, 0}, {620, 320}});
  Panel(card->AddComponent<engine::Image>())->color(kCard);
  hud::Label("Text", &card->transform(), {{0.5f, 0.5f}, {0, 60}, {580, 140}}, words, 24);
  // Each pop-up starts hidden. Callers still add buttons and gauges to it afterwards, which works
  // on an inactive object.
  popup->SetActive(false);
  return popup;
}

// Meant only for objects made by Popup: the result is used without a null check, so the child name
// has to stay the same in both places.
Transform* Card(GameObject* popup) { return popup->transform().Find("Card"); }

// Builds the pop-ups hidden and gives each to the garage, whose methods most of the buttons call.
// It runs after the rest of the canvas is made, because later children are drawn over earlier
// ones.
void Popups(BaseGarage& garage, Transform* canvas) {
  using content::menus::On;
  GameObject* locked = Popup("CarLockedPopUp", canvas, "NOT ENOUGH COINS\nto unlock this car.");
  Flat("LaterButton", Card(locked), {{0.5f, 0.5f}, {-130, -90}, {220, 60}}, kLink, "LATER", 22,
       On(&garage, &BaseGarage::LaterCar));
  Flat("StoreButton", Card(locked), {{0.5f, 0.5f}, {130, -90}, {220, 60}}, kConfirm, "STORE", 22,
       On(&garage, &BaseGarage::CarPopUpStore));
  garage.CarLockedPopUp = locked;

  GameObject* slider =
      Popup("NotEnoughCoinsSlider", canvas, "NOT ENOUGH COINS\nfor the colour picker.");
  Flat("LaterButton", Card(slider), {{0.5f, 0.5f}, {-130, -90}, {220, 60}}, kLink, "LATER", 22,
       On(&garage, &BaseGarage::LaterColorSlider));
  Flat("StoreButton", Card(slider), {{0.5f, 0.5f}, {130, -90}, {220, 60}}, kConfirm, "STORE", 22,
       On(&garage, &BaseGarage::ColorSliderStore));
  garage.NotEnoughCoinsSlider = slider;

  // The refill panel, for the current car.
  GameObject* fuel = Popup("fuelRefillPanel", canvas, "REFUEL YOUR CAR");
  Transform* fc = Card(fuel);
  if (Transform* text = fc->Find("Text")) {
    // Raises the words from 60 to 110. At their usual height the line would run into the gauge,
    // which covers 26 to 54.
    text->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition({0, 110});
  }
  garage.carFuel = Gauge("carFuel", fc, {{0.5f, 0.5f}, {0, 40}, {320, 28}});
  engine::Button* buy = Flat("BuyFuelButton", fc, {{0.5f, 0.5f}, {-130, -50}, {220, 60}},
                             kChosenColor, "", 22, On(&garage, &BaseGarage::BuyFuelWithCoins));
  // The button is made without words; the garage gets its label here so that it can write the cost
  // into it.
  garage.fuelRefillCoins = Caption(buy);
  garage.fuelRefillCoins->color(kDarkInk);
  Flat("FreeFuelButton", fc, {{0.5f, 0.5f}, {130, -50}, {220, 60}}, kConfirm, "FREE FUEL", 22,
       On(&garage, &BaseGarage::FreeFuel));
  // CLOSE calls the same toggle as the "+" button in the details panel, so one method both opens
  // and closes this pop-up.
  Flat("CloseButton", fc, {{0.5f, 0.5f}, {0, -125}, {200, 44}}, kLink, "CLOSE", 20,
       On(&garage, &BaseGarage::ToggleFuelPanel));
  garage.fuelRefillPanel = fuel;

  GameObject* offline =
      Popup("noInternelLevelPanel", canvas, "NO INTERNET CONNECTION\nThe next level needs one.");
  Flat("OkButton", Card(offline), {{0.5f, 0.5f}, {0, -90}, {220, 60}}, kConfirm, "OK", 22,
       [o = engine::Ref<GameObject>(offline)] {
         if (o) o->SetActive(false);
       });
  garage.noInternelLevelPanel = offline;
  GameObject* noNet = Popup("noInternetPopup", canvas,
                            "NO INTERNET CONNECTION WAS FOUND.\n PLEASE TRY AGAIN LATER.");
  Flat("OkButton", Card(noNet), {{0.5f, 0.5f}, {0, -90}, {220, 60}}, kConfirm, "OK", 22,
       [g = engine::Ref<BaseGarage>(&garage)] {
         if (g) g->NoInternetPopup(false);
       });
  garage.noInternetPopup = noNet;
  GameObject* memory = Popup("LowMemoryPopup", canvas, "THE DEVICE IS LOW ON MEMORY.");
  Flat("OkButton", Card(memory), {{0.5f, 0.5f}, {0, -90}, {220, 60}}, kConfirm, "OK", 22,
       On(&garage, &BaseGarage::LowMemoryPopupOk));
  garage.LowMemoryPopup = memory;
  garage.CarRedownloadPopup =
      Popup("CarRedownloadPopup", canvas, "THE CAR MUST BE DOWNLOADED AGAIN.");
  garage.GarageGreetingsPopup = Popup("GarageGreetingsPopup", canvas, "WELCOME TO THE GARAGE!");

  GameObject* download = Popup("DownloadingPanel", canvas, BaseGarage::DownloadingCarText[0]);
  Flat("CancelButton", Card(download), {{0.5f, 0.5f}, {0, -90}, {220, 60}}, kLink, "CANCEL", 22,
       On(&garage, &BaseGarage::CancelDownload));
  garage.DownloadingPanel = download;
  // Made after the download panel, so the question appears on top of it when both are open.
  GameObject* confirm = Popup("DownloadingCancelConfirmPanel", canvas, "STOP THE DOWNLOAD?");
  Flat("YesButton", Card(confirm), {{0.5f, 0.5f}, {-130, -90}, {220, 60}}, kDanger, "YES", 22,
       On(&garage, &BaseGarage::CancelDownloadYes));
  Flat("NoButton", Card(confirm), {{0.5f, 0.5f}, {130, -90}, {220, 60}}, kLink, "NO", 22,
       On(&garage, &BaseGarage::CancelDownloadNo));
  garage.DownloadingCancelConfirmPanel = confirm;
}

void BuildGarage() {
  engine::Canvas* canvas = ScreenCanvas("Garage Canvas", 0);
  GameObject* root = &canvas->gameObject();
  // It wakes once its references are in place.
  root->SetActive(false);
  auto* garage = root->AddComponent<BaseGarage>();
  auto* ui = root->AddComponent<BaseGarageUIManager>();
  // The showroom's objects have no parent under the canvas root, so switching the root off does
  // not hold them back. The call also sets the garage's spawn point.
  garage->_mouseRotator = Showroom(*garage);
  Transform* t = &root->transform();

  GameObject* bar = hud::Node("TopBar", t, {{0.5f, 1}, {0, -35}, {1280, 70}});
  bar->AddComponent<engine::Image>()->sprite(WhiteSprite());
  bar->GetComponent<engine::Image>()->color(kBar);
  Transform* b = &bar->transform();
  Flat("BackButton", b, {{0, 0.5f}, {90, 0}, {150, 52}}, kLink, "BACK", 22,
       content::menus::On(garage, &BaseGarage::BackToChapterSelectButton));
  hud::Label("Title", b, {{0.5f, 0.5f}, {0, 0}, {400, 56}}, "GARAGE", 36);
  engine::Text* count = hud::Label("DynamicCarLabel", b, {{0, 0.5f}, {300, 0}, {200, 40}}, "", 20);
  count->gameObject().AddComponent<game::DynamicCarLabel>();
  CoinLabel("CoinBalance", b, {{1, 0.5f}, {-110, 0}, {180, 48}}, true);

  CategoryStrip(*garage, t);
  GameObject* arrows = hud::Stretch("CarArrows", t);
  engine::Button* prev =
      Flat("PreviousButton", &arrows->transform(), {{0, 0.5f}, {60, -20}, {72, 120}}, kButtonColor,
           "<", 48, content::menus::On(garage, &BaseGarage::_Previous));
  // Its centre is 460 from the right edge and it covers 424 to 496, just left of the details
  // panel, whose left edge is at 390. Widening the panel means moving this arrow.
  engine::Button* next =
      Flat("NextButton", &arrows->transform(), {{1, 0.5f}, {-460, -20}, {72, 120}}, kButtonColor,
           ">", 48, content::menus::On(garage, &BaseGarage::_Next));
  garage->PreviousButton = &prev->gameObject();
  garage->NextButton = &next->gameObject();
  DetailsPanel(*garage, *ui, t);
  Popups(*garage, t);
  // The panel follows the shown car, and redraws it when DRIVE makes it the current car.
  engine::Ref<BaseGarage> g(garage);
  // The ui component sits on the same object as the garage that raises the event, so the two exist
  // and go together, and the handler can hold a plain pointer to it.
  garage->_vehicleChanged.Subscribe(
      ui, [ui](const game::_DynamicCarProperties& car) { ui->UpdateVehicleDetails(car); });
  // The car passed in is ignored. The panel is redrawn from the car on show, looked up at that
  // moment, and stays as it is when CarAtIndex returns null.
  garage->_vehicleSelected.Subscribe(ui, [ui, g](const game::_DynamicCarProperties&) {
    if (!g) return;
    if (const game::_DynamicCarProperties* shown = g->CarAtIndex())
      ui->UpdateVehicleDetails(*shown);
  });
  // This has to come last. The garage and ui wake here, and by now their references are filled and
  // both subscriptions are in place, so a car change raised during waking already reaches the
  // panel.
  root->SetActive(true);
}

}  // namespace

// Only stores the builder under the scene's name; nothing is created until that scene is loaded.
// It therefore has to run before anything loads "Garage".
void RegisterGarageScene() {
  engine::SceneManager::Register("Garage", [](engine::Scene&) { BuildGarage(); });
}

}  // namespace content::menus
