/*
 * Runs a table of bad inputs for sprites, textures and cameras through a single test body. Each
 * case holds a function that feeds the bad value and reports whether the fallback held, plus the
 * level and part of the text of the log entry it should cause. The functions run inside the test,
 * after the world and the log capture exist, so objects are made there and not while the table is
 * built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Content can hand the render model a bad value: each case is logged once and falls back to
// what its header documents, with nothing else changed.
struct BadInputCase {
  const char* name;
  // Feeds the bad value and says whether the documented fallback held.
  std::function<bool()> fallsBack;
  LogLevel level;
  const char* log;
};
void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }

class RenderBadInputTest : public testing::TestWithParam<BadInputCase> {
 protected:
  // The camera cases create game objects, which need a world to live in.
  testing_support::TestWorld tw;
};

TEST_P(RenderBadInputTest, IsLoggedAndFallsBack) {
  // Has to exist before the case runs, or its entry would be missed.
  LogCapture cap;
  EXPECT_TRUE(GetParam().fallsBack());
  EXPECT_TRUE(cap.Contains(GetParam().level, GetParam().log));
  // Exactly one entry: a second message for the same input, or one from the setup of a case, fails
  // the test too.
  EXPECT_EQ(cap.Entries().size(), 1u);
}

// A 4x4 texture whose lower-left pixel is red.
std::shared_ptr<Texture> RedCorner() {
  auto t = std::make_shared<Texture>(4, 4, "badge");
  t->SetPixel(0, 0, Color::Red());
  return t;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderBadInputTest,
    testing::Values(BadInputCase{"SpriteWithoutTexture",
                                 [] {
                                   return Sprite::Create(nullptr, Rect{0, 0, 1, 1}) == nullptr;
                                 },
                                 LogLevel::Error, "no texture"},
                    BadInputCase{"SpriteRectLeavingTheTexture",
                                 [] {
                                   // Starting at 2 with a size of 4 the rect ends at 6, past the
                                   // texture's 4 pixels.
                                   return Sprite::Create(RedCorner(), Rect{2, 2, 4, 4}) == nullptr;
                                 },
                                 LogLevel::Error, "outside texture 'badge' (4x4)"},
                    BadInputCase{"SpriteWithNoPixelsPerUnit",
                                 [] {
                                   auto s = Sprite::Create(RedCorner(), Vec2(0.5f), 0.0f);
                                   // A sprite does come back here, unlike the two cases above:
                                   // only the scale is replaced.
                                   return s && s->pixelsPerUnit() == 100.0f;
                                 },
                                 LogLevel::Warning, "pixels per unit 0 is not positive, using 100"},
                    BadInputCase{"SpriteWithNaNPixelsPerUnit",
                                 [] {
                                   auto s = Sprite::Create(RedCorner(), Vec2(0.5f), std::nanf(""));
                                   return s && s->pixelsPerUnit() == 100.0f;
                                 },
                                 LogLevel::Warning, "using 100"},
                    BadInputCase{"UnreadableTextureReadsClear",
                                 [] {
                                   // The pixel read is the red one, so a clear result cannot be
                                   // the stored colour.
                                   auto t = RedCorner();
                                   t->isReadable(false);
                                   return t->GetPixel(0, 0) == Color::Clear();
                                 },
                                 LogLevel::Error, "Texture 'badge' is not readable"},
                    BadInputCase{"PixelsOfTheWrongLengthAreRefused",
                                 [] {
                                   auto t = RedCorner();
                                   // The revision is compared too, so a refused call may not mark
                                   // the texture as changed.
                                   const uint64_t before = t->revision();
                                   // A 2x2 RGBA image takes 2 x 2 x 4 = 16 bytes, one more than
                                   // given.
                                   const bool taken =
                                       t->SetPixels(2, 2, std::vector<uint8_t>(15, 255));
                                   return !taken && t->width() == 4 && t->revision() == before &&
                                          t->GetPixel(0, 0) == Color::Red();
                                 },
                                 LogLevel::Error, "15 bytes do not make a 2x2 RGBA image"},
                    BadInputCase{"CameraAspectZeroKeepsTheLastOne",
                                 [] {
                                   auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
                                   // A good value first, so that keeping the last one can be told
                                   // from a default.
                                   cam->aspect(2.0f);
                                   cam->aspect(0.0f);
                                   return cam->aspect() == 2.0f;
                                 },
                                 LogLevel::Warning, "aspect 0 is not positive, kept 2"},
                    BadInputCase{"CameraAspectNaNKeepsTheLastOne",
                                 [] {
                                   auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
                                   cam->aspect(1.5f);
                                   // NaN fails every ordered comparison, so a plain test for
                                   // aspect <= 0 would let it through.
                                   cam->aspect(std::nanf(""));
                                   return cam->aspect() == 1.5f;
                                 },
                                 LogLevel::Warning, "kept 1.5"}),
    [](const testing::TestParamInfo<BadInputCase>& i) { return std::string(i.param.name); });

}  // namespace
