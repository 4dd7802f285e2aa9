// The parts around the characters: the intro character's faces and replay button, the IK
// driver and the school kids' looks.
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/characters/CharacterLooks.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/characters/CharacterStateBehaviours.h"
#include "game/level/characters/IntroCharacter.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"

namespace characters_test {
namespace {

using engine::Vec3;
using game::CharacterFaceType;

// Tests several small character parts apart from any level, each in a fresh TestWorld: the sprite
// picked for a level and face, the intro character's start and replay, the IK driver, and the
// kids' textures. Apart from the face test, which uses the registered content, the tests build
// their objects by hand. They fill in a component's fields after adding it and before the first
// step, since its start-up work shows only after that step. Level number and animation counter are
// static, so a test that depends on one sets it itself.
struct FaceCase {
  int level;
  CharacterFaceType face;
  const char* sprite;
};

class Faces : public ::testing::TestWithParam<FaceCase> {
 protected:
  testing_support::TestWorld tw;
};

// The level's intro character (Chapter 1 has Dispatch1 for its first two levels and Dispatch2
// for the third) with the face asked for, as content registers it.
TEST_P(Faces, TheLevelsIntroCharacterHasEachFace) {
  content::RegisterAll();
  // GetCharacterSprite is given only the face, so mode and level reach it through these globals
  // and must be set before the call. Level 3 with Angry, for example, gives Dispatch2_Angry.
  game::VornGameConstants::gameMode(game::GameMode::Chapter1);
  game::VornGameConstants::currentLevelNumber = GetParam().level;
  const auto sprite = game::CharacterManager::GetCharacterSprite(GetParam().face);
  // Checked before the comparison because two empty results would be equal, and a sprite missing
  // on both sides would pass.
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite, engine::Resources::Load<engine::Sprite>(GetParam().sprite));
}

INSTANTIATE_TEST_SUITE_P(Chapter1, Faces,
                         ::testing::Values(FaceCase{1, CharacterFaceType::Happy, "Dispatch1_Happy"},
                                           FaceCase{2, CharacterFaceType::Sad, "Dispatch1_Sad"},
                                           FaceCase{3, CharacterFaceType::Angry,
                                                    "Dispatch2_Angry"}));

TEST(IntroCharacter, WithoutAManagerItSaysWhatToAssign) {
  testing_support::TestWorld tw;
  engine::LogCapture log;
  auto* intro =
      engine::GameObject::Create("Intro")->AddComponent<game::InstantiateIntroCharacter>();
  tw.Step(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CharacterManager"));
  EXPECT_FALSE(intro->IntroCharacter);

  // Drops the first error, so the next check can be met only by a new message. This time a manager
  // exists but its IntroCharacter is left unset, which is a different complaint.
  log.Clear();
  engine::GameObject::Create("CharacterManager")->AddComponent<game::CharacterManager>();
  engine::GameObject::Create("Intro2")->AddComponent<game::InstantiateIntroCharacter>();
  tw.Step(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "IntroCharacter"));
}

// The intro character shows under the component, looks at the camera and hands its faces to
// the manager; its button replays it: hidden, and shown again a second later.
TEST(IntroCharacter, ShowsTheCharacterAndReplaysIt) {
  testing_support::TestWorld tw;
  auto face = engine::Sprite::Create(std::make_shared<engine::Texture>(2, 2, "face"));
  engine::Resources::RegisterTemplate("TestIntroCharacter", [face] {
    engine::GameObject* go = engine::GameObject::Create("Presenter");
    go->AddComponent<game::IK>();
    go->AddComponent<game::CharacterSpriteSettings>()->_characterSprites = {face};
    return go;
  });
  auto* manager =
      engine::GameObject::Create("CharacterManager")->AddComponent<game::CharacterManager>();
  manager->IntroCharacter = engine::Resources::LoadTemplate("TestIntroCharacter");
  engine::GameObject* camera = engine::GameObject::Create("CharacterCamera");
  engine::GameObject* button = engine::GameObject::Create("NextAnimTest");
  auto* label =
      engine::GameObject::Create("Text", &button->transform())->AddComponent<engine::Text>();
  engine::GameObject* host = engine::GameObject::Create("Intro");
  auto* intro = host->AddComponent<game::InstantiateIntroCharacter>();
  intro->NextAnimTest = button->AddComponent<engine::Button>();
  intro->CharacterCamera = &camera->transform();
  // Set before the step because the label text is built from this counter: 3 gives "Anim 3 >>".
  game::CharacterIntroSmb::animCounter = 3;
  tw.Step(1);

  ASSERT_TRUE(intro->IntroCharacter);
  EXPECT_EQ(intro->IntroCharacter->transform().parent(), &host->transform());
  EXPECT_EQ(intro->IntroCharacter->GetComponent<game::IK>()->lookAtObj.get(), &camera->transform());
  // With exactly one sprite handed over, the random pick on the next line has a single possible
  // result.
  EXPECT_EQ(manager->CharacterSprites.size(), 1u);
  EXPECT_EQ(manager->GetRandomCharacterSprite(), face);
  EXPECT_EQ(label->text(), "Anim 3 >>");

  intro->NextAnimTest->onClick()();
  // Changed after the click handler has run, yet the label later reads 5: the text is not fixed at
  // the moment of the click.
  game::CharacterIntroSmb::animCounter = 5;
  EXPECT_FALSE(intro->IntroCharacter->activeSelf());
  // 0.9 s and then 0.2 s more bracket the one-second wait: hidden at 0.9 s, shown at 1.1 s.
  tw.StepSeconds(0.9f);
  EXPECT_FALSE(intro->IntroCharacter->activeSelf());
  tw.StepSeconds(0.2f);
  EXPECT_TRUE(intro->IntroCharacter->activeSelf());
  EXPECT_EQ(label->text(), "Anim 5 >>");
}

// Active, the goals follow their objects and the figure looks at its target; off, every weight
// is 0 and the objects follow the figure's pose instead.
TEST(IK, GoalsFollowTheirObjectsOnlyWhileActive) {
  testing_support::TestWorld tw;
  auto controller = std::make_shared<engine::AnimatorController>("Figure");
  engine::AnimatorControllerLayer& layer = controller->AddLayer("Base");
  layer.ikPass = true;
  layer.AddState("Idle");
  engine::GameObject* figure = engine::GameObject::Create("Figure");
  figure->transform().position(Vec3(1.0f, 0.0f, 2.0f));
  figure->AddComponent<engine::Animator>(controller);
  auto* ik = figure->AddComponent<game::IK>();
  engine::GameObject* hand = engine::GameObject::Create("Hand");
  hand->transform().position(Vec3(3.0f, 1.0f, 2.0f));
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform().position(Vec3(0.0f, 1.6f, 9.0f));
  ik->leftHandObj = &hand->transform();
  ik->lookAtObj = &target->transform();
  ik->ikActive = true;
  // Differs from the 1 expected of the right foot below, so the test can tell that this weight
  // reaches its own goal and no other.
  ik->leftHandWeightPosition = 0.4f;
  tw.Step(1);
  // The test never assigns the animator; the component has it by the end of the first step, so
  // this line cannot move above that step.
  engine::Animator& a = *ik->animator;
  EXPECT_FLOAT_EQ(a.GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.4f);
  // The right foot was given no object, and its weight is still 1 while the driver is active.
  EXPECT_FLOAT_EQ(a.GetIKRotationWeight(engine::AvatarIKGoal::RightFoot), 1.0f);
  EXPECT_EQ(a.GetIKPosition(engine::AvatarIKGoal::LeftHand), Vec3(3.0f, 1.0f, 2.0f));
  EXPECT_EQ(a.lookAtPosition(), Vec3(0.0f, 1.6f, 9.0f));
  EXPECT_FLOAT_EQ(a.lookAtWeights().head, 0.6f);
  EXPECT_FLOAT_EQ(a.lookAtWeights().body, 0.3f);

  ik->ikActive = false;
  tw.Step(1);
  EXPECT_FLOAT_EQ(a.GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.0f);
  EXPECT_FLOAT_EQ(a.lookAtWeights().weight, 0.0f);
  // The hand started at (3, 1, 2). The figure is a bare object with no skeleton, so the pose its
  // hand goal falls back to is its own origin, (1, 0, 2).
  EXPECT_EQ(hand->transform().position(), Vec3(1.0f, 0.0f, 2.0f)) << "back at the figure's pose";
  const Vec3 look = target->transform().position();
  // The look target lands half a unit above and one unit ahead of the figure: (1, 0, 2) plus (0,
  // 0.5, 1). The tolerance allows for rounding.
  EXPECT_NEAR(engine::Vector3::Distance(look, Vec3(1.0f, 0.5f, 3.0f)), 0.0f, 1e-4f);
}

// A kid's body takes one of five textures of its own kind.
TEST(SchoolKidCustomise, DressesTheBodyInARandomTextureOfItsKind) {
  testing_support::TestWorld tw;
  // Registers ten textures, boy_t-1 to boy_t-5 and girl_t_1 to girl_t_5. The separators differ, a
  // hyphen for boys and an underscore for girls, and the names must match exactly to be found.
  for (int k = 1; k <= 5; ++k) {
    for (const char* kind : {"KidTexture/boy_t-", "KidTexture/girl_t_"}) {
      const std::string path = kind + std::to_string(k);
      engine::Resources::RegisterAsset<engine::Texture>(
          path, std::make_shared<engine::Texture>(2, 2, path));
    }
  }
  std::set<std::string> worn;
  for (int i = 0; i < 60; ++i) {
    const bool boy = i % 2 == 0;
    engine::GameObject* kid = engine::GameObject::Create("Kid");
    engine::GameObject* body = engine::GameObject::Create("Body", &kid->transform());
    // Each kid has a new material, so one that was given no texture would show none instead of the
    // previous kid's.
    body->AddComponent<engine::SkinnedMeshRenderer>()->sharedMaterial(
        std::make_shared<engine::Material>("Kid"));
    auto* looks = kid->AddComponent<game::SchoolKidCustomise>();
    looks->Body = body;
    looks->isBoy = boy;
    // Deliberately not 5: starting the component replaces it. If 2 stayed in use, at most four
    // textures could be worn and the final count of ten would fail.
    looks->bodyTexturesCount = 2;
    tw.Step(1);
    EXPECT_EQ(looks->bodyTexturesCount, 5);
    const auto texture =
        body->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial()->mainTexture();
    ASSERT_TRUE(texture);
    // The kind must begin right after the folder, at index 11. A texture of the other kind gives
    // npos, which is not equal to it.
    EXPECT_EQ(texture->name().find(boy ? "boy_t-" : "girl_t_"), std::string("KidTexture/").size());
    worn.insert(texture->name());
  }
  // Two kinds of five textures make ten. The 30 boys and 30 girls must wear every one between
  // them, so a pick that could never reach the first or last number fails here.
  EXPECT_EQ(worn.size(), 10u);
}

}  // namespace
}  // namespace characters_test
