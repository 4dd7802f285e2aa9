#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "app/FrontEnd.h"
#include "content/Content.h"
#include "content/scenes/LevelSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/GameManager.h"
#include "game/state/CarDynamicData.h"
#include "game/state/LoadDynamicData.h"
#include "tests/app/WidgetProbe.h"
#include "tests/support/TestWorld.h"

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

  void Push(const SDL_Event& e) {
    SDL_Event copy = e;
    ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
  }
  // Mouse events in window coordinates (rows from the top), as SDL reports them.
  void Mouse(Uint32 type, Vec2 screen) {
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(screen.x), y = height - static_cast<int>(screen.y);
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

Rgb Byte(engine::Color c) {
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255))};
}

// The same hue: the lit colour is the surface colour times the light's strength.
bool SameHue(Rgb seen, engine::Color surface) {
  const Vec3 a(seen.r, seen.g, seen.b), b(surface.r, surface.g, surface.b);
  if (glm::length(a) < 1.0f || glm::length(b) < 1e-3f) return glm::length(a) < 8.0f;
  return glm::dot(glm::normalize(a), glm::normalize(b)) > 0.995f;
}

TEST_F(WindowTest, TheFirstLevelShowsTheGroundTheCarAndTheWidgetsWhereTheyAre) {
  content::RegisterAll();
  engine::GameObject::Create("Catalogue")->AddComponent<game::CarDynamicData>();
  engine::GameObject::Create("Tables")->AddComponent<game::LoadDynamicData>();
  Frames(1);
  content::LoadLevelSceneSet("Chapter1_Level_1");
  Frames(30);
  game::GameManager* gm = game::GameManager::gameManager.get();
  ASSERT_TRUE(gm && gm->temp);

  // Driving controls where the right-hand layout puts them, and a few other graphics.
  engine::Canvas* hud = HudCanvas();
  Widget("acc", &hud->transform(), {0, 0}, {80.7f, 109.2f}, {90, 130}, engine::Color::Green(),
         nullptr);
  Widget("brakes", &hud->transform(), {0, 0}, {203.4f, 92.8f}, {90, 90}, engine::Color::Red(),
         nullptr);
  Widget("Pause", &hud->transform(), {1, 1}, {-60, -60}, {70, 70}, engine::Color::Blue(), nullptr);
  engine::GameObject* gauge = Widget("Gauge", &hud->transform(), {0.5f, 1}, {0, -80}, {100, 100},
                                     engine::Color::Yellow(), nullptr);
  auto* fill = gauge->GetComponent<engine::Image>();
  fill->type(engine::Image::Type::Filled);
  fill->fillMethod(engine::Image::FillMethod::Radial360);
  fill->fillAmount(0.5f);
  engine::GameObject* label = Widget("SpeedPanel", &hud->transform(), {0, 1}, {160, -60}, {240, 60},
                                     engine::Color::White(), nullptr);
  engine::GameObject* speed = engine::CreateUiObject("Speed", &label->transform());
  speed->GetComponent<engine::RectTransform>()->sizeDelta({240, 60});
  auto* text = speed->AddComponent<engine::Text>();
  text->text("88 km/h");
  text->fontSize(40);
  text->color(engine::Color::Black());
  text->alignment(engine::TextAnchor::MiddleCenter);
  Frames(2);
  Grab();

  EXPECT_TRUE(At(80.7f, 109.2f).Near(Byte(engine::Color::Green())));
  EXPECT_TRUE(At(203.4f, 92.8f).Near(Byte(engine::Color::Red())));
  EXPECT_TRUE(At(1220, 660).Near(Byte(engine::Color::Blue())));
  EXPECT_FALSE(At(1220 - 40, 660).Near(Byte(engine::Color::Blue()))) << "the button has its size";
  // Half a radial fill from the bottom, clockwise: the left half shows.
  EXPECT_TRUE(At(640 - 25, 640).Near(Byte(engine::Color::Yellow())));
  EXPECT_FALSE(At(640 + 25, 640).Near(Byte(engine::Color::Yellow())));
  int ink = 0;
  for (int x = 40; x < 280; ++x) {
    for (int y = 630; y < 690; ++y) ink += At(x, y).r < 100 ? 1 : 0;
  }
  EXPECT_GT(ink, 300) << "the speed text is set in dark ink on its panel";

  // The car's outline on screen.
  const engine::Transform& car = gm->temp->transform();
  std::vector<engine::MeshRenderer*> parts =
      car.gameObject().GetComponentsInChildren<engine::MeshRenderer>();
  ASSERT_FALSE(parts.empty());
  engine::Bounds box = parts[0]->bounds();
  for (auto* r : parts) box.Encapsulate(r->bounds());
  Vec2 lo(1e9f), hi(-1e9f);
  engine::Vec3 corners[8];
  box.Corners(corners);
  for (const Vec3& c : corners) {
    const Vec2 s = Project(c);
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  lo = glm::max(lo, Vec2(0.0f));
  hi = glm::min(hi, Vec2(static_cast<float>(width), static_cast<float>(height)));
  ASSERT_GT(hi.x - lo.x, 50.0f);
  ASSERT_GT(hi.y - lo.y, 50.0f);
  // The ground beside the car, with the colour of the surface a ray from above finds there.
  bool sawGround = false;
  for (float side : {1.0f, -1.0f}) {
    for (float along : {0.0f, 3.0f, -3.0f, 8.0f}) {
      const Vec3 p =
          car.position() + car.right() * side * (box.extents.x + 2.5f) + car.forward() * along;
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

TEST_F(WindowTest, AClickInTheWindowReachesTheHandlerATestTapReaches) {
  engine::Canvas* hud = HudCanvas();
  Heard pause;
  Widget("Pause", &hud->transform(), {1, 1}, {-60, -60}, {70, 70}, engine::Color::Blue(), &pause);
  Frames(1);
  engine::UiTestDriver finger;
  ASSERT_TRUE(finger.Tap("HUD Canvas/Pause"));
  ASSERT_EQ(pause.clicks, 1);

  Grab();
  const Vec2 at(1220, 660);
  Mouse(SDL_MOUSEBUTTONDOWN, at);
  Frames(1);
  EXPECT_TRUE(pause.held());
  // A drag goes to the pressed widget; the release over it clicks.
  Mouse(SDL_MOUSEMOTION, at + Vec2(20, 0));
  Frames(1);
  Mouse(SDL_MOUSEMOTION, at);
  Frames(1);
  Mouse(SDL_MOUSEBUTTONUP, at);
  Frames(1);
  EXPECT_EQ(pause.clicks, 2);
  EXPECT_FALSE(pause.held());
  EXPECT_FALSE(pause.drags.empty());
}

TEST_F(WindowTest, AHeldKeyHoldsTheAcceleratorAndEscapeIsTheBackKey) {
  engine::Canvas* hud = HudCanvas();
  Heard acc;
  Widget("acc", &hud->transform(), {0, 0}, {80.7f, 109.2f}, {90, 130}, engine::Color::Green(),
         &acc);
  Frames(1);
  Key(SDLK_w, true);
  Frames(15);
  EXPECT_EQ(acc.downs, 1);
  EXPECT_TRUE(acc.held());
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::W)) << "the game sees the touch, not the key";
  Key(SDLK_w, false);
  Frames(1);
  EXPECT_FALSE(acc.held());

  Key(SDLK_ESCAPE, true);
  Frames(1);
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
  Key(SDLK_ESCAPE, false);
  Frames(1);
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

}  // namespace
}  // namespace app_test
