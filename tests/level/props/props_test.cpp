#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "game/level/props/AdjustPosition.h"
#include "game/level/props/AnimatedTextures.h"
#include "game/level/props/ColorChanger.h"
#include "game/level/props/Key.h"
#include "game/level/props/LightFlashing.h"
#include "game/level/props/MaterialEditor.h"
#include "game/level/props/PlayAnim.h"
#include "game/level/props/SetRandomImages.h"
#include "game/level/props/Tiled_Texture_Animation.h"
#include "game/level/props/TowardsCam.h"
#include "tests/support/TestWorld.h"

namespace props_test {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Parking place 500 units from the origin, where the tests put their props, so a car left here
// overlaps none of their triggers.
const Vec3 kAway(0.0f, 1.0f, -500.0f);

// GoogleTest builds a new fixture object for each test, so the world and the car pointer start
// afresh and no test depends on another's objects.
class PropsTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  // Null until MakeCar runs. MoveCar dereferences it unchecked, so a test must call MakeCar first.
  engine::GameObject* car = nullptr;

  // A kinematic stand-in for the player's car with one collider tagged "Car".
  void MakeCar() {
    car = engine::GameObject::Create("Car");
    car->transform().position(kAway);
    car->tag("Car");
    auto* body = car->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the car stays exactly where a test writes its position and
    // does not fall between steps.
    body->isKinematic(true);
    body->useGravity(false);
    car->AddComponent<engine::BoxCollider>()->size(Vec3(1.0f));
  }

  // The step after the move lets physics notice the new overlap, or the end of an old one. Setting
  // the position alone would bring about no trigger event.
  void MoveCar(const Vec3& pos) {
    car->transform().position(pos);
    tw.Step(1);
  }

  // A visible box with its own material.
  static engine::GameObject* Painted(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::MeshFilter>(engine::Mesh::Box(Vec3(1.0f)));
    go->AddComponent<engine::MeshRenderer>()->sharedMaterial(
        std::make_shared<engine::Material>(name));
    return go;
  }

  // The box is 2 units wide and centred on `pos`, so the car's 1 unit box lies wholly inside it
  // when moved to the same point.
  static engine::GameObject* TriggerWith(const std::string& name, const Vec3& pos) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().position(pos);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size(Vec3(2.0f));
    box->isTrigger(true);
    return go;
  }
};

// --- Key ---------------------------------------------------------------------------------

TEST_F(PropsTest, AKeyCollectedBeforeIsGoneAsSoonAsItsSceneStarts) {
  // The stored name is "key" followed by the key's number. This flag must be written before the
  // first step, since that is when the key numbered 4 finds it and removes itself; number 5 has no
  // flag and stays.
  tw.store().SetInt("key4", 1);
  auto* taken = engine::GameObject::Create("Taken")->AddComponent<game::Key>();
  taken->myNumber = 4;
  auto* other = engine::GameObject::Create("Other")->AddComponent<game::Key>();
  other->myNumber = 5;
  tw.Step(1);
  EXPECT_EQ(engine::GameObject::Find("Taken"), nullptr);
  ASSERT_NE(engine::GameObject::Find("Other"), nullptr);
  // The one still there turns about the up axis at its speed.
  tw.StepSeconds(3.0f);
  // 30 degrees in 3 seconds is a turn of 10 degrees a second. The half degree of tolerance leaves
  // room for the single step taken earlier.
  EXPECT_NEAR(engine::GameObject::Find("Other")->transform().eulerAngles().y, 30.0f, 0.5f);
}

// The untagged rock goes first and must leave both the key and the store alone. The car then
// enters the same trigger, so the difference in outcome comes from which collider it was.
TEST_F(PropsTest, TheCarCollectsAKeyForGoodOtherCollidersDoNot) {
  MakeCar();
  engine::GameObject* go = TriggerWith("Key", Vec3(0, 1, 0));
  go->AddComponent<game::Key>()->myNumber = 2;
  engine::GameObject* rock = engine::GameObject::Create("Rock");
  // The rock starts 10 units beside the parked car, clear of it and of the key, so its later move
  // is a real entry into the trigger.
  rock->transform().position(kAway + Vec3(10, 0, 0));
  rock->AddComponent<engine::Rigidbody>()->isKinematic(true);
  rock->AddComponent<engine::BoxCollider>()->size(Vec3(1.0f));
  tw.Step(2);
  rock->transform().position(Vec3(0, 1, 0));
  tw.Step(2);
  ASSERT_NE(engine::GameObject::Find("Key"), nullptr);
  EXPECT_EQ(tw.store().GetInt("key2"), 0);

  engine::LogCapture log;
  // Clearing the count here, and starting the log capture only now, ties the save and the message
  // checked below to the car's visit and not to the set-up or the rock.
  tw.store().ResetSaveCount();
  MoveCar(Vec3(0, 1, 0));
  // MoveCar has already stepped once; this further step leaves time for the key's removal to take
  // effect before the lookup by name.
  tw.Step(1);
  EXPECT_EQ(engine::GameObject::Find("Key"), nullptr);
  EXPECT_EQ(tw.store().GetInt("key2"), 1);
  EXPECT_GE(tw.store().SaveCount(), 1);
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "collision"));
}

// --- LightFlashing -----------------------------------------------------------------------

struct GlowCase {
  float intensity;
  // The alpha expected in the glow's tint at this intensity.
  float alpha;
};

class LightFlashingTest : public PropsTest, public ::testing::WithParamInterface<GlowCase> {};

TEST_P(LightFlashingTest, TheGlowsAlphaFollowsTheLightFromHalfAtMinToFullAtMax) {
  const GlowCase& c = GetParam();
  engine::GameObject* glow = Painted("Glow");
  auto glowMaterial = glow->GetComponent<engine::Renderer>()->material();
  // The starting alpha of 0.3 matches none of the expected values, so a glow that was never
  // updated fails in every case.
  glowMaterial->SetColor("_TintColor", Color(1.0f, 0.5f, 0.2f, 0.3f));
  engine::GameObject* lamp = engine::GameObject::Create("Lamp");
  auto* light = lamp->AddComponent<engine::Light>();
  auto* flash = lamp->AddComponent<game::LightFlashing>();
  flash->mGlow = glow;
  flash->time = 1000.0f;  // no flash during the test: the intensity is the case's
  light->intensity(c.intensity);
  tw.Step(2);
  const Color tint = glowMaterial->GetColor("_TintColor");
  EXPECT_NEAR(tint.a, c.alpha, 1e-5f);
  // Both colours are built from three components and so share the same default alpha, which leaves
  // only red, green and blue to compare.
  EXPECT_EQ(Color(tint.r, tint.g, tint.b), Color(1.0f, 0.5f, 0.2f)) << "the glow keeps its hue";
}

// With a range of 0.5 to 5, alpha is 0.5 plus half the position within the range. For 2.75 that
// position is 2.25 / 4.5 = 0.5, which gives 0.5 + 0.25 = 0.75.
INSTANTIATE_TEST_SUITE_P(Glow, LightFlashingTest,
                         ::testing::Values(GlowCase{0.5f, 0.5f}, GlowCase{5.0f, 1.0f},
                                           GlowCase{2.75f, 0.75f}),
                         [](const auto& info) {
                           // Test names may not hold a decimal point, so the intensity is scaled
                           // to a whole number: 2.75 becomes "Intensity275".
                           return "Intensity" +
                                  std::to_string(static_cast<int>(info.param.intensity * 100));
                         });

TEST_F(PropsTest, ALightFlashesToANewIntensityWithinItsRangeEveryPeriod) {
  engine::GameObject* lamp = engine::GameObject::Create("Lamp");
  auto* light = lamp->AddComponent<engine::Light>();
  // 20 lies far outside the range of 0.5 to 5 checked below, so it shows plainly whether a flash
  // has happened yet.
  light->intensity(20.0f);
  auto* flash = lamp->AddComponent<game::LightFlashing>();
  flash->time = 0.5f;
  tw.StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(light->intensity(), 20.0f) << "the first flash comes after one period";
  std::vector<float> seen;
  // Samples fall at 0.9, 1.4, 1.9 seconds and so on, between flashes that come every 0.5 seconds,
  // so each reading follows one new flash.
  for (int i = 0; i < 6; ++i) {
    tw.StepSeconds(0.5f);
    seen.push_back(light->intensity());
    EXPECT_GE(seen.back(), 0.5f);
    EXPECT_LE(seen.back(), 5.0f);
  }
  // Just the first and last samples are compared, so two neighbouring flashes may land on the same
  // value without failing the test.
  EXPECT_NE(seen.front(), seen.back());
}

TEST_F(PropsTest, ASmoothLightDriftsInsideItsRange) {
  engine::GameObject* lamp = engine::GameObject::Create("Lamp");
  auto* light = lamp->AddComponent<engine::Light>();
  // Starts below the minimum of 2, so the light passes only if the smooth mode really brings it
  // into the range.
  light->intensity(0.0f);
  auto* flash = lamp->AddComponent<game::LightFlashing>();
  flash->useSmooth = true;
  flash->min = 2.0f;
  flash->max = 3.0f;
  tw.StepSeconds(2.0f);
  EXPECT_GE(light->intensity(), 2.0f);
  EXPECT_LE(light->intensity(), 3.0f);
}

// --- Tiled_Texture_Animation -------------------------------------------------------------

// The frames a 4 x 4 sheet shows, read back from its texture offsets.
std::vector<int> FramesShown(testing_support::TestWorld& tw, engine::Material& m, int count) {
  std::vector<int> frames;
  // No frame has a negative offset, so the first offset read always counts as a change and is
  // recorded.
  Vec2 last(-1.0f);
  // The guard allows ten steps per wanted frame. A sheet that stops moving then gives a short
  // list, which fails the caller's comparison instead of hanging the test.
  for (int guard = 0; static_cast<int>(frames.size()) < count && guard < count * 10; ++guard) {
    tw.Step(1);
    const Vec2 o = m.mainTextureOffset();
    // An unchanged offset means the same frame is still showing. A frame that directly follows
    // itself therefore appears once in the result.
    if (o == last) continue;
    last = o;
    const int column = static_cast<int>(std::lround(o.x / 0.25f));
    // Offsets count up from the bottom of the sheet while frames count from the top. Frame 0 sits
    // at (0, 0.75): row 1, and (1 + 3) % 4 = 0. Frame 5 sits at (0.25, 0.5): column 1, row 2, and
    // 1 + 1 * 4 = 5. Rounding absorbs small float errors.
    const int row = static_cast<int>(std::lround((1.0f - o.y) / 0.25f));
    frames.push_back(column + ((row + 3) % 4) * 4);
  }
  return frames;
}

struct SheetCase {
  int loopStart;
  // The frame the loop really returns to, which differs from loopStart when that value is out of
  // range.
  int loopsFrom;
  bool logs;
};

class SpriteSheetTest : public PropsTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SpriteSheetTest, PlaysEveryFrameOnceThenLoopsFromTheLoopStart) {
  const SheetCase& c = GetParam();
  // Capturing starts before the sheet exists, so a warning given as it starts up is caught too.
  engine::LogCapture log;
  engine::GameObject* go = Painted("Sheet");
  auto* sheet = go->AddComponent<game::Tiled_Texture_Animation>();
  sheet->_uvTieX = 4;
  sheet->_uvTieY = 4;
  sheet->mLoopStartFrame = c.loopStart;
  std::shared_ptr<engine::Material> m = go->GetComponent<engine::Renderer>()->material();
  // Frame 0 is already set when the sheet starts; the ticks show 0 again and go on from there.
  const std::vector<int> frames = FramesShown(tw, *m, 16 + 2 * (16 - c.loopsFrom));
  // One full pass and then two loops. With a loop start of 3 that is 16 + 2 * 13 = 42 frames: 0 to
  // 15, then 3 to 15 twice.
  std::vector<int> expected;
  for (int f = 0; f < 16; ++f) expected.push_back(f);
  for (int round = 0; round < 2; ++round) {
    for (int f = c.loopsFrom; f < 16; ++f) expected.push_back(f);
  }
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(m->mainTextureScale(), Vec2(0.25f, 0.25f));
  EXPECT_EQ(log.ContainsExact(engine::LogLevel::Warning, "mLoopStartFrame error!!"), c.logs);
}

// A 4 x 4 sheet has frames 0 to 15, so a loop start of 16 is out of range: it warns and loops from
// 0. The case of 0 plays the same frames without the warning.
INSTANTIATE_TEST_SUITE_P(Sheet, SpriteSheetTest,
                         ::testing::Values(SheetCase{3, 3, false}, SheetCase{16, 0, true},
                                           SheetCase{0, 0, false}),
                         [](const auto& info) {
                           return "LoopStart" + std::to_string(info.param.loopStart);
                         });

TEST_F(PropsTest, ASpriteSheetWaitsBeforeItStartsAndOneWithoutARendererSwitchesOff) {
  engine::GameObject* go = Painted("Sheet");
  auto* sheet = go->AddComponent<game::Tiled_Texture_Animation>();
  sheet->_uvTieX = 4;
  sheet->_uvTieY = 4;
  sheet->mWaitBeforeStart = 1.0f;
  std::shared_ptr<engine::Material> m = go->GetComponent<engine::Renderer>()->material();
  // Still inside the 1 second wait: frame 0 is already on the material, but the count has not
  // moved. The next 0.5 seconds bring the total to 1.4, past the wait.
  tw.StepSeconds(0.9f);
  EXPECT_EQ(m->mainTextureOffset(), Vec2(0.0f, 0.75f));
  EXPECT_EQ(sheet->nextFrame(), 0);
  tw.StepSeconds(0.5f);
  EXPECT_GT(sheet->nextFrame(), 0);

  engine::LogCapture log;
  // This object gets no renderer, so the component has nothing to animate; it must warn and
  // disable itself.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<game::Tiled_Texture_Animation>();
  tw.Step(2);
  EXPECT_FALSE(bare->enabled());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no renderer"));
}

// --- TowardsCam --------------------------------------------------------------------------

TEST_F(PropsTest, ASignTurnsUprightTowardsTheCameraAndShowsItsChildOnceTheCarLeaves) {
  engine::GameObject* camGo = engine::GameObject::Create("Camera");
  camGo->tag("MainCamera");
  camGo->AddComponent<engine::Camera>();
  // Seen from the sign at (0, 1, 0) the camera is 10 along x and 10 along z, a heading of 45
  // degrees. It is also 7 higher, which must not tilt the sign.
  camGo->transform().position(Vec3(10, 8, 10));
  engine::GameObject* sign = TriggerWith("Sign", Vec3(0, 1, 0));
  sign->AddComponent<game::TowardsCam>();
  engine::GameObject* child = engine::GameObject::Create("Hint", &sign->transform());
  child->SetActive(false);
  MakeCar();
  tw.Step(2);
  const Vec3 e = sign->transform().eulerAngles();
  EXPECT_NEAR(e.x, 0.0f, 1e-3f) << "upright";
  EXPECT_NEAR(e.y, 45.0f, 0.5f) << "facing the camera";
  // Entering must leave the child hidden; it is the exit on the next move that activates it.
  MoveCar(Vec3(0, 1, 0));
  EXPECT_FALSE(child->activeSelf());
  MoveCar(kAway);
  EXPECT_TRUE(child->activeSelf());
}

// --- Small props -------------------------------------------------------------------------

TEST_F(PropsTest, StartUpPropsLiftPlayAndDressTheirObjects) {
  engine::GameObject* lifted = engine::GameObject::Create("Lifted");
  lifted->transform().position(Vec3(1, 2, 3));
  lifted->AddComponent<game::AdjustPosition>();

  engine::GameObject* animated = engine::GameObject::Create("Animated");
  auto controller = std::make_shared<engine::AnimatorController>("Idle");
  controller->AddLayer("Base").AddState("idle");
  auto* animator = animated->AddComponent<engine::Animator>(controller);
  // Switched off beforehand so that finding it enabled after the step proves PlayAnim did it.
  animator->enabled(false);
  animated->AddComponent<game::PlayAnim>();

  engine::GameObject* decal = engine::GameObject::Create("Decal");
  auto* projector = decal->AddComponent<engine::Projector>();
  auto* editor = decal->AddComponent<game::MaterialEditor>();
  editor->material = std::make_shared<engine::Material>("Shadow");
  editor->myProjector = projector;

  tw.Step(1);
  // The object started at a height of 2, so the lift is 0.15.
  EXPECT_NEAR(lifted->transform().position().y, 2.15f, 1e-5f);
  EXPECT_TRUE(animator->enabled());
  // Compares pointers: the projector must hold the very same material object, not an equal copy.
  EXPECT_EQ(projector->material(), editor->material);
}

TEST_F(PropsTest, AnAnimatedTextureScrollsWithTime) {
  engine::GameObject* water = Painted("Water");
  auto* scroll = water->AddComponent<game::AnimatedTextures>();
  scroll->uvAnimationSpeedX = 0.5f;
  scroll->uvAnimationSpeedY = -2.0f;
  tw.StepSeconds(2.0f);
  // Reads the world's clock instead of assuming 2 seconds, since the offset is speed times total
  // time. At t = 2 it would be (1, -4), so it is not wrapped into 0 to 1.
  const float t = engine::Time::time();
  const Vec2 o = water->GetComponent<engine::Renderer>()->material()->mainTextureOffset();
  EXPECT_NEAR(o.x, 0.5f * t, 1e-4f);
  EXPECT_NEAR(o.y, -2.0f * t, 1e-4f);
}

TEST_F(PropsTest, RandomImagesPickFromTheListAndAnEmptyListChangesNothing) {
  // The sprites are told apart by pointer, so their lack of content does not matter here.
  auto original = engine::Sprite::Create(nullptr);
  std::vector<std::shared_ptr<engine::Sprite>> sprites{engine::Sprite::Create(nullptr),
                                                       engine::Sprite::Create(nullptr)};
  engine::GameObject* a = engine::GameObject::Create("A");
  a->AddComponent<engine::Image>()->sprite(original);
  a->AddComponent<game::SetRandomImages>()->_imageList = sprites;
  engine::GameObject* b = engine::GameObject::Create("B");
  b->AddComponent<engine::Image>()->sprite(original);
  // The list is left empty, so this image must keep the sprite it was given.
  b->AddComponent<game::SetRandomImages>();
  tw.Step(1);
  const auto& shown = a->GetComponent<engine::Image>()->sprite();
  // The pick is random, so either sprite from the list is accepted; the original is not.
  EXPECT_TRUE(shown == sprites[0] || shown == sprites[1]);
  EXPECT_EQ(b->GetComponent<engine::Image>()->sprite(), original);
}

TEST_F(PropsTest, FourFingersPaintTheNextColourOncePerTouch) {
  auto material = std::make_shared<engine::Material>("Paint");
  auto* changer = engine::GameObject::Create("Changer")->AddComponent<game::ColorChanger>();
  changer->myColors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
  changer->myMaterial = material;
  engine::InputModule& input = engine::Input::Script();
  auto press = [&](int fingers) {
    for (int i = 0; i < fingers; ++i) {
      input.TouchDown(i, Vec2(100.0f + static_cast<float>(i) * 50.0f, 100.0f));
    }
    // The fingers stay down for three steps. Painting on every frame instead of once per touch
    // would move the colour on by three.
    tw.Step(3);
  };
  // Stepping with the fingers up lets the changer see the touch end, so the next press counts as a
  // new one.
  auto lift = [&](int fingers) {
    for (int i = 0; i < fingers; ++i) input.TouchUp(i);
    tw.Step(3);
  };
  struct Step {
    int fingers;
    Color colour;
    // The index expected in curColor after the press: the colour to be painted next, not the one
    // just painted.
    int next;
  };
  const Step steps[] = {
      {3, Color(1, 1, 1), 0},                          // three fingers do nothing
      {4, Color(1, 0, 0), 1},                          // held over several frames: one change
      {4, Color(0, 1, 0), 2}, {4, Color(0, 0, 1), 0},  // back to the first after the last
      {4, Color(1, 0, 0), 1},
  };
  // The rows run in order on one changer, and each builds on the index left by the row before.
  // After blue, index 2, it wraps to 0, so the last row paints red again.
  for (const Step& s : steps) {
    press(s.fingers);
    EXPECT_EQ(material->color(), s.colour) << s.fingers << " fingers";
    EXPECT_EQ(changer->curColor, s.next);
    lift(s.fingers);
  }
}

}  // namespace
}  // namespace props_test
