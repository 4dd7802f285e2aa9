// The HUD scene gives the instructor's faces that the road rules' warnings show.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/hud/HudTestScene.h"

namespace hud_test {
namespace {

struct FaceCase {
  const char* name;
  const char* instructor;  // the chosen one
  // False also covers the cases where the HUD has to fall back on other faces.
  bool ownFaces;           // the faces are that instructor's textures
  bool warned;
};

class InstructorFaces : public HudTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(InstructorFaces, TheHudHasAHappyAndAnAngryFace) {
  const FaceCase& c = GetParam();
  game::VornGameConstants::CurrentlyChosenCharacter(c.instructor);
  // Capturing has to begin before LoadHud, because the warning is expected while the HUD loads.
  engine::LogCapture log;
  LoadHud();
  ASSERT_TRUE(ui->happyFace && ui->angryFace);
  EXPECT_NE(ui->happyFace->texture(), ui->angryFace->texture());
  EXPECT_EQ(ui->instructorFace->sprite(), ui->happyFace);
  const std::string who = std::string("Char/") + c.instructor;
  const auto happy = engine::Resources::Load<engine::Texture>(who + "_happy");
  const auto stern = engine::Resources::Load<engine::Texture>(who + "_stern");
  // Two null textures would compare equal, so the second operand makes a missing texture count as
  // not the instructor's own.
  EXPECT_EQ(ui->happyFace->texture() == happy && happy, c.ownFaces);
  EXPECT_EQ(ui->angryFace->texture() == stern && stern, c.ownFaces);
  EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "no instructor face"), c.warned);
}

// An empty choice falls back silently, while a name without face textures also logs a warning. In
// all three cases the HUD must end up with two different faces, the happy one showing.
INSTANTIATE_TEST_SUITE_P(Instructors, InstructorFaces,
                         ::testing::Values(FaceCase{"NoneChosen", "", false, false},
                                           FaceCase{"Owen", "Owen", true, false},
                                           FaceCase{"WithoutFaces", "Nobody", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hud_test
