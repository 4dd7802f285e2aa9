#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "app/FrontEnd.h"
#include "content/Content.h"
#include "content/roads/Paint.h"
#include "content/roads/Signals.h"
#include "content/scenes/LevelSet.h"
#include "content/scenes/Weather.h"
#include "content/scenes/menus/HubParts.h"
#include "content/scenes/menus/MenuArt.h"
#include "content/scenes/menus/MenuWidgets.h"
#include "content/scenes/menus/TitleScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/frontend/ImageFill.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/AutoSave.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/GameManager.h"
#include "game/level/hud/Steering.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/menus/startup/Intro.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameConstants.h"
#include "game/state/LoadDynamicData.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/app/WidgetProbe.h"
#include "tests/support/ShownControls.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/QuickSplash.h"

namespace app_test {
namespace {

using engine::Vec2;
using engine::Vec3;

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool Near(Rgb o, int tolerance = 3) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
           std::abs(b - o.b) <= tolerance;
  }
  bool operator==(const Rgb&) const = default;
};

// The real window under Xvfb, 1280 x 720, on a fresh test world. These tests run as the ctest
// entry app_window_xvfb, which starts Xvfb and sets TOLLMERE_WINDOW_TESTS.
class WindowTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  std::unique_ptr<app::FrontEnd> fe;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;

  void SetUp() override {
    if (!std::getenv("TOLLMERE_WINDOW_TESTS")) {
      GTEST_SKIP() << "needs a display: runs under Xvfb as the ctest entry app_window_xvfb";
    }
    if (!engine::gl::Window::DisplayAvailable()) GTEST_SKIP() << "no DISPLAY to open a window on";
    std::string error;
    fe = app::FrontEnd::Open({"Tollmere test", 1280, 720, false}, error);
    ASSERT_TRUE(fe) << error;
    ASSERT_EQ(engine::Screen::width(), 1280);
    ASSERT_EQ(engine::Screen::height(), 720);
  }
  void TearDown() override { fe.reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(fe->Frame(1.0f / 30.0f));
  }
  void Grab() { pixels = fe->drawer().ReadPixels(width, height); }
  // A pixel by screen point (from the lower left), as the UI places things.
  Rgb At(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x), 0, width - 1);
    const int row = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
    const uint8_t* p = &pixels[(static_cast<size_t>(row) * width + px) * 3];
    return {p[0], p[1], p[2]};
  }
  Vec2 Project(const Vec3& world) const {
    const auto& view = fe->drawer().scene().lastView();
    const engine::Mat4 vp = engine::gl::ProjectionMatrix(*view) * engine::gl::ViewMatrix(*view);
    const engine::Vec4 clip = vp * engine::Vec4(world, 1.0f);
    const Vec2 ndc = Vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * width, (ndc.y * 0.5f + 0.5f) * height};
  }

  // The scale factor of the root canvas called `name`.
  static float CanvasScale(const char* name) {
    return engine::GameObject::Find(name)->GetComponent<engine::Canvas>()->scaleFactor();
  }

  // Chapter1_Level_1 in its city, on its first intro page.
  void LoadTheFirstLevel() {
    content::RegisterAll();
    engine::GameObject::Create("Catalogue")->AddComponent<game::CarDynamicData>();
    engine::GameObject::Create("Tables")->AddComponent<game::LoadDynamicData>();
    Frames(1);
    content::LoadLevelSceneSet("Chapter1_Level_1");
    Frames(30);
  }

  // The same past its intro pages, its passengers boarded, as a player reaches it.
  game::GameManager* gm = nullptr;
  void PlayTheFirstLevel() {
    LoadTheFirstLevel();
    gm = game::GameManager::gameManager.get();
    ASSERT_TRUE(gm && gm->temp && gm->myCar);
    engine::UiTestDriver finger(1);
    for (const char* page : {"IntroCanvas/LevelInfo/Continue", "IntroCanvas/Controls/Continue",
                             "IntroCanvas/Ready/Continue"}) {
      ASSERT_TRUE(finger.Tap(page)) << page;
    }
    Frames(2);
    game::UIManager* ui = game::UIManager::ui.get();
    ASSERT_TRUE(ui);
    if (ui->InstructionPanel->activeSelf()) {
      ASSERT_TRUE(finger.Tap("HUD Canvas/InstructionPanel/OKButton"));
    }
    // The controls come back once the passengers are in.
    for (int i = 0; i < 20 * 30 && !ui->onScreenUIPanel->activeInHierarchy(); ++i) Frames(1);
    ASSERT_TRUE(ui->onScreenUIPanel->activeInHierarchy());
    Frames(2);
  }

  void Push(const SDL_Event& e) {
    SDL_Event copy = e;
    ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
  }
  // Mouse events in window coordinates (rows from the top), as SDL reports them.
  void Mouse(Uint32 type, Vec2 screen) {
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(screen.x),
              y = engine::Screen::height() - static_cast<int>(screen.y);
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    Push(e);
  }
  void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    Push(e);
  }
};

constexpr engine::Color kMagenta(1, 0, 1, 1), kCyan(0, 1, 1, 1);

engine::Color Times(engine::Color a, engine::Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Rgb Byte(engine::Color c) {
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255))};
}

// What an image shows at a screen point, as the UI drawer samples it: its sprite's texels there
// (filtered between neighbours; a sliced image through its cells) times its colour.
engine::Color SpriteAt(const engine::Image& image, Vec2 screen) {
  const engine::Sprite& sprite = *image.sprite();
  // The pixel that At reads is sampled at its centre.
  screen = glm::floor(screen) + Vec2(0.5f);
  const std::array<Vec3, 4> c = image.rectTransform().GetWorldCorners();
  const Vec2 o(c[0]), ex = Vec2(c[3]) - o, ey = Vec2(c[1]) - o;
  Vec2 unit(glm::dot(screen - o, ex) / glm::dot(ex, ex),
            glm::dot(screen - o, ey) / glm::dot(ey, ey));
  const engine::Rect& r = sprite.rect();
  Vec2 uv = unit;
  if (image.type() == engine::Image::Type::Sliced && sprite.hasBorder()) {
    const engine::Rect size = image.rectTransform().rect();
    for (const auto& cell : engine::gl::SliceCells({size.width, size.height}, {r.width, r.height},
                                                   sprite.border(), sprite.pixelsPerUnit())) {
      if (!cell.unit.Contains(unit)) continue;
      uv = {cell.uv.x + (unit.x - cell.unit.x) / cell.unit.width * cell.uv.width,
            cell.uv.y + (unit.y - cell.unit.y) / cell.unit.height * cell.uv.height};
      break;
    }
  }
  const engine::Texture& t = *sprite.texture();
  const float x = r.x + uv.x * r.width - 0.5f, y = r.y + uv.y * r.height - 0.5f;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const auto mix = [](engine::Color a, engine::Color b, float k) {
    return engine::Color(a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k,
                         a.a + (b.a - a.a) * k);
  };
  const engine::Color texel = mix(mix(t.GetPixel(x0, y0), t.GetPixel(x0 + 1, y0), fx),
                                  mix(t.GetPixel(x0, y0 + 1), t.GetPixel(x0 + 1, y0 + 1), fx), fy);
  return Times(texel, image.DrawColor());
}

// The same hue: the lit colour is the surface colour times the light's strength.
bool SameHue(Rgb seen, engine::Color surface) {
  const Vec3 a(seen.r, seen.g, seen.b), b(surface.r, surface.g, surface.b);
  if (glm::length(a) < 1.0f || glm::length(b) < 1e-3f) return glm::length(a) < 8.0f;
  return glm::dot(glm::normalize(a), glm::normalize(b)) > 0.995f;
}

TEST_F(WindowTest, TheFirstLevelShowsTheGroundTheCarAndTheHudWhereItIs) {
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
  // The chase camera comes round from the side to behind the car.
  Frames(150);
  Grab();

  // The HUD's own controls at their right-hand places, each in its sprite's colour: a fault in
  // a sprite, the canvas order or the layout shows here. Places are in canvas units from a
  // corner of the screen; the canvas scales them by the screen's height.
  const float scale = CanvasScale("HUD Canvas");
  struct Case {
    const char* name;
    Vec2 corner;  // the corner the layout measures from
    Vec2 at;      // where the layout puts it, in canvas units
    Vec2 probe;   // off the centre, clear of a caption or mark
  };
  const Case cases[] = {
      {"acc", {0, 0}, {80.7f, 109.2f}, {-29, -30}},
      {"brakes", {0, 0}, {203.4f, 92.8f}, {-38, -30}},
      {"Pause", {1, 1}, {-40, -40}, {-20, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec2 want = c.corner * Vec2(width, height) + c.at * scale;
    const Vec2 probe = want + c.probe * scale;
    engine::GameObject* go = engine::GameObject::Find(c.name);
    ASSERT_TRUE(go && go->activeInHierarchy());
    const auto* rect = go->GetComponent<engine::RectTransform>();
    const Vec2 centre = rect->WorldCenter();
    EXPECT_NEAR(centre.x, want.x, 0.5f);
    EXPECT_NEAR(centre.y, want.y, 0.5f);
    const auto* image = go->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite());
    const Rgb painted = Byte(SpriteAt(*image, probe));
    EXPECT_TRUE(At(probe.x, probe.y).Near(painted))
        << "drawn in its sprite's colour, above the world and the panels";
    // Just outside its right edge, on the same row: something else.
    float right = centre.x;
    for (const Vec3& corner : rect->GetWorldCorners()) right = std::max(right, corner.x);
    EXPECT_FALSE(At(right + 6, probe.y).Near(painted, 1)) << "the widget has its size";
  }
  EXPECT_FALSE(engine::GameObject::Find("IntroCanvas") &&
               engine::GameObject::Find("IntroCanvas")->activeInHierarchy())
      << "the intro pages are gone";

  // The speed text sets ink inside its own rectangle, and nowhere else.
  engine::GameObject* speedText = engine::GameObject::Find("speedText");
  ASSERT_TRUE(speedText);
  auto* text = speedText->GetComponent<engine::Text>();
  ASSERT_FALSE(text->text().empty());
  const auto corners = speedText->GetComponent<engine::RectTransform>()->GetWorldCorners();
  const std::vector<uint8_t> withText = pixels;
  text->enabled(false);
  fe->drawer().Draw();
  Grab();
  text->enabled(true);
  int inkInside = 0, inkOutside = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 3;
      if (std::equal(&pixels[i], &pixels[i] + 3, &withText[i])) continue;
      const bool in = x >= corners[0].x - 1 && x <= corners[2].x + 1 && y >= corners[0].y - 1 &&
                      y <= corners[2].y + 1;
      (in ? inkInside : inkOutside) += 1;
    }
  }
  EXPECT_GT(inkInside, 60) << "the speed '" << text->text() << "' is drawn";
  EXPECT_EQ(inkOutside, 0);

  // The car's outline on screen.
  const engine::Transform& car = gm->temp->transform();
  std::vector<engine::MeshRenderer*> parts =
      car.gameObject().GetComponentsInChildren<engine::MeshRenderer>();
  ASSERT_FALSE(parts.empty());
  engine::Bounds box = parts[0]->bounds();
  for (auto* r : parts) box.Encapsulate(r->bounds());
  Vec2 lo(1e9f), hi(-1e9f);
  engine::Vec3 corners3[8];
  box.Corners(corners3);
  for (const Vec3& c : corners3) {
    const Vec2 s = Project(c);
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  lo = glm::max(lo, Vec2(0.0f));
  hi = glm::min(hi, Vec2(static_cast<float>(width), static_cast<float>(height)));
  ASSERT_GT(hi.x - lo.x, 50.0f);
  ASSERT_GT(hi.y - lo.y, 50.0f);
  // The ground beside the car, with the colour of the surface a ray from above finds there,
  // well clear of a kerb, which hides the ground just beyond it from a camera above the car.
  bool sawGround = false;
  for (float side : {1.0f, -1.0f}) {
    for (float along : {0.0f, 3.0f, -3.0f, 8.0f}) {
      const Vec3 p =
          car.position() + car.right() * side * (box.extents.x + 5.0f) + car.forward() * along;
      engine::RaycastHit hit;
      if (!engine::Physics::Raycast(p + Vec3(0, 100, 0), Vec3(0, -1, 0), hit, 200.0f)) continue;
      const Vec2 g = Project(hit.point);
      const bool onScreen = g.x > 0 && g.x < width && g.y > 0 && g.y < height;
      const bool besideCar = g.x < lo.x || g.x > hi.x || g.y < lo.y || g.y > hi.y;
      auto* ground = hit.transform()->gameObject().GetComponent<engine::MeshRenderer>();
      const bool underUi = engine::EventSystem::current().Raycast(g) != nullptr;
      if (hit.point.y > 0.5f || !onScreen || !besideCar || underUi || !ground) continue;
      sawGround = true;
      EXPECT_TRUE(SameHue(At(g.x, g.y), ground->sharedMaterial()->color()))
          << hit.transform()->gameObject().name();
      break;
    }
    if (sawGround) break;
  }
  EXPECT_TRUE(sawGround) << "some ground beside the car is in view";

  // Hiding the car's parts changes the picture inside its outline and nowhere else.
  const std::vector<uint8_t> withCar = pixels;
  for (auto* r : parts) r->enabled(false);
  fe->drawer().Draw();
  Grab();
  for (auto* r : parts) r->enabled(true);
  int inside = 0, insideChanged = 0, outsideChanged = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 3;
      const bool changed = !std::equal(&pixels[i], &pixels[i] + 3, &withCar[i]);
      const bool in = x >= lo.x && x <= hi.x && y >= lo.y && y <= hi.y;
      inside += in ? 1 : 0;
      insideChanged += in && changed ? 1 : 0;
      outsideChanged += !in && changed ? 1 : 0;
    }
  }
  EXPECT_GT(insideChanged, inside / 3) << "the car covers much of its outline";
  EXPECT_EQ(outsideChanged, 0);
}

// Relative luminance of a drawn pixel, and the contrast ratio of two (1 to 21).
double Luminance(Rgb c) {
  auto lin = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double Contrast(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The first shown text with words at or under an object.
engine::Text* WordsOf(engine::GameObject& go) {
  if (!go.activeInHierarchy()) return nullptr;
  if (auto* t = go.GetComponent<engine::Text>(); t && t->enabled() && !t->text().empty()) return t;
  for (int i = 0; i < go.transform().childCount(); ++i) {
    if (auto* t = WordsOf(go.transform().GetChild(i)->gameObject())) return t;
  }
  return nullptr;
}

class WindowWordsTest : public WindowTest {
 protected:
  struct Ink {
    int pixels = 0;
    double contrast = 1.0;  // the strongest between an inked pixel and what is behind it
  };
  // The text's ink: the pixels that change when it is not drawn, against what shows there then.
  Ink InkOf(engine::Text& text) {
    fe->drawer().Draw();
    Grab();
    const std::vector<uint8_t> with = pixels;
    text.enabled(false);
    fe->drawer().Draw();
    Grab();
    text.enabled(true);
    Ink ink;
    for (size_t i = 0; i + 2 < pixels.size(); i += 3) {
      const Rgb a{with[i], with[i + 1], with[i + 2]}, b{pixels[i], pixels[i + 1], pixels[i + 2]};
      if (a == b) continue;
      ++ink.pixels;
      ink.contrast = std::max(ink.contrast, Contrast(a, b));
    }
    return ink;
  }
  void ExpectLegible(const char* path) {
    SCOPED_TRACE(path);
    engine::GameObject* go = engine::GameObject::Find(path);
    ASSERT_TRUE(go && go->activeInHierarchy());
    engine::Text* text = WordsOf(*go);
    ASSERT_TRUE(text) << "has words";
    const Ink ink = InkOf(*text);
    EXPECT_GT(ink.pixels, 30) << "'" << text->text() << "' is drawn";
    EXPECT_GE(ink.contrast, 4.5) << "'" << text->text() << "' stands out from what is behind";
  }
};

TEST_F(WindowWordsTest, TheIntroPagesWordsStandOutFromWhatIsBehindThem) {
  LoadTheFirstLevel();
  for (const char* path :
       {"IntroCanvas/LevelInfo/Card/ChapterName", "IntroCanvas/LevelInfo/Card/LevelNum",
        "IntroCanvas/LevelInfo/Card/IntroText", "IntroCanvas/LevelInfo/Card/Reward/Caption",
        "IntroCanvas/LevelInfo/Card/Reward/LevelReward", "IntroCanvas/LevelInfo/Continue"}) {
    ExpectLegible(path);
  }
  // The reward's coin is a picture beside its number, not a blank square.
  auto* coin = engine::GameObject::Find("IntroCanvas/LevelInfo/Card/Reward/Coin");
  ASSERT_TRUE(coin && coin->activeInHierarchy());
  const Vec2 c = coin->GetComponent<engine::RectTransform>()->WorldCenter();
  Grab();
  EXPECT_FALSE(At(c.x, c.y).Near(At(c.x + 8, c.y), 40)) << "the coin has its mark";
  // The CONTINUE label lies on its button.
  auto* button = engine::GameObject::Find("IntroCanvas/LevelInfo/Continue");
  const auto corners = button->GetComponent<engine::RectTransform>()->GetWorldCorners();
  const auto label = WordsOf(*button)->rectTransform().GetWorldCorners();
  EXPECT_GE(label[0].x, corners[0].x - 0.5f);
  EXPECT_GE(label[0].y, corners[0].y - 0.5f);
  EXPECT_LE(label[2].x, corners[2].x + 0.5f);
  EXPECT_LE(label[2].y, corners[2].y + 0.5f);

  engine::UiTestDriver finger(1);
  ASSERT_TRUE(finger.Tap("IntroCanvas/LevelInfo/Continue"));
  Frames(1);
  for (const char* path : {"IntroCanvas/Controls/Card/Title", "IntroCanvas/Controls/LeftHand",
                           "IntroCanvas/Controls/RightHand", "IntroCanvas/Controls/Continue"}) {
    ExpectLegible(path);
  }
  // The two cards are told apart by their colour, away from their words.
  Grab();
  Rgb cards[2];
  int i = 0;
  for (const char* path : {"IntroCanvas/Controls/LeftHand", "IntroCanvas/Controls/RightHand"}) {
    const auto rc =
        engine::GameObject::Find(path)->GetComponent<engine::RectTransform>()->GetWorldCorners();
    cards[i++] = At(rc[0].x + 8, rc[0].y + 8);
  }
  EXPECT_GT(std::abs(cards[0].r - cards[1].r) + std::abs(cards[0].g - cards[1].g) +
                std::abs(cards[0].b - cards[1].b),
            60);
}

// Every control of the HUD in play says what it is: words that stand out from it, or a
// picture (more than one colour drawn in its rectangle).
TEST_F(WindowWordsTest, EveryShownHudControlShowsALabelOrAPicture) {
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
  Frames(2);
  std::vector<engine::GameObject*> controls;
  testing_support::ShownControls(game::UIManager::ui->transform(), controls);
  ASSERT_FALSE(controls.empty());
  for (engine::GameObject* go : controls) {
    SCOPED_TRACE(go->name());
    if (engine::Text* text = WordsOf(*go)) {
      const Ink ink = InkOf(*text);
      EXPECT_GT(ink.pixels, 10) << "'" << text->text() << "' is drawn";
      EXPECT_GE(ink.contrast, 3.0) << "'" << text->text() << "' stands out";
      continue;
    }
    auto* image = go->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite()) << "neither words nor a picture";
    Grab();
    const auto rc = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
    double lo = 1.0, hi = 0.0;
    for (float x = rc[0].x + 1; x < rc[2].x - 1; x += 2) {
      for (float y = rc[0].y + 1; y < rc[2].y - 1; y += 2) {
        const double l = Luminance(At(x, y));
        lo = std::min(lo, l);
        hi = std::max(hi, l);
      }
    }
    EXPECT_GE((hi + 0.05) / (lo + 0.05), 3.0) << "a picture, not a plain square";
  }
}

TEST_F(WindowTest, AClickInTheWindowReachesTheHudsHandlerATestTapReaches) {
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
  const bool before = game::VornGameConstants::ABSOn();
  engine::UiTestDriver finger(1);
  ASSERT_TRUE(finger.Tap("ABSButton"));
  ASSERT_EQ(game::VornGameConstants::ABSOn(), !before) << "the test tap reaches UIManager";

  // The same button clicked with the window's mouse, a drag away and back on the way.
  const Vec2 at = *engine::UiTestDriver::CenterOf("ABSButton");
  Mouse(SDL_MOUSEBUTTONDOWN, at);
  Frames(1);
  Mouse(SDL_MOUSEMOTION, at + Vec2(20, 0));
  Frames(1);
  Mouse(SDL_MOUSEMOTION, at);
  Frames(1);
  EXPECT_EQ(game::VornGameConstants::ABSOn(), !before) << "a press alone does not click";
  Mouse(SDL_MOUSEBUTTONUP, at);
  Frames(1);
  EXPECT_EQ(game::VornGameConstants::ABSOn(), before);
  auto* label = engine::GameObject::Find("ABSButton")->GetComponentInChildren<engine::Text>(true);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), before ? "ABS ON" : "ABS OFF");
}

TEST_F(WindowTest, AHeldKeyDrivesTheCarThroughTheAcceleratorAndEscapeIsTheBackKey) {
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
  ASSERT_TRUE(game::UIManager::engineStarted);
  game::VehicleControl& car = *gm->myCar;
  ASSERT_EQ(car.accelFwd, 0.0f);
  const float speedBefore = gm->myCarRigidbody->speed();
  Key(SDLK_w, true);
  Frames(45);
  EXPECT_GT(car.accelFwd, 0.0f) << "the HUD's accelerator handler gave the car throttle";
  EXPECT_GT(gm->myCarRigidbody->speed(), speedBefore + 1.0f);
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::W)) << "the game sees the touch, not the key";
  Key(SDLK_w, false);
  Frames(1);
  EXPECT_EQ(car.accelFwd, 0.0f);

  Key(SDLK_ESCAPE, true);
  Frames(1);
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
  Key(SDLK_ESCAPE, false);
  Frames(1);
}

// The drawn view is the level's chase camera: behind the car while it drives, the car kept
// in the middle of the picture; the view keys press the HUD's view buttons.
TEST_F(WindowTest, TheChaseCameraKeepsTheDrivenCarInViewAndTheViewKeysSwitchViews) {
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
  Frames(150);
  Grab();
  ASSERT_TRUE(fe->drawer().scene().lastView().has_value()) << "the level has a camera";
  const engine::Transform& car = gm->temp->transform();
  const engine::Transform& eye = engine::Camera::main()->transform();
  auto* cars = gm->temp->GetComponent<game::Cars>();
  ASSERT_TRUE(cars && cars->body);
  auto drawnFrom = [&] { return fe->drawer().scene().lastView()->position; };
  auto carOnScreen = [&] { return Project(cars->body->bounds().center); };

  const Vec3 start = car.position();
  Key(SDLK_w, true);
  for (int i = 0; i < 12; ++i) {
    Frames(10);
    SCOPED_TRACE(i);
    EXPECT_LT(glm::length(drawnFrom() - eye.position()), 1e-3f) << "drawn from the camera";
    EXPECT_LT(engine::Vector3::Dot(eye.position() - car.position(), car.forward()), -5.0f)
        << "behind the car";
    const Vec2 at = carOnScreen();
    EXPECT_NEAR(at.x, width * 0.5f, width * 0.05f);
    EXPECT_GT(at.y, height * 0.15f);
    EXPECT_LT(at.y, height * 0.6f);
  }
  Key(SDLK_w, false);
  EXPECT_GT(glm::length(car.position() - start), 15.0f) << "the car drove off";
  // To rest, and the camera with it.
  Key(SDLK_s, true);
  for (int i = 0; i < 150 && gm->myCarRigidbody->speed() > 0.3f; ++i) Frames(1);
  Key(SDLK_s, false);
  Frames(150);

  auto press = [&](SDL_Keycode key) {
    Key(key, true);
    Frames(1);
    Key(key, false);
    Frames(2);
  };
  // The side view button does nothing.
  const Vec3 before = drawnFrom();
  press(SDLK_x);
  EXPECT_EQ(game::GameConstants::camPosition(), 0);
  EXPECT_LT(glm::length(drawnFrom() - before), 0.05f);

  // The next view, three times round to the chase view: each drawn from its anchor on the car.
  struct Step {
    int view;
    const char* anchor;  // empty: the chase view, behind the car
  };
  for (const Step step :
       {Step{1, "RooftopView"}, Step{2, "InteriorPoint"}, Step{3, "BonetPoint"}, Step{0, ""}}) {
    SCOPED_TRACE(step.view);
    press(SDLK_v);
    EXPECT_EQ(game::GameConstants::camPosition(), step.view);
    if (step.anchor[0] != '\0') {
      const engine::Transform* anchor = car.Find(step.anchor);
      ASSERT_TRUE(anchor);
      EXPECT_LT(glm::length(drawnFrom() - anchor->position()), 1e-3f);
    }
    EXPECT_EQ(cars->body->enabled(), step.view < 2) << "the body is hidden from inside";
  }
  Frames(150);
  EXPECT_LT(engine::Vector3::Dot(drawnFrom() - car.position(), car.forward()), -5.0f);

  // The front view button turns round to look back at the car, and back again.
  for (const float side : {1.0f, -1.0f}) {
    press(SDLK_c);
    Frames(150);
    EXPECT_GT(side * engine::Vector3::Dot(drawnFrom() - car.position(), car.forward()), 5.0f);
    const Vec2 at = carOnScreen();
    EXPECT_NEAR(at.x, width * 0.5f, width * 0.05f);
  }
}

TEST_F(WindowTest, ClosingTheWindowLetsGoOfHeldKeysAndTheMouse) {
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
  game::VehicleControl& car = *gm->myCar;
  Key(SDLK_w, true);
  Mouse(SDL_MOUSEBUTTONDOWN, *engine::UiTestDriver::CenterOf("steeringWheel") + Vec2(0, 30));
  Frames(3);
  ASSERT_TRUE(game::UIManager::ui->steering->wheelBeingHeld);
  engine::InputModule& input = tw.world().Module<engine::InputModule>();
  ASSERT_EQ(input.touchCount(), 2);
  ASSERT_GT(car.accelFwd, 0.0f);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(fe->Frame(1.0f / 30.0f)) << "closed";
  // The world goes on without its window: nothing is left pressed.
  tw.Step(2);
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(car.accelFwd, 0.0f);
  EXPECT_FALSE(game::UIManager::ui->steering->wheelBeingHeld);

  // Gone, the front end leaves the game as it was, drawing nothing: the level plays on.
  const engine::Vec3 at = car.transform().position();
  fe.reset();
  EXPECT_EQ(tw.world().Module<engine::gl::GlDrawModule>().drawer(), nullptr);
  tw.Step(5);
  EXPECT_EQ(game::GameManager::gameManager.get(), gm);
  EXPECT_EQ(gm->currentGameState, game::AllGameStates::INGAME);
  EXPECT_LT(glm::length(car.transform().position() - at), 1.0f);
}

// The drawer's camera path on a small scene: a camera with its own field of view, clip planes
// and background, a directional light, a textured quad, and quads just past either clip plane.
TEST_F(WindowTest, ACameraInTheSceneDrawsWithItsViewClipPlanesSkyAndLights) {
  const engine::Color sky(0.1f, 0.2f, 0.6f);
  engine::GameObject* eye = engine::GameObject::Create("Eye");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView(60.0f);
  camera->nearClipPlane(0.5f);
  camera->farClipPlane(20.0f);
  camera->backgroundColor(sky);
  // Shining along +Z, straight onto the quads, which face the camera: ambient 0.42 + 0.58.
  engine::GameObject* sun = engine::GameObject::Create("Sun");
  auto* light = sun->AddComponent<engine::Light>();
  light->type(engine::LightType::Directional);
  light->color(engine::Color(1.0f, 0.5f, 0.0f));
  light->intensity(0.58f);
  const Vec3 lit(1.0f, 0.42f + 0.29f, 0.42f);

  // Texel (x, y) from the lower left: red, green / blue, white.
  auto texture = std::make_shared<engine::Texture>(2, 2, "quadrants");
  texture->SetPixel(0, 0, engine::Color::Red());
  texture->SetPixel(1, 0, engine::Color::Green());
  texture->SetPixel(0, 1, engine::Color::Blue());
  texture->SetPixel(1, 1, engine::Color::White());
  auto quad = [](const char* name, Vec3 at, float size, engine::Color color,
                 std::shared_ptr<engine::Texture> tex) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().position(at);
    go->AddComponent<engine::MeshFilter>()->sharedMesh(engine::Mesh::Quad({size, size}));
    auto material = std::make_shared<engine::Material>(name);
    material->color(color);
    if (tex) material->mainTexture(std::move(tex));
    go->AddComponent<engine::MeshRenderer>()->sharedMaterial(material);
    return material;
  };
  quad("Picture", {0, 0, 10}, 4.0f, engine::Color::White(), texture);
  // Scaled and offset to show only the green texel's quarter.
  auto corner = quad("Corner", {-6, 0, 10}, 2.0f, engine::Color::White(), texture);
  corner->mainTextureScale({0.5f, 0.5f});
  corner->mainTextureOffset({0.5f, 0.0f});
  quad("Beyond", {0, 0, 25}, 100.0f, engine::Color::Yellow(), nullptr);
  quad("TooNear", {0, -0.1f, 0.3f}, 0.1f, kMagenta, nullptr);
  Frames(1);
  Grab();
  ASSERT_TRUE(fe->drawer().scene().lastView().has_value());

  auto shade = [&](engine::Color c) {
    return Rgb{static_cast<int>(std::lround(c.r * lit.x * 255)),
               static_cast<int>(std::lround(c.g * lit.y * 255)),
               static_cast<int>(std::lround(c.b * lit.z * 255))};
  };
  // The picture's half size on screen: 2 m at 10 m under a 60 degree vertical view.
  const float half = 2.0f / (10.0f * std::tan(30.0f * engine::kDeg2Rad)) * 360.0f;
  struct Probe {
    const char* what;
    Vec2 at;
    Rgb want;
  };
  const Probe probes[] = {
      {"sky in a corner: the far quad is past the far plane", {20, 20}, Byte(sky)},
      {"lower left texel", {640 - half / 2, 360 - half / 2}, shade(engine::Color::Red())},
      {"lower right texel", {640 + half / 2, 360 - half / 2}, shade(engine::Color::Green())},
      {"upper left texel", {640 - half / 2, 360 + half / 2}, shade(engine::Color::Blue())},
      {"upper right texel, lit by the scene's light",
       {640 + half / 2, 360 + half / 2},
       shade(engine::Color::White())},
      {"outside the right edge", {640 + half + 3, 360 + half / 2}, Byte(sky)},
      {"the offset quarter of the texture",
       {640 - 6.0f / (10.0f * std::tan(30.0f * engine::kDeg2Rad)) * 360.0f, 360},
       shade(engine::Color::Green())},
      {"the quad before the near plane is clipped", {640, 152}, Byte(sky)},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(At(p.at.x, p.at.y).Near(p.want))
        << p.what << ": " << At(p.at.x, p.at.y).r << "," << At(p.at.x, p.at.y).g << ","
        << At(p.at.x, p.at.y).b;
  }
  // Inside the edge the texture's filtering blends in the far column: not sky is enough.
  EXPECT_FALSE(At(640 + half - 3, 360 + half / 2).Near(Byte(sky), 20)) << "the picture's edge";

  // Wider clip planes bring both clipped quads in.
  camera->farClipPlane(30.0f);
  camera->nearClipPlane(0.1f);
  Frames(1);
  Grab();
  EXPECT_TRUE(At(20, 20).Near(shade(engine::Color::Yellow())));
  EXPECT_TRUE(At(640, 152).Near(shade(kMagenta)));
  // A narrower view makes the picture larger.
  camera->fieldOfView(30.0f);
  Frames(1);
  Grab();
  const float narrow = 2.0f / (10.0f * std::tan(15.0f * engine::kDeg2Rad)) * 360.0f;
  EXPECT_FALSE(At(640 + narrow - 3, 360 + narrow / 2).Near(shade(engine::Color::Yellow()), 20));
  EXPECT_TRUE(At(640 + narrow + 3, 360 + narrow / 2).Near(shade(engine::Color::Yellow())));

  // A second camera, drawn after the first by its depth, clears only the depth: its quad lies
  // beyond the first camera's picture in depth yet shows over it, and its own background never
  // shows.
  engine::GameObject* second = engine::GameObject::Create("Second");
  second->transform().position({200, 0, 0});
  auto* overlay = second->AddComponent<engine::Camera>();
  overlay->depth(1.0f);
  overlay->fieldOfView(60.0f);
  overlay->backgroundColor(engine::Color::Red());
  // Its quad sits just before its far plane, so its depth is beyond anything the first drew.
  overlay->nearClipPlane(0.3f);
  overlay->farClipPlane(15.1f);
  quad("Far", {200, 0, 15}, 3.0f, kCyan, nullptr);
  Frames(1);
  Grab();
  EXPECT_TRUE(At(640, 360).Near(shade(kCyan)));
  EXPECT_TRUE(At(20, 20).Near(shade(engine::Color::Yellow()))) << "the first camera's picture";
}

TEST_F(WindowTest, TranslucentMeshesBlendFromFarToNear) {
  engine::GameObject::Create("Eye")->AddComponent<engine::Camera>()->backgroundColor(
      engine::Color::Black());
  // Full light on faces towards the camera: ambient 0.42 + 0.58.
  auto* light = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
  light->type(engine::LightType::Directional);
  light->intensity(0.58f);
  // Made near first, so that the order of the objects is the wrong one to draw in.
  for (auto [name, z, color] : {std::tuple{"Near", 8.0f, engine::Color(1, 0, 0, 0.5f)},
                                std::tuple{"Far", 9.0f, engine::Color(0, 0, 1, 0.5f)}}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().position({0, 0, z});
    go->AddComponent<engine::MeshFilter>()->sharedMesh(engine::Mesh::Quad({2, 2}));
    auto material = std::make_shared<engine::Material>(name);
    material->color(color);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterial(material);
  }
  Frames(1);
  Grab();
  // Blue over black, then red over that: half red, a quarter blue.
  EXPECT_TRUE(At(640, 360).Near({128, 0, 64})) << At(640, 360).r << "," << At(640, 360).b;
}

TEST_F(WindowTest, ATrafficLightShowsItsPhasesColourOnItsLamp) {
  using content::roads::SignalPhase;
  using content::roads::TrafficLight;
  const engine::Color sky(0.1f, 0.2f, 0.6f);
  TrafficLight* light = content::roads::SignalCrossing("Signal", {});
  // Facing the lamps from down the approach, level with the housing.
  const Vec3 lamps = light->amberLamp->transform().position();
  engine::GameObject* eye = engine::GameObject::Create("Eye");
  eye->transform().position(lamps + Vec3(0.0f, 0.0f, -7.0f));
  eye->AddComponent<engine::Camera>()->backgroundColor(sky);

  struct Case {
    float after;  // seconds since the last case
    SignalPhase phase;
  };
  const Case cases[] = {{0.0f, SignalPhase::Green},
                        {TrafficLight::kGreenSeconds, SignalPhase::Amber},
                        {TrafficLight::kAmberSeconds, SignalPhase::Red},
                        {TrafficLight::kRedSeconds, SignalPhase::Green}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    // One frame of that length: the light moves on by it.
    ASSERT_TRUE(fe->Frame(c.after + 1.0f / 30.0f));
    ASSERT_EQ(light->phase(), c.phase);
    Grab();
    struct Lamp {
      const engine::Ref<engine::MeshRenderer>& lamp;
      SignalPhase lit;
      engine::Color colour;
    };
    using namespace content::roads;
    for (const Lamp& l : {Lamp{light->redLamp, SignalPhase::Red, kLampRed},
                          Lamp{light->amberLamp, SignalPhase::Amber, kLampAmber},
                          Lamp{light->greenLamp, SignalPhase::Green, kLampGreen}}) {
      const Vec2 at = Project(l.lamp->transform().position());
      const Rgb seen = At(at.x, at.y);
      const bool lit = l.lit == c.phase;
      EXPECT_TRUE(SameHue(seen, lit ? l.colour : kLampOff))
          << static_cast<int>(l.lit) << (lit ? " lit" : " dark") << ": " << seen.r << "," << seen.g
          << "," << seen.b;
      // A lit lamp stands out from the dark housing around it.
      if (lit) {
        EXPECT_GT(std::max({seen.r, seen.g, seen.b}), 100);
      }
    }
  }
}

TEST_F(WindowTest, CanvasesDrawInSortingOrderAndAMaskClipsItsChildren) {
  // The canvas made first sorts above the one made after it.
  engine::Canvas* top = HudCanvas("Top", 20);
  engine::Canvas* below = HudCanvas("Below", 5);
  Widget("Over", &top->transform(), {0.5f, 0.5f}, {0, 0}, {200, 200}, engine::Color::Red(),
         nullptr);
  Widget("Under", &below->transform(), {0.5f, 0.5f}, {100, 0}, {200, 200}, engine::Color::Blue(),
         nullptr);
  // A 100-point mask round a 300-point child.
  engine::GameObject* window = Widget("Window", &top->transform(), {0, 0}, {200, 200}, {100, 100},
                                      engine::Color::White(), nullptr);
  window->AddComponent<engine::RectMask2D>();
  Widget("Inside", &window->transform(), {0.5f, 0.5f}, {0, 0}, {300, 300}, engine::Color::Green(),
         nullptr);
  Frames(1);
  Grab();
  EXPECT_TRUE(At(640 + 50, 360).Near(Byte(engine::Color::Red()))) << "the higher order on top";
  EXPECT_TRUE(At(640 + 150, 360).Near(Byte(engine::Color::Blue())));
  EXPECT_TRUE(At(200 + 45, 200 + 45).Near(Byte(engine::Color::Green())));
  EXPECT_FALSE(At(200 + 55, 200).Near(Byte(engine::Color::Green()))) << "clipped to the mask";
  EXPECT_FALSE(At(200, 200 - 55).Near(Byte(engine::Color::Green())));
}

// What the application heard from the window.
class AppEvents : public engine::Behaviour {
 public:
  std::vector<bool> focus, pause;
  void OnApplicationFocus(bool f) override { focus.push_back(f); }
  void OnApplicationPause(bool p) override { pause.push_back(p); }
};

TEST_F(WindowTest, WindowEventsPauseSaveAndReleaseAndScreenFingersTouch) {
  // The real settings file, saved when the application pauses.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tollmere-window-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "settings.db").string();
  {
    engine::SqliteStore store(file);
    engine::SaveOnPauseAndQuit(tw.world(), store);
    auto* heard = engine::GameObject::Create("App")->AddComponent<AppEvents>();
    engine::Canvas* hud = HudCanvas();
    Heard acc, button;
    Widget("acc", &hud->transform(), {0, 0}, {80.7f, 109.2f}, {90, 130}, engine::Color::Green(),
           &acc);
    Widget("Middle", &hud->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100}, engine::Color::Blue(),
           &button);
    Frames(1);
    auto windowEvent = [&](Uint8 event) {
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.event = event;
      Push(e);
    };

    // Minimised: paused, and the store is saved; restored: resumed.
    store.SetInt("marker", 7);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Frames(1);
    EXPECT_TRUE(tw.world().paused);
    EXPECT_EQ(heard->pause, std::vector<bool>{true});
    EXPECT_EQ(engine::SqliteStore(file).GetInt("marker"), 7) << "saved on pause";
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    Frames(1);
    EXPECT_FALSE(tw.world().paused);
    EXPECT_EQ(heard->pause, (std::vector<bool>{true, false}));

    // Focus lost with a key held: the touch goes and the game hears it. (Xvfb may already have
    // given the new window focus.)
    heard->focus.clear();
    Key(SDLK_w, true);
    Frames(2);
    ASSERT_TRUE(acc.held());
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    EXPECT_FALSE(acc.held());
    EXPECT_EQ(heard->focus, std::vector<bool>{false});
    Key(SDLK_w, false);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(1);
    EXPECT_EQ(heard->focus, (std::vector<bool>{false, true}));

    // A screen finger taps the middle button; its copy as a mouse click is dropped.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 42;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    Push(finger);
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    copy.button.x = 80;
    copy.button.y = 720 - 109;
    Push(copy);
    Frames(1);
    EXPECT_TRUE(button.held());
    EXPECT_EQ(acc.downs, 1) << "no touch from the mouse copy";
    finger.type = SDL_FINGERUP;
    Push(finger);
    Frames(1);
    EXPECT_EQ(button.clicks, 1);
    Frames(1);
    EXPECT_EQ(tw.world().Module<engine::InputModule>().touchCount(), 0) << "the finger is gone";
    // The store goes before the world: nothing may save into it later.
    tw.world().onApplicationPause().Clear();
    tw.world().onQuit().Clear();
  }
  std::filesystem::remove_all(dir);
}

TEST_F(WindowTest, ChangedPixelsOfATextureShowInTheNextFrame) {
  engine::Canvas* hud = HudCanvas();
  engine::GameObject* go = engine::CreateUiObject("Picture", &hud->transform());
  go->GetComponent<engine::RectTransform>()->sizeDelta({200, 200});
  auto texture = std::make_shared<engine::Texture>(2, 2, "picture");
  for (int i = 0; i < 4; ++i) texture->SetPixel(i % 2, i / 2, engine::Color::Red());
  go->AddComponent<engine::RawImage>()->texture(texture);
  Frames(1);
  Grab();
  EXPECT_TRUE(At(640, 360).Near(Byte(engine::Color::Red())));
  for (int i = 0; i < 4; ++i) texture->SetPixel(i % 2, i / 2, engine::Color::Blue());
  Frames(1);
  Grab();
  EXPECT_TRUE(At(640, 360).Near(Byte(engine::Color::Blue()))) << "no stale copy is drawn";
}

TEST_F(WindowTest, ResizingKeepsTheCanvasScale) {
  engine::Canvas* hud = HudCanvas();
  Widget("acc", &hud->transform(), {0, 0}, {80.7f, 109.2f}, {90, 130}, engine::Color::Green(),
         nullptr);
  Frames(1);
  SDL_SetWindowSize(fe->window().sdl(), 640, 360);
  for (int i = 0; i < 100 && engine::Screen::width() != 640; ++i) {
    SDL_Delay(10);
    Frames(1);
  }
  ASSERT_EQ(engine::Screen::width(), 640);
  ASSERT_EQ(engine::Screen::height(), 360);
  Frames(1);
  EXPECT_FLOAT_EQ(hud->scaleFactor(), 0.5f);
  Grab();
  ASSERT_EQ(width, 640);
  EXPECT_TRUE(At(80.7f * 0.5f, 109.2f * 0.5f).Near(Byte(engine::Color::Green())));
  EXPECT_FALSE(At(80.7f, 109.2f).Near(Byte(engine::Color::Green())));
}

// The title screen as the game starts it, from the boot scene: each widget where the layout
// puts it and drawn in its colour, then the exit panel by the back key, its NO by the mouse
// and the tap by Enter.
TEST_F(WindowTest, TheTitleAndItsExitPanelAreDrawnWhereTheirLayoutPutsThem) {
  // What the boot scene keeps goes in a folder of the test's own.
  struct DataFolder {
    testing_support::TempDir dir;
    DataFolder() { engine::SetDataFolderOverride(dir.Path()); }
    ~DataFolder() { engine::SetDataFolderOverride({}); }
  } data;
  content::RegisterAll();
  if (!engine::SceneManager::Exists("ChapterLevelSelect")) {
    engine::SceneManager::Register("ChapterLevelSelect", [](engine::Scene&) {});
  }
  testing_support::QuickSplash();
  engine::SceneManager::LoadScene(content::kBootScene);
  Frames(3);
  auto* intro = engine::FindObjectOfType<game::Intro>();
  ASSERT_TRUE(intro && intro->exitGamePanel);
  engine::GameObject* panel = intro->exitGamePanel.get();
  const float scale = CanvasScale("TitleCanvas");
  Grab();

  // The widget's centre is where the layout puts it: `corner` of the screen plus a position in
  // canvas units.
  auto expectAt = [&](const char* path, Vec2 corner, Vec2 at) {
    SCOPED_TRACE(path);
    engine::GameObject* go = engine::GameObject::Find(path);
    ASSERT_TRUE(go && go->activeInHierarchy());
    const Vec2 want = corner * Vec2(width, height) + at * scale;
    const Vec2 centre = go->GetComponent<engine::RectTransform>()->WorldCenter();
    EXPECT_NEAR(centre.x, want.x, 0.5f);
    EXPECT_NEAR(centre.y, want.y, 0.5f);
  };
  // Pixels of `color` inside the widget's rectangle, and outside it on the rows it spans.
  auto ink = [&](const char* path, engine::Color color) {
    const auto rc =
        engine::GameObject::Find(path)->GetComponent<engine::RectTransform>()->GetWorldCorners();
    int in = 0, out = 0;
    for (int y = static_cast<int>(rc[0].y); y < static_cast<int>(rc[2].y); ++y) {
      for (int x = 0; x < width; ++x) {
        if (!At(static_cast<float>(x), static_cast<float>(y)).Near(Byte(color), 6)) continue;
        (x >= rc[0].x && x <= rc[2].x ? in : out) += 1;
      }
    }
    return std::pair{in, out};
  };
  namespace title = content::title;
  const Vec2 middle(0.5f, 0.5f);
  EXPECT_TRUE(At(4, height - 4).Near(Byte(title::kBackground)));
  expectAt("TitleCanvas/Name", middle, title::kNamePos);
  const auto [nameIn, nameOut] = ink("TitleCanvas/Name", title::kName);
  EXPECT_GT(nameIn, 2000) << "the name is drawn large, in its colour";
  EXPECT_EQ(nameOut, 0);
  expectAt("TitleCanvas/TapToContinue/Caption", middle, title::kTapCaptionPos);
  const auto [tapIn, tapOut] = ink("TitleCanvas/TapToContinue/Caption", engine::Color::White());
  EXPECT_GT(tapIn, 200);
  EXPECT_EQ(tapOut, 0);
  expectAt("TitleCanvas/PrivacyPolicy", {0, 0}, title::kPrivacyPos);
  const Vec2 privacy = title::kPrivacyPos * scale;
  EXPECT_TRUE(At(privacy.x - 92, privacy.y).Near(Byte(content::menus::kLink)));
  EXPECT_FALSE(panel->activeSelf());

  // Escape, the back key, opens the exit panel over the title; its buttons stand on its card.
  Key(SDLK_ESCAPE, true);
  Frames(1);
  Key(SDLK_ESCAPE, false);
  Frames(1);
  Grab();
  ASSERT_TRUE(panel->activeSelf());
  struct Button {
    const char* path;
    Vec2 at;
    engine::Color color;
  };
  for (const Button& b : {Button{"TitleCanvas/ExitGamePanel/Card/NoButton", title::kExitNoPos,
                                 content::menus::kConfirm},
                          Button{"TitleCanvas/ExitGamePanel/Card/YesButton", title::kExitYesPos,
                                 content::menus::kDanger},
                          Button{"TitleCanvas/ExitGamePanel/Card/StoreButton", title::kExitStorePos,
                                 content::menus::kLink}}) {
    expectAt(b.path, middle, b.at);
    // Near its left edge, clear of the caption.
    const Vec2 p = middle * Vec2(width, height) + (b.at + Vec2(-95, 20)) * scale;
    EXPECT_TRUE(At(p.x, p.y).Near(Byte(b.color))) << b.path;
  }
  // Outside the card the title shows dimmed.
  const Rgb dimmed = At(4, height - 4), bg = Byte(title::kBackground);
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (bg.r + bg.g + bg.b) / 2);

  // The mouse on NO closes it; Enter then taps the title, which leaves for the hub.
  const Vec2 no = *engine::UiTestDriver::CenterOf("TitleCanvas/ExitGamePanel/Card/NoButton");
  Mouse(SDL_MOUSEBUTTONDOWN, no);
  Frames(1);
  Mouse(SDL_MOUSEBUTTONUP, no);
  Frames(1);
  EXPECT_FALSE(panel->activeSelf());
  Key(SDLK_RETURN, true);
  Frames(1);
  Key(SDLK_RETURN, false);
  Frames(2);
  ASSERT_TRUE(engine::SceneManager::GetActiveScene());
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "ChapterLevelSelect");
}

}  // namespace
}  // namespace app_test

// --- The pause overlay ---

namespace app_test {
namespace {

TEST_F(WindowTest, ThePauseOverlayIsDrawnOverThePausedLevelWhereItsLayoutPutsIt) {
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
  Frames(30);
  engine::UiTestDriver finger(2);
  ASSERT_TRUE(finger.Tap("HUD Canvas/onScreenUIPanel/Pause"));
  Frames(3);
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  Grab();

  // Places are in canvas units from the screen's centre; the canvas scales them by its height.
  const float scale = CanvasScale("Pause Canvas");
  EXPECT_FLOAT_EQ(scale, 1.0f) << "laid out for 1280 x 720";
  const std::string box = "Pause Canvas/pausePanel/Box/";
  struct Case {
    const char* name;
    Vec2 at;     // where the layout puts it
    Vec2 probe;  // off the centre, clear of its words and picture
  };
  const Case cases[] = {
      {"ResumeButton", {-225, 180}, {-130, 8}},
      {"HomeButton", {-225, -220}, {-130, 8}},
      {"LHC", {120, 115}, {-88, 0}},
      {"RHC", {330, 115}, {-88, 0}},
      {"sensitivitySlider", {225, 0}, {170, 0}},
      {"MusicButton", {225, -180}, {-110, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* go = engine::GameObject::Find(box + c.name);
    ASSERT_TRUE(go);
    const Vec2 want = Vec2(width, height) * 0.5f + c.at * scale;
    const Vec2 centre = go->GetComponent<engine::RectTransform>()->WorldCenter();
    EXPECT_NEAR(centre.x, want.x, 0.5f);
    EXPECT_NEAR(centre.y, want.y, 0.5f);
    const auto* image = go->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite());
    const Vec2 probe = want + c.probe * scale;
    const Rgb painted = Byte(SpriteAt(*image, probe));
    EXPECT_TRUE(At(probe.x, probe.y).Near(painted)) << "drawn in its colour, above the level";
  }
  // The chosen hand is drawn gold, the other in the buttons' blue.
  EXPECT_FALSE(At(640 + (120 - 88) * scale, 360 + 115 * scale)
                   .Near(At(640 + (330 - 88) * scale, 360 + 115 * scale), 20));

  // Beside the box the paused level shows through the dimming backdrop.
  const Vec2 beside(120, 250);
  const Rgb dimmed = At(beside.x, beside.y);
  engine::GameObject* dim = engine::GameObject::Find("Pause Canvas/Dim");
  ASSERT_TRUE(dim);
  dim->SetActive(false);
  fe->drawer().Draw();
  Grab();
  dim->SetActive(true);
  const Rgb level = At(beside.x, beside.y);
  EXPECT_GT(level.r + level.g + level.b, 60) << "the level is drawn there";
  for (auto [seen, under] :
       {std::pair{dimmed.r, level.r}, std::pair{dimmed.g, level.g}, std::pair{dimmed.b, level.b}}) {
    EXPECT_NEAR(seen, under * 0.45f, 3.0f);
  }
}

}  // namespace
}  // namespace app_test

// --- The chapter hub ---

namespace app_test {
namespace {

TEST_F(WindowTest, TheHubDrawsItsBarsTabsAndLevelButtonsWhereItsLayoutPutsThem) {
  content::RegisterAll();
  testing_support::QuickSplash();
  engine::SceneManager::LoadScene(content::kBootScene);
  Frames(1);
  engine::SceneManager::LoadScene("ChapterLevelSelect");
  // The first page set and its ten buttons revealed.
  Frames(45);
  Grab();
  namespace m = content::menus;
  const float scale = CanvasScale("ChapterLevelSelect Canvas");
  // Places in canvas units from a corner of the screen, as the hub's layout computes them.
  const float tabsY = -(m::kTopBarHeight + 8.0f + m::kTabBarHeight / 2.0f);
  const auto tabX = [&](int i) {
    return 20.0f + 6.0f + static_cast<float>(i) * (m::kTabWidth + m::kTabGap) + m::kTabWidth / 2;
  };
  const float firstRow =
      (m::kReferenceHeight - m::kPagesTop) / 2.0f - m::kGridDrop + m::kLevelRowStep / 2.0f;
  const std::string page = "ChapterLevelSelect Canvas/Pages/PageRow/Chapter1Page/Levels/";
  struct Case {
    std::string path;
    Vec2 corner;        // the corner the layout measures from
    Vec2 at;            // where the layout puts the widget's centre
    Vec2 probe;         // a point of it clear of words and marks
    std::string paint;  // the picture seen there, when not the widget's own
  };
  const Case cases[] = {
      {"ChapterLevelSelect Canvas/TopBar/BackButton", {0, 1}, {90, -36}, {-58, 0}, ""},
      {"ChapterLevelSelect Canvas/TabBar/Tabs/ChapterTab",
       {0, 1},
       {tabX(0), tabsY},
       {-56, 0},
       "ChapterLevelSelect Canvas/TabBar/Tabs/ChapterTab/Selected"},
      {"ChapterLevelSelect Canvas/TabBar/Tabs/FreeDriveTab",
       {0, 1},
       {tabX(8), tabsY},
       {-58, 0},
       ""},
      {page + "Level1", {0.5f, 0}, {-2 * m::kLevelColumnStep, firstRow}, {20, -60}, ""},
      {page + "Level2", {0.5f, 0}, {-m::kLevelColumnStep, firstRow}, {20, -60}, ""},
      {page + "Level7",
       {0.5f, 0},
       {-m::kLevelColumnStep, firstRow - m::kLevelRowStep},
       {20, -60},
       ""},
  };
  const auto* backdrop = engine::GameObject::Find("ChapterLevelSelect Canvas/ChapterBackground")
                             ->GetComponent<engine::Image>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Vec2 want = c.corner * Vec2(width, height) + c.at * scale;
    engine::GameObject* go = engine::GameObject::Find(c.path);
    ASSERT_TRUE(go && go->activeInHierarchy());
    const auto* rect = go->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->WorldCenter().x, want.x, 0.5f);
    EXPECT_NEAR(rect->WorldCenter().y, want.y, 0.5f);
    engine::GameObject* shown = c.paint.empty() ? go : engine::GameObject::Find(c.paint);
    ASSERT_TRUE(shown);
    const auto* image = shown->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite());
    const Vec2 probe = want + c.probe * scale;
    engine::Color colour = SpriteAt(*image, probe);
    // A locked button is drawn see-through, over the chapter's background.
    const engine::Color behind = backdrop->DrawColor();
    const float a = colour.a;
    colour = {colour.r * a + behind.r * (1 - a), colour.g * a + behind.g * (1 - a),
              colour.b * a + behind.b * (1 - a), 1.0f};
    const Rgb painted = Byte(colour);
    EXPECT_TRUE(At(probe.x, probe.y).Near(painted))
        << "drawn in its picture's colour: " << At(probe.x, probe.y).r << ","
        << At(probe.x, probe.y).g << "," << At(probe.x, probe.y).b << " for " << painted.r << ","
        << painted.g << "," << painted.b;
    float right = want.x;
    for (const Vec3& corner : rect->GetWorldCorners()) right = std::max(right, corner.x);
    EXPECT_FALSE(At(right + 3, probe.y).Near(painted, 1)) << "the widget has its size";
  }
  // Open and locked levels look apart, and the locked one shows its padlock at its corner.
  EXPECT_FALSE(
      At(640 - 2 * m::kLevelColumnStep * scale + 20 * scale, (firstRow - 60) * scale)
          .Near(At(640 - m::kLevelColumnStep * scale + 20 * scale, (firstRow - 60) * scale), 10));
  engine::GameObject* lock = engine::GameObject::Find(page + "Level2/LockIcon");
  ASSERT_TRUE(lock && lock->activeInHierarchy());
  const Vec2 lockAt = lock->GetComponent<engine::RectTransform>()->WorldCenter();
  EXPECT_NEAR(lockAt.x, 640 + (-m::kLevelColumnStep + m::kLevelWidth / 2 - 26) * scale, 0.5f);
  EXPECT_NEAR(lockAt.y, (firstRow + m::kLevelHeight / 2 - 26) * scale, 0.5f);
  // The padlock's body, right of its keyhole.
  const auto* lockImage = lock->GetComponent<engine::Image>();
  const Vec2 body = lockAt + Vec2(8, -6) * scale;
  const Rgb metal = Byte(SpriteAt(*lockImage, body));
  EXPECT_TRUE(At(body.x, body.y).Near(metal, 12));
  EXPECT_TRUE(metal.r > 150 && metal.b < 120) << "gold";
  EXPECT_FALSE(engine::GameObject::Find(page + "Level1/LockIcon")) << "level 1 is open";
}

// Particles: the ones under a canvas in its draw order, in canvas units; the others in the
// world, blended over what is opaque.
namespace particles {

engine::ParticleSystem* Still(engine::GameObject* go, const std::vector<engine::Particle>& out) {
  auto* system = go->AddComponent<engine::ParticleSystem>();
  system->Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  system->SetParticles(out);
  return system;
}

engine::Particle At(Vec3 position, float size, engine::Color colour) {
  engine::Particle p;
  p.position = position;
  p.velocity = Vec3(0.0f);
  p.startLifetime = p.remainingLifetime = 100.0f;
  p.startSize = size;
  p.startColor = colour;
  return p;
}

}  // namespace particles

TEST_F(WindowTest, ParticlesDrawUnderTheirCanvasInItsOrderAndInTheWorldOverOpaqueSurfaces) {
  engine::GameObject::Create("Eye")->AddComponent<engine::Camera>()->backgroundColor(
      engine::Color::Black());
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->transform().position({0, 0, 20});
  wall->AddComponent<engine::MeshFilter>()->sharedMesh(engine::Mesh::Quad({40, 40}));
  auto blue = std::make_shared<engine::Material>("Wall");
  blue->color(engine::Color::Blue());
  wall->AddComponent<engine::MeshRenderer>()->sharedMaterial(blue);
  // In front of the wall: a plain green square and a half-clear red one; behind it, one hidden.
  const Vec3 green(-5, 0, 10), red(5, 0, 10), hidden(-15, 6, 30);
  particles::Still(engine::GameObject::Create("Sparks"),
                   {particles::At(green, 1.0f, engine::Color::Green()),
                    particles::At(red, 1.0f, engine::Color(1, 0, 0, 0.5f)),
                    particles::At(hidden, 4.0f, engine::Color::White())});

  // Two screen pixels to a canvas unit.
  engine::Canvas* canvas = HudCanvas("Coins Canvas", 10);
  canvas->referenceResolution({640.0f, 360.0f});
  Widget("Panel", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {200, 200}, engine::Color::Blue(),
         nullptr);
  auto texture = std::make_shared<engine::Texture>(2, 2, "coin");
  for (int i = 0; i < 4; ++i) texture->SetPixel(i % 2, i / 2, engine::Color(0.5f, 1, 1, 1));
  engine::GameObject* coins = engine::CreateUiObject("Coins", &canvas->transform());
  // A coin 20 units (40 pixels) wide at screen point (600, 360), half of it under the cover.
  particles::Still(coins, {particles::At({600, 360, 0}, 20.0f, engine::Color(1, 1, 0, 1))})
      ->renderer.sprite = engine::Sprite::Create(texture);
  Widget("Cover", &canvas->transform(), {0.5f, 0.5f}, {5, 0}, {50, 20}, engine::Color::Red(),
         nullptr);
  Frames(2);
  Grab();

  const Rgb coin{128, 255, 0};
  EXPECT_TRUE(At(590, 360).Near(coin))
      << "the sprite tinted: " << At(590, 360).r << "," << At(590, 360).g << "," << At(590, 360).b;
  EXPECT_TRUE(At(583, 375).Near(coin)) << "40 pixels across";
  EXPECT_TRUE(At(577, 360).Near(Byte(engine::Color::Blue()))) << "over the panel drawn before";
  EXPECT_TRUE(At(610, 360).Near(Byte(engine::Color::Red()))) << "under the cover drawn after";

  // The world, from the camera: the UI panel covers the middle, so look outside it.
  const Vec2 g = Project(green), r = Project(red), h = Project(hidden);
  ASSERT_TRUE(g.x < 440 && r.x > 840) << g.x << " " << r.x;
  const Rgb wallSeen = At(r.x + 60, r.y);
  ASSERT_GT(wallSeen.b, 40);
  EXPECT_TRUE(At(g.x, g.y).Near(Byte(engine::Color::Green())));
  const Rgb blended{128, 0, wallSeen.b / 2};
  EXPECT_TRUE(At(r.x, r.y).Near(blended, 4))
      << At(r.x, r.y).r << "," << At(r.x, r.y).g << "," << At(r.x, r.y).b;
  EXPECT_TRUE(At(h.x, h.y).Near(wallSeen)) << "behind the wall";
}

}  // namespace
}  // namespace app_test

// --- The store overlay and the profile panel ---

namespace app_test {
namespace {

TEST_F(WindowTest, TheStoreAndTheProfilePanelAreDrawnOverTheHubWhereTheirLayoutPutsThem) {
  content::RegisterAll();
  testing_support::QuickSplash();
  engine::SceneManager::LoadScene(content::kBootScene);
  Frames(1);
  engine::SceneManager::LoadScene("ChapterLevelSelect");
  Frames(45);

  // A widget of an opaque flat picture: its centre where the layout puts it, and its colour
  // at `probe` from there, clear of its words.
  const auto expectDrawn = [&](const std::string& path, Vec2 want, Vec2 probe) {
    SCOPED_TRACE(path);
    engine::GameObject* go = engine::GameObject::Find(path);
    ASSERT_TRUE(go && go->activeInHierarchy());
    const Vec2 centre = go->GetComponent<engine::RectTransform>()->WorldCenter();
    EXPECT_NEAR(centre.x, want.x, 0.5f);
    EXPECT_NEAR(centre.y, want.y, 0.5f);
    const auto* image = go->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite());
    const Rgb painted = Byte(SpriteAt(*image, want + probe));
    const Rgb seen = At(want.x + probe.x, want.y + probe.y);
    EXPECT_TRUE(seen.Near(painted)) << seen.r << "," << seen.g << "," << seen.b << " for "
                                    << painted.r << "," << painted.g << "," << painted.b;
  };
  const float hubScale = CanvasScale("ChapterLevelSelect Canvas");
  ASSERT_FLOAT_EQ(hubScale, 1.0f) << "laid out for 1280 x 720";
  Grab();
  // On the hub's top bar, measured from its right and left ends.
  const std::string bar = "ChapterLevelSelect Canvas/TopBar/";
  expectDrawn(bar + "CoinBalance", {1280 - 740, 720 - 36}, {60, -10});
  expectDrawn(bar + "ProfileButton", {230, 720 - 36}, {-52, 0});
  const Rgb backButton = At(60, 720 - 36);

  // The coin label, clicked with the mouse, opens the store over the hub.
  const auto click = [&](Vec2 at) {
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, at);
    Frames(3);
  };
  click({1280 - 740, 720 - 36});
  ASSERT_TRUE(engine::SceneManager::IsLoaded("Store"));
  ASSERT_TRUE(engine::SceneManager::IsLoaded("ChapterLevelSelect"));
  Grab();
  const float scale = CanvasScale("Store Canvas");
  ASSERT_FLOAT_EQ(scale, 1.0f);
  const Vec2 mid(640, 360);
  const std::string box = "Store Canvas/Box/";
  struct Case {
    const char* name;
    Vec2 at;     // from the screen's centre
    Vec2 probe;  // off the centre, clear of its words
  };
  const Case store[] = {
      {"CoinsTab", {-130, 190}, {-100, 0}},
      {"CarsTab", {130, 190}, {-100, 0}},
      {"BackButton", {-320, -250}, {-100, 0}},
      {"GarageButton", {0, -250}, {-100, 0}},
      {"SettingsButton", {320, -250}, {-100, 0}},
      {"CarsPanel/OpenGarageButton", {0, -70}, {-140, 0}},
  };
  for (const Case& c : store) expectDrawn(box + c.name, mid + c.at * scale, c.probe * scale);
  // The hub beside the box shows through the dimming backdrop.
  const Rgb dimmed = At(60, 720 - 36);
  for (auto [seen, under] : {std::pair{dimmed.r, backButton.r}, std::pair{dimmed.g, backButton.g},
                             std::pair{dimmed.b, backButton.b}}) {
    EXPECT_NEAR(seen, under * 0.35f, 3.0f) << "the hub's back button under the dim";
  }

  // Its back button, clicked, leaves the hub; the profile button opens the profile panel.
  click(mid + Vec2(-320, -250) * scale);
  ASSERT_FALSE(engine::SceneManager::IsLoaded("Store"));
  click({230, 720 - 36});
  const std::string panel = "ChapterLevelSelect Canvas/ProfilePanel/Box/";
  ASSERT_TRUE(engine::GameObject::Find(panel + "usernameInput"));
  Grab();
  const Case profile[] = {
      {"usernameInput", {0, 170}, {-180, 0}},
      {"GameProgressTrack", {0 - 40, 100}, {-200, 0}},
      {"CloseButton", {0, -220}, {-100, 0}},
  };
  for (const Case& c : profile) {
    expectDrawn(panel + c.name, mid + c.at * hubScale, c.probe * hubScale);
  }
  click(mid + Vec2(0, -220) * hubScale);
  EXPECT_FALSE(engine::GameObject::Find(panel + "usernameInput")) << "closed by its button";
}

// The end screen after a win and after a loss: its card, routes, bars and side buttons where
// its layout puts them, each in its own colour; the medal after a win, the reason after a loss.
TEST_F(WindowTest, TheEndScreenDrawsItsPanelsAndButtonsWhereItsLayoutPutsThem) {
  using V = game::VornGameConstants;
  content::RegisterAll();
  testing_support::QuickSplash();
  engine::SceneManager::LoadScene(content::kBootScene);
  Frames(1);
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "lost");
    // A win has opened the next level.
    if (won) game::ScoreManager::UnlockLevel(game::GameMode::Chapter2, 4);
    V::gameMode(game::GameMode::Chapter2);
    V::currentLevelNumber = 3;
    V::nextLevelNumber = 4;
    V::didWinLevel = won;
    V::currentStarCount = won ? 3 : 0;
    V::GlobalRetryCount(5);
    engine::SceneManager::LoadScene("GameOver");
    Frames(5);
    Grab();
    const std::string root = "GameOver Canvas/";
    const float scale = CanvasScale("GameOver Canvas");
    struct Case {
      std::string path;
      Vec2 corner;                     // the corner the layout measures from
      Vec2 at;                         // where the layout puts the widget's centre
      Vec2 probe;                      // a point of it clear of words
      std::string under = "Backdrop";  // what shows through a see-through widget
    };
    std::vector<Case> cases = {
        {"ChapterPanel", {0.5f, 0.5f}, {0, 10}, {320, -200}},
        {"TopBar/SettingsButton", {1, 1}, {-95, -45}, {-58, 0}, "TopBar"},
        // Dimmed while the tank is full.
        {"TopBar/fuelAddButton", {1, 1}, {-270, -45}, {-14, 0}, "TopBar"},
        {"Buttons/HomeButton", {0.5f, 0}, {-440, 70}, {-85, 0}},
        {"Buttons/ReplayButton", {0.5f, 0}, {0, 70}, {-85, 0}},
        // Locked after the loss, so drawn in its disabled tint.
        {"Buttons/nextButton", {0.5f, 0}, {440, 70}, {-85, 0}},
        {"RightColumn/FeedbackButton", {1, 0.5f}, {-150, 80}, {-105, 0}},
        {"PromotionPicture", {0, 0.5f}, {150, 80}, {-105, 85}},
    };
    if (won)
      cases.push_back({"ChapterPanel/CycleList/GarageOfferButton", {0.5f, 0}, {0, 195}, {-200, 0}});
    for (const Case& c : cases) {
      SCOPED_TRACE(c.path);
      engine::GameObject* go = engine::GameObject::Find(root + c.path);
      ASSERT_TRUE(go && go->activeInHierarchy());
      const Vec2 want = c.corner * Vec2(width, height) + c.at * scale;
      const auto* rect = go->GetComponent<engine::RectTransform>();
      EXPECT_NEAR(rect->WorldCenter().x, want.x, 0.5f);
      EXPECT_NEAR(rect->WorldCenter().y, want.y, 0.5f);
      engine::Color colour = go->GetComponent<engine::Image>()->DrawColor();
      const engine::Color behind =
          engine::GameObject::Find(root + c.under)->GetComponent<engine::Image>()->DrawColor();
      const float a = colour.a;
      colour = {colour.r * a + behind.r * (1 - a), colour.g * a + behind.g * (1 - a),
                colour.b * a + behind.b * (1 - a), 1.0f};
      const Vec2 probe = want + c.probe * scale;
      EXPECT_TRUE(At(probe.x, probe.y).Near(Byte(colour)))
          << At(probe.x, probe.y).r << "," << At(probe.x, probe.y).g << ","
          << At(probe.x, probe.y).b;
    }
    const auto* next =
        engine::GameObject::Find(root + "Buttons/nextButton")->GetComponent<engine::Image>();
    EXPECT_EQ(next->DrawColor().a < 1.0f, !won) << "the locked next level looks locked";

    // After a win the medal fills the card's middle; after a loss the reason is written there.
    const Vec2 middle = Vec2(width, height) * 0.5f + Vec2(0, 10) * scale;
    engine::GameObject* medal =
        engine::GameObject::Find(root + "ChapterPanel/WinPanel/medalObject/medalImage");
    EXPECT_EQ(medal != nullptr, won);
    if (medal) {
      const auto* image = medal->GetComponent<engine::Image>();
      const auto& texture = image->sprite()->texture();
      const Rgb gold = Byte(Times(texture->GetPixel(texture->width() / 2, texture->height() / 2),
                                  image->DrawColor()));
      EXPECT_TRUE(At(middle.x, middle.y).Near(gold, 12));
    }
    engine::GameObject* reason =
        engine::GameObject::Find(root + "ChapterPanel/LosePanel/LevelFailStatusText");
    EXPECT_EQ(reason != nullptr, !won);
    if (reason) {
      int ink = 0;
      const Vec2 at = reason->GetComponent<engine::RectTransform>()->WorldCenter();
      for (float x = at.x - 300 * scale; x < at.x + 300 * scale; x += 1) {
        for (float y = at.y - 60 * scale; y < at.y + 60 * scale; y += 2) {
          if (At(x, y).r > 200 && At(x, y).g > 200 && At(x, y).b > 200) ++ink;
        }
      }
      EXPECT_GT(ink, 300) << "the reason's words are drawn";
    }
  }
}

}  // namespace
}  // namespace app_test

// --- The results screen ---

namespace app_test {
namespace {

TEST_F(WindowTest, TheResultsScreenDrawsItsCaptionCoinsAndMainButtonWhereItsLayoutPutsThem) {
  content::RegisterAll();
  testing_support::QuickSplash();
  engine::SceneManager::LoadScene(content::kBootScene);
  Frames(1);
  // A three-star win that paid 150 coins.
  game::VornGameConstants::currentStarCount = 3;
  game::VornGameConstants::rewardCoins = 150;
  game::VornGameConstants::levelBonusCoins = 0;
  engine::SceneManager::LoadScene("InterimScreen");
  Frames(5);
  Grab();
  const float scale = CanvasScale("InterimCanvas");
  EXPECT_FLOAT_EQ(scale, 1.0f) << "laid out for 1280 x 720";
  struct Case {
    const char* path;
    Vec2 corner;  // the corner the layout measures from
    Vec2 at;      // in canvas units from it
    const char* words;
  };
  const Case cases[] = {
      {"InterimCanvas/captionText", {0.5f, 1}, {0, -70}, "SUPERB!"},
      // The earnings card stands 30 above the middle; the figure 100 below its top edge.
      {"InterimCanvas/Earnings/CoinsEarnedText", {0.5f, 0.5f}, {40, 30 + 165 - 100}, "150"},
      {"InterimCanvas/Buttons/ContinueButton", {0.5f, 0}, {0, 70}, "CONTINUE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::GameObject* go = engine::GameObject::Find(c.path);
    ASSERT_TRUE(go && go->activeInHierarchy());
    const Vec2 want = c.corner * Vec2(width, height) + c.at * scale;
    const auto* rect = go->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->WorldCenter().x, want.x, 0.5f);
    EXPECT_NEAR(rect->WorldCenter().y, want.y, 0.5f);
    engine::Text* text = go->GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), c.words);
    // The words are drawn inside the widget: pixels there change when they are not.
    const std::vector<uint8_t> with = pixels;
    text->enabled(false);
    fe->drawer().Draw();
    Grab();
    text->enabled(true);
    const std::array<Vec3, 4> corners = rect->GetWorldCorners();
    int inside = 0, outside = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 3;
        if (with[i] == pixels[i] && with[i + 1] == pixels[i + 1] && with[i + 2] == pixels[i + 2])
          continue;
        const bool in = x >= corners[0].x - 1 && x <= corners[2].x + 1 && y >= corners[0].y - 1 &&
                        y <= corners[2].y + 1;
        ++(in ? inside : outside);
      }
    }
    pixels = with;
    EXPECT_GT(inside, 60) << "'" << c.words << "' is drawn";
    EXPECT_EQ(outside, 0) << "and only there";
  }
  // The main button is drawn in its colour beside its caption.
  const auto* button = engine::GameObject::Find("InterimCanvas/Buttons/ContinueButton")
                           ->GetComponent<engine::Image>();
  const Rgb painted = Byte(button->DrawColor());
  EXPECT_TRUE(At(640 - 150 * scale, 70 + 30 * scale).Near(painted));
  EXPECT_FALSE(At(640 - 180 * scale, 70 * scale).Near(painted, 1)) << "the button has its size";
}

// The free-gift overlay.
TEST_F(WindowTest, TheFreeGiftOverlayDrawsItsFiveBoxesWhereItsLayoutPutsThem) {
  content::RegisterAll();
  engine::SceneManager::LoadScene("Rewards");
  Frames(3);
  Grab();
  const float scale = CanvasScale("Rewards Canvas");
  const Vec2 middle(width / 2.0f, height / 2.0f);
  // The boxes are 170 units square, 210 apart, 20 above the middle, in shuffled places.
  std::set<int> columns;
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* box = engine::GameObject::Find(
        "Rewards Canvas/Card/RewardScreenPanel/BoxesPanel/Box" + std::to_string(i));
    ASSERT_TRUE(box && box->activeInHierarchy());
    const Vec2 at = box->GetComponent<engine::RectTransform>()->WorldCenter();
    const float column = (at.x - middle.x) / scale / 210.0f;
    EXPECT_NEAR(column, std::round(column), 0.01f);
    columns.insert(static_cast<int>(std::round(column)));
    EXPECT_NEAR(at.y, middle.y + 20.0f * scale, 0.5f);
    const auto* image = box->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite());
    const auto texel = [&](int x, int y) {
      return Byte(Times(image->sprite()->texture()->GetPixel(x, y), image->DrawColor()));
    };
    const auto spot = [&](int x, int y) {
      const Vec2 p =
          at + Vec2((x + 0.5f) / 32.0f - 0.5f, (y + 0.5f) / 32.0f - 0.5f) * 170.0f * scale;
      return At(p.x, p.y);
    };
    // The red side, the ribbon down its middle and the bow on top, each where the picture has it.
    EXPECT_TRUE(spot(8, 10).Near(texel(8, 10), 6));
    EXPECT_TRUE(spot(15, 10).Near(texel(15, 10), 6));
    EXPECT_FALSE(texel(8, 10).Near(texel(15, 10), 40));
    EXPECT_TRUE(spot(15, 22).Near(texel(15, 22), 6));
    EXPECT_FALSE(At(at.x + 100.0f * scale, at.y).Near(texel(8, 10), 40)) << "the box has its size";
  }
  EXPECT_EQ(columns, (std::set<int>{-2, -1, 0, 1, 2})) << "one box in each place of the row";
  // The close button in its corner of the card, in its own colour.
  const Vec2 close = middle + Vec2(505.0f - 40.0f, 262.0f + 12.0f) * scale;
  EXPECT_TRUE(At(close.x, close.y).Near(Byte(content::menus::kDanger), 6));
}

// The garage: the current car on the turntable left of the details panel, the panel, the top
// bar and the category strip where the layout puts them; the mouse turns the table and Escape
// leaves for the hub.
TEST_F(WindowTest, TheGarageDrawsTheCarOnItsTurntableAndItsPanelsWhereTheLayoutPutsThem) {
  content::RegisterAll();
  testing_support::QuickSplash();
  engine::SceneManager::LoadScene(content::kBootScene);
  Frames(1);
  engine::SceneManager::LoadScene("Garage");
  // Long enough for the camera to ease to the bus's framing.
  Frames(150);
  Grab();
  const float scale = CanvasScale("Garage Canvas");
  ASSERT_FLOAT_EQ(scale, 1.0f) << "laid out for 1280 x 720";
  const auto expectFlat = [&](const std::string& path, Vec2 want, engine::Color colour) {
    SCOPED_TRACE(path);
    engine::GameObject* go = engine::GameObject::Find(path);
    ASSERT_TRUE(go && go->activeInHierarchy());
    const Vec2 centre = go->GetComponent<engine::RectTransform>()->WorldCenter();
    EXPECT_NEAR(centre.x, want.x, 0.5f);
    EXPECT_NEAR(centre.y, want.y, 0.5f);
    // Beside the caption, in the button's own colour.
    const Rgb seen =
        At(want.x - go->GetComponent<engine::RectTransform>()->rect().width * 0.4f, want.y);
    EXPECT_TRUE(seen.Near(Byte(colour), 6)) << seen.r << "," << seen.g << "," << seen.b;
  };
  // The panel on the right, DRIVE at its foot (the starter bus is the current car).
  expectFlat("Garage Canvas/DetailsPanel/SelectCurrentCar", {1280 - 200, 360 - 20 - 260 + 50},
             content::menus::kConfirm);
  expectFlat("Garage Canvas/TopBar/BackButton", {90, 720 - 35}, content::menus::kLink);
  expectFlat("Garage Canvas/CarArrows/PreviousButton", {60, 360 - 20},
             content::menus::kButtonColor);
  // The shown category's tab is gold, centred on the strip once it has glided there.
  const Vec2 tab =
      engine::GameObject::Find("Garage Canvas/CategoryStrip/CategoryScroller/Content/Category1")
          ->GetComponent<engine::RectTransform>()
          ->WorldCenter();
  EXPECT_NEAR(tab.x, 640.0f, 2.0f);
  EXPECT_NEAR(tab.y, 720.0f - 100.0f, 0.5f);
  EXPECT_TRUE(At(tab.x - 60, tab.y).Near(Byte(content::menus::kChosenColor), 6));

  // The bus on the table, left of the panel, in its yellow: its body's middle on the screen.
  engine::GameObject* shell = engine::GameObject::Find("ts_bus_017/Body/Shell");
  ASSERT_NE(shell, nullptr);
  const Vec2 body = Project(shell->transform().position());
  EXPECT_GT(body.x, 100.0f);
  EXPECT_LT(body.x, 1280.0f - 400.0f) << "clear of the details panel";
  EXPECT_GT(body.y, 150.0f);
  EXPECT_LT(body.y, 720.0f - 130.0f) << "below the strip";
  const Rgb paint = At(body.x, body.y);
  EXPECT_GT(paint.r, paint.b + 50) << "yellow: " << paint.r << "," << paint.g << "," << paint.b;
  EXPECT_GT(paint.g, paint.b + 30);

  // A mouse drag over the showroom turns the table.
  const float before = engine::GameObject::Find("Turntable")->transform().eulerAngles().y;
  const Vec2 from(300, 300);
  Mouse(SDL_MOUSEBUTTONDOWN, from);
  Frames(1);
  for (int i = 1; i <= 5; ++i) {
    Mouse(SDL_MOUSEMOTION, from + Vec2(15.0f * i, 0));
    Frames(1);
  }
  Mouse(SDL_MOUSEBUTTONUP, from + Vec2(75, 0));
  Frames(5);
  const float after = engine::GameObject::Find("Turntable")->transform().eulerAngles().y;
  EXPECT_GT(std::abs(after - before), 5.0f) << before << " to " << after;

  // Escape is Back: the hub.
  Key(SDLK_ESCAPE, true);
  Frames(1);
  Key(SDLK_ESCAPE, false);
  Frames(3);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("ChapterLevelSelect"));
}

// The level renders at the share of the screen size recorded at start-up that the city's
// resolution manager sets, and the picture keeps that size when the window is resized.
TEST_F(WindowTest, TheLevelRendersAtTheGamesResolutionAndAResizeKeepsIt) {
  game::VornGameConstants::ScreenRes = Vec2(1280.0f, 720.0f);
  LoadTheFirstLevel();
  Grab();
  EXPECT_EQ(width, 768);
  EXPECT_EQ(height, 432);
  EXPECT_FLOAT_EQ(CanvasScale("IntroCanvas"), 0.6f) << "the canvases lay out for the frame drawn";
  SDL_SetWindowSize(fe->window().sdl(), 1000, 600);
  int w = 0, h = 0;
  for (int i = 0; i < 100 && w != 1000; ++i) {
    SDL_Delay(10);
    Frames(1);
    fe->window().DrawableSize(w, h);
  }
  ASSERT_EQ(w, 1000) << "the window was not resized";
  Frames(2);
  EXPECT_EQ(engine::Screen::width(), 768);
  EXPECT_EQ(engine::Screen::height(), 432);
  Grab();
  EXPECT_EQ(width, 768);
  EXPECT_EQ(height, 432);
}

// Rain over the first level: the drops fall in front of the chase camera, so a frame with
// rain differs from the same frame without it all over the picture.
TEST_F(WindowTest, RainFallsInFrontOfTheCameraInTheFirstLevel) {
  PlayTheFirstLevel();
  Frames(1);
  Grab();
  const std::vector<uint8_t> dry = pixels;
  content::Rain();
  Frames(45);
  Grab();
  ASSERT_EQ(pixels.size(), dry.size());
  int changed = 0, changedTop = 0, changedBottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = (static_cast<size_t>(y) * width + x) * 3;
      if (std::abs(pixels[i] - dry[i]) + std::abs(pixels[i + 1] - dry[i + 1]) +
              std::abs(pixels[i + 2] - dry[i + 2]) >
          30) {
        ++changed;
        (y < height / 2 ? changedTop : changedBottom) += 1;  // rows run down from the top
      }
    }
  }
  EXPECT_GT(changed, 2000);
  EXPECT_GT(changedTop, 300) << "drops over the upper half";
  EXPECT_GT(changedBottom, 300) << "drops over the lower half";
}

// Free drive by night from its first starting point, on the avenue: rain, street lamps and
// traffic, the car's head lamps on.
void LoadTheNightDrive(app::FrontEnd& fe) {
  content::RegisterAll();
  engine::GameObject::Create("Catalogue")->AddComponent<game::CarDynamicData>();
  engine::GameObject::Create("Tables")->AddComponent<game::LoadDynamicData>();
  ASSERT_TRUE(fe.Frame(1.0f / 30.0f));
  content::LoadLevelSceneSet("FreeDrive_Night_S1");
  for (int i = 0; i < 45; ++i) ASSERT_TRUE(fe.Frame(1.0f / 30.0f));
  ASSERT_TRUE(fe.drawer().scene().lastView().has_value());
}

// Drawing the same state again without the drops shows what the drops draw.
TEST_F(WindowTest, RainDropsShowOverTheDarkRoadAtNight) {
  ASSERT_NO_FATAL_FAILURE(LoadTheNightDrive(*fe));
  std::vector<engine::ParticleSystem*> rain;
  for (auto* system : engine::FindObjectsOfType<engine::ParticleSystem>()) {
    if (system->gameObject().name().rfind("Drops", 0) == 0) rain.push_back(system);
  }
  ASSERT_FALSE(rain.empty()) << "free drive by night rains";
  fe->drawer().Draw();
  Grab();
  const std::vector<uint8_t> wet = pixels;
  for (auto* system : rain) system->renderer.enabled = false;
  fe->drawer().Draw();
  Grab();
  const std::vector<uint8_t> dry = pixels;
  // The road ahead of the car, low in the picture between the HUD's pedals and wheel.
  int drops = 0, darker = 0, dark = 0, road = 0;
  for (int y = height / 2; y < height - 40; ++y) {  // rows run down from the top
    for (int x = 300; x < 980; ++x) {
      const size_t i = (static_cast<size_t>(y) * width + x) * 3;
      const int before = dry[i] + dry[i + 1] + dry[i + 2], after = wet[i] + wet[i + 1] + wet[i + 2];
      ++road;
      if (before < 150) ++dark;
      if (after > before + 30) ++drops;
      if (after < before - 30) ++darker;
    }
  }
  EXPECT_GT(dark, road / 3) << "the road by night is dark";
  EXPECT_GT(drops, 1000) << "light drops over it";
  EXPECT_LT(darker, drops / 10) << "drops lighten what they cross";
}

TEST_F(WindowTest, AStreetLampLightsTheRoadUnderItAndNotBetweenLamps) {
  ASSERT_NO_FATAL_FAILURE(LoadTheNightDrive(*fe));
  // Mean brightness (0 to 765) over a square round a world point.
  const auto brightness = [&](const Vec3& world) {
    const Vec2 at = Project(world);
    float sum = 0;
    int n = 0;
    for (int dy = -6; dy <= 6; ++dy) {
      for (int dx = -6; dx <= 6; ++dx, ++n) {
        const Rgb c = At(at.x + dx, at.y + dy);
        sum += static_cast<float>(c.r + c.g + c.b);
      }
    }
    return sum / static_cast<float>(n);
  };
  const auto onScreen = [&](const Vec3& world) {
    const Vec2 at = Project(world);
    return at.x > 20 && at.x < width - 20 && at.y > 20 && at.y < height - 20;
  };
  // The nearest avenue lamp ahead, 30 m from the next, with the road at its foot and halfway
  // to the next lamp on, both in the picture.
  Grab();
  const engine::gl::ViewPose view = *fe->drawer().scene().lastView();
  const Vec3 forward = view.rotation * Vec3(0, 0, 1);
  const float away = forward.z > 0 ? 1.0f : -1.0f;
  const auto ahead = [&](const Vec3& p) { return glm::dot(p - view.position, forward) > 8.0f; };
  engine::Light* light = nullptr;
  Vec3 under, between;
  float nearest = 1e9f;
  for (float z = -150.0f; z <= 150.0f; z += 30.0f) {
    for (float x : {7.5f, -7.5f}) {
      const std::string name = (x > 0 ? "LampEast" : "LampWest") + std::to_string(int(z));
      engine::GameObject* lamp = engine::GameObject::Find(name);
      ASSERT_TRUE(lamp) << name;
      const Vec3 foot(x * 0.7f, 0.05f, z), halfway(x * 0.7f, 0.05f, z + 15.0f * away);
      if (!ahead(foot) || !onScreen(foot) || !onScreen(halfway)) continue;
      if (glm::length(foot - view.position) > nearest) continue;
      nearest = glm::length(foot - view.position);
      under = foot;
      between = halfway;
      light = lamp->GetComponentInChildren<engine::Light>();
      ASSERT_TRUE(light) << "a street lamp carries a light";
    }
  }
  ASSERT_TRUE(light) << "no avenue lamp in view";
  EXPECT_TRUE(light->isActiveAndEnabled()) << "on by night";
  EXPECT_EQ(light->type(), engine::LightType::Point);
  // Rain and traffic stand still between the two drawings; the rain is hidden so that a drop
  // cannot fall on one region only.
  for (auto* system : engine::FindObjectsOfType<engine::ParticleSystem>()) {
    system->renderer.enabled = false;
  }
  fe->drawer().Draw();
  Grab();
  const float lit = brightness(under), litBetween = brightness(between);
  light->enabled(false);
  fe->drawer().Draw();
  Grab();
  const float unlit = brightness(under), unlitBetween = brightness(between);
  EXPECT_GT(lit, unlit + 60) << "the lamp's own light makes the pool under it";
  EXPECT_LT(std::abs(litBetween - unlitBetween), 15)
      << "halfway to the next lamp it is out of reach";
  EXPECT_GT(lit, litBetween + 60) << "the pool is brighter than the road between the lamps";
  EXPECT_LT(litBetween, 150) << "the road between the lamps is dark";
}

// Quads facing the camera 10 m ahead, under an ambient of 0.1 and no sun: a point light 2 m
// before one lights it by (1 - (2/4)^2)^2 at a range of 4; one 5 m away is out of reach; a spot
// lights the middle of its cone and not past its edge; an emissive black quad glows its colour;
// a projector's colour lands on the quad in its box only; fog mixes in by distance.
TEST_F(WindowTest, PointAndSpotLightsEmissionProjectorsAndFogShadeTheSurfaces) {
  engine::GameObject::Create("Eye")->AddComponent<engine::Camera>()->backgroundColor(
      engine::Color::Black());
  auto* dark = engine::GameObject::Create("NoSun")->AddComponent<engine::Light>();
  dark->type(engine::LightType::Directional);
  dark->intensity(0.0f);
  engine::RenderSettings::ambientLight(engine::Color(0.1f, 0.1f, 0.1f));
  const auto quad = [](const char* name, Vec3 at, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().position(at);
    go->AddComponent<engine::MeshFilter>()->sharedMesh(engine::Mesh::Quad({2, 2}));
    auto material = std::make_shared<engine::Material>(name);
    material->color(color);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterial(material);
    return material;
  };
  const auto light = [](Vec3 at, engine::LightType type) {
    engine::GameObject* go = engine::GameObject::Create("Light");
    go->transform().position(at);
    auto* l = go->AddComponent<engine::Light>();
    l->type(type);
    l->range(4.0f);
    return l;
  };
  quad("PointLit", {-3, 0, 10}, engine::Color::White());
  light({-3, 0, 8}, engine::LightType::Point);
  quad("OutOfReach", {0, 0, 10}, engine::Color::White());
  light({0, 0, 5}, engine::LightType::Point);
  quad("SpotLit", {3, 0, 10}, engine::Color::White());
  light({3, 0, 8}, engine::LightType::Spot)->spotAngle(30.0f);
  quad("Glowing", {0, 2.5f, 10}, engine::Color::Black())
      ->SetColor("_EmissionColor", engine::Color(0.2f, 0.6f, 0.4f));
  // Straight ahead onto the middle quad, a box 1 m across.
  engine::GameObject* decal = engine::GameObject::Create("Decal");
  decal->transform().position({0, 0, 6});
  auto* projector = decal->AddComponent<engine::Projector>();
  projector->orthographic(true);
  projector->orthographicSize(0.5f);
  projector->farClipPlane(10.0f);
  auto blue = std::make_shared<engine::Material>("Blue");
  blue->color(engine::Color::Blue());
  projector->material(blue);

  const float perMetre = 360.0f / (10.0f * std::tan(30.0f * engine::kDeg2Rad));
  const auto at = [&](float x, float y) { return Vec2(640 + x * perMetre, 360 + y * perMetre); };
  const int pool = std::lround((0.1f + 0.5625f) * 255), ambient = std::lround(0.1f * 255);
  struct Probe {
    const char* what;
    Vec2 where;
    Rgb want;
  };
  const Probe probes[] = {
      {"a point light 2 m away", at(-3, 0), {pool, pool, pool}},
      {"a point light beyond its range", at(0, 0.8f), {ambient, ambient, ambient}},
      {"the middle of a spot's cone", at(3, 0), {pool, pool, pool}},
      {"past the edge of a spot's cone", at(3.9f, 0), {ambient, ambient, ambient}},
      {"an emissive surface", at(0, 2.5f), Byte(engine::Color(0.2f, 0.6f, 0.4f))},
      {"inside the projector's box", at(0, 0), {0, 0, 255}},
      {"beside it", at(0.8f, 0), {ambient, ambient, ambient}},
  };
  Frames(1);
  Grab();
  for (const Probe& p : probes) {
    const Rgb seen = At(p.where.x, p.where.y);
    EXPECT_TRUE(seen.Near(p.want, 4)) << p.what << ": " << seen.r << "," << seen.g << "," << seen.b;
  }
  // Half way from the fog's start at 5 m to its end at 15 m: half fog colour.
  engine::RenderSettings::fog(true);
  engine::RenderSettings::fogColor(engine::Color::Red());
  engine::RenderSettings::fogStartDistance(5.0f);
  engine::RenderSettings::fogEndDistance(15.0f);
  Frames(1);
  Grab();
  const Vec2 beside = at(0.8f, 0);
  const float d = std::sqrt(10.0f * 10.0f + 0.8f * 0.8f), t = (d - 5.0f) / 10.0f;
  const Rgb fogged{static_cast<int>(std::lround((0.1f * (1 - t) + t) * 255)),
                   static_cast<int>(std::lround(0.1f * (1 - t) * 255)),
                   static_cast<int>(std::lround(0.1f * (1 - t) * 255))};
  EXPECT_TRUE(At(beside.x, beside.y).Near(fogged, 4))
      << At(beside.x, beside.y).r << "," << At(beside.x, beside.y).g;
  EXPECT_TRUE(At(20, 20).Near({0, 0, 0})) << "the sky is the camera's background, not fogged";
}

// The driven car's wheels turn: seen from a camera riding beside the car, the spokes on a
// wheel's face move from one frame to the next while the car rolls, as far as the hub turned
// for the ground covered, and hold still while it stands; the body over the wheel keeps its
// paint throughout.
TEST_F(WindowTest, TheCarsWheelsTurnAsItDrivesWhileItsBodyKeepsItsPaint) {
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
  engine::Transform& car = gm->temp->transform();
  game::VehicleControl& vc = *gm->myCar;
  auto* cars = gm->temp->GetComponent<game::Cars>();
  ASSERT_TRUE(cars && cars->body && cars->body->sharedMaterial());
  const engine::Color paint = cars->body->sharedMaterial()->color();
  engine::Transform* hub = vc.carWheels.wheels.frontLeft.get();
  ASSERT_TRUE(hub);
  const float radius = vc.carWheels.setting.Radius;

  // Off the left side of the car, level with the front wheel and looking at it; drawn last, so
  // over the level's own views.
  engine::GameObject* eye = engine::GameObject::Create("WheelEye", &car);
  const Vec3 wheelAt =
      engine::Quaternion::Inverse(car.rotation()) * (hub->position() - car.position());
  eye->transform().localPosition(wheelAt + Vec3(-3.5f, 0.3f, 0.0f));
  eye->transform().localRotation(
      engine::Quaternion::LookRotation(wheelAt - eye->transform().localPosition()));
  eye->AddComponent<engine::Camera>()->depth(100.0f);

  // The wheel's face sampled on a ring through its spokes, and a spot of the body above it.
  struct Look {
    std::vector<int> ring;
    Rgb body;
  };
  auto look = [&] {
    Grab();
    const Vec2 centre = Project(hub->position());
    const float r = glm::length(Project(hub->position() + car.up() * radius) - centre);
    EXPECT_GT(r, 40.0f) << "the wheel is in view";
    Look l;
    for (int i = 0; i < 90; ++i) {
      const float a = 6.28318531f * static_cast<float>(i) / 90.0f;
      const Rgb p = At(centre.x + std::cos(a) * r * 0.42f, centre.y + std::sin(a) * r * 0.42f);
      l.ring.push_back(p.r + p.g + p.b);
    }
    const Vec2 body = Project(hub->position() + car.up() * (radius + 0.45f));
    l.body = At(body.x, body.y);
    return l;
  };
  auto moved = [](const Look& a, const Look& b) {
    int n = 0;
    for (size_t i = 0; i < a.ring.size(); ++i) n += std::abs(a.ring[i] - b.ring[i]) > 90 ? 1 : 0;
    return n;
  };

  Frames(2);
  const Look still = look();
  Frames(1);
  EXPECT_LE(moved(still, look()), 2) << "a standing car's wheels stand still";
  EXPECT_TRUE(SameHue(still.body, paint))
      << still.body.r << "," << still.body.g << "," << still.body.b;
  const auto [lo, hi] = std::minmax_element(still.ring.begin(), still.ring.end());
  ASSERT_GT(*hi - *lo, 150) << "spokes stand out from the gaps between them";
  int light = 0, dark = 0;
  for (int v : still.ring) (v > (*lo + *hi) / 2 ? light : dark) += 1;
  EXPECT_GT(light, 15) << "spokes";
  EXPECT_GT(dark, 15) << "the gaps between them";

  Key(SDLK_w, true);
  Frames(30);
  // Five spokes look alike every 72 degrees: compare two frames a clear part of that apart.
  bool compared = false;
  for (int i = 0; i < 40 && !compared; ++i) {
    const Look before = look();
    const float turnedFrom = vc.wheels[1].rotation;
    const Vec3 from = car.position();
    Frames(1);
    const Look after = look();
    const float turned = engine::Mathf::Repeat(vc.wheels[1].rotation - turnedFrom, 360.0f);
    const float rolled = glm::length(car.position() - from) / radius * 57.2957795f;
    const float apart = std::fmod(rolled, 72.0f);
    if (apart < 15.0f || apart > 57.0f || rolled < 10.0f || rolled > 60.0f) continue;
    compared = true;
    SCOPED_TRACE(testing::Message() << "turned " << turned << " degrees, rolled " << rolled);
    EXPECT_NEAR(turned, rolled, rolled * 0.35f) << "the hub turns with the ground covered";
    EXPECT_GT(moved(before, after), 20) << "the spokes moved on the screen";
    EXPECT_TRUE(SameHue(after.body, paint))
        << after.body.r << "," << after.body.g << "," << after.body.b;
    EXPECT_TRUE(after.body.Near(before.body, 12)) << "the body does not flicker";
  }
  Key(SDLK_w, false);
  EXPECT_TRUE(compared) << "the car never rolled at a pace that shows a turn";
}

}  // namespace
}  // namespace app_test
