#include <gtest/gtest.h>

#include <string>

#include "content/kit/Painter.h"
#include "content/scenes/hud/HudSprites.h"
#include "content/scenes/menus/MenuArt.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content_test {
namespace {

using content::art::Painter;
using engine::Color;
using engine::Vec2;

Color Texel(const engine::Sprite& sprite, int x, int y) { return sprite.texture()->GetPixel(x, y); }

// Shapes cover the texels inside them, none outside, and part of those their edge crosses:
// a disc, a ring's hole, a polygon in either winding and the notch of a concave one.
TEST(UiArtTest, ShapesCoverTheirInsideAndSmoothTheirEdge) {
  namespace art = content::art;
  struct Case {
    const char* name;
    art::Shape shape;
    Vec2 inside, outside, edge;
  };
  // Edges run through texel centres (x.5), where half of a texel lies on either side.
  const Case cases[] = {
      {"disc", art::Disc({16.5f, 16.5f}, 10), {16, 16}, {2, 2}, {26, 16}},
      {"ring", art::Ring({16.5f, 16.5f}, 10, 4), {16, 26}, {16, 16}, {16, 24}},
      {"square, counter-clockwise",
       art::Polygon({{6.5f, 6.5f}, {26.5f, 6.5f}, {26.5f, 26.5f}, {6.5f, 26.5f}}),
       {16, 16},
       {2, 16},
       {26, 16}},
      {"square, clockwise",
       art::Polygon({{6.5f, 6.5f}, {6.5f, 26.5f}, {26.5f, 26.5f}, {26.5f, 6.5f}}),
       {16, 16},
       {29, 16},
       {6, 16}},
      {"L",
       art::Polygon({{4.5f, 4.5f},
                     {28.5f, 4.5f},
                     {28.5f, 12.5f},
                     {12.5f, 12.5f},
                     {12.5f, 28.5f},
                     {4.5f, 28.5f}}),
       {8, 20},
       {20, 20},
       {12, 20}},
      {"rounded corner", art::RoundRect({16.5f, 16.5f}, {10, 10}, 6), {16, 16}, {7, 7}, {16, 26}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Painter p(32, 32);
    p.Fill(c.shape, Color(1, 1, 1));
    const auto sprite = p.ToSprite(c.name);
    const auto alpha = [&](Vec2 at) {
      return Texel(*sprite, static_cast<int>(at.x), static_cast<int>(at.y)).a;
    };
    EXPECT_FLOAT_EQ(alpha(c.inside), 1.0f);
    EXPECT_FLOAT_EQ(alpha(c.outside), 0.0f);
    EXPECT_NEAR(alpha(c.edge), 0.5f, 0.01f);
  }
}

// Layers blend as paint does, the texture keeps straight colours, and the clear texels beside
// a shape take its colour so that filtering adds no dark fringe.
TEST(UiArtTest, LayersBlendAndEdgesKeepTheirColour) {
  namespace art = content::art;
  Painter p(16, 16);
  p.Fill(art::RoundRect({4, 8}, {4, 8}, 0), Color(0, 0, 1));
  p.Fill(art::RoundRect({8, 8}, {8, 8}, 0), Color(1, 0, 0, 0.5f));
  const auto sprite = p.ToSprite("layers", engine::Vec4(3, 2, 3, 2));
  const Color over = Texel(*sprite, 2, 8), alone = Texel(*sprite, 12, 8);
  EXPECT_NEAR(over.r, 0.5f, 0.01f);
  EXPECT_NEAR(over.b, 0.5f, 0.01f);
  EXPECT_NEAR(over.a, 1.0f, 0.01f);
  EXPECT_NEAR(alone.r, 1.0f, 0.01f) << "straight, not premultiplied";
  EXPECT_NEAR(alone.a, 0.5f, 0.01f);
  EXPECT_EQ(sprite->border(), engine::Vec4(3, 2, 3, 2));
  EXPECT_EQ(sprite->texture()->name(), "layers");

  Painter dot(16, 16);
  dot.Fill(art::Disc({8, 8}, 4), Color(1, 0.5f, 0));
  const Color beside = Texel(*dot.ToSprite("dot"), 8, 12);
  EXPECT_EQ(beside.a, 0.0f);
  EXPECT_NEAR(beside.r, 1.0f, 0.01f);
  EXPECT_NEAR(beside.g, 0.5f, 0.01f);
}

// Every picture is made once and shared; what stretches carries a border that fits it, and the
// pictures the game swaps look apart.
TEST(UiArtTest, PicturesAreSharedAndStretchingOnesAreSliced) {
  using content::hud::HudSprite;
  using content::menus::MenuSprite;
  EXPECT_EQ(HudSprite("steeringWheel"), HudSprite("steeringWheel"));
  EXPECT_EQ(content::menus::ButtonSprite(), content::menus::ButtonSprite());
  const std::shared_ptr<engine::Sprite> sliced[] = {HudSprite("hudPanel"),
                                                    HudSprite("button"),
                                                    HudSprite("healthGreen"),
                                                    HudSprite("barOff"),
                                                    MenuSprite("button"),
                                                    MenuSprite("levelOpen"),
                                                    MenuSprite("panel"),
                                                    content::menus::PanelSprite(),
                                                    content::menus::FrameSprite(),
                                                    content::menus::PillSprite(),
                                                    content::menus::SoundOnSprite()};
  for (const auto& sprite : sliced) {
    ASSERT_TRUE(sprite);
    SCOPED_TRACE(sprite->name());
    EXPECT_TRUE(sprite->hasBorder());
    const engine::Vec4 b = sprite->border();
    EXPECT_LE(b.x + b.z, sprite->rect().width);
    EXPECT_LE(b.y + b.w, sprite->rect().height);
  }
  for (const auto& [a, b] :
       {std::pair{"engineStartedSprite", "engineStoppedSprite"},
        std::pair{"seatBeltOnSprite", "seatBeltOffSprite"}, std::pair{"healthGreen", "healthRed"},
        std::pair{"barOnYellow", "barOff"}}) {
    SCOPED_TRACE(a);
    const auto on = HudSprite(a), off = HudSprite(b);
    EXPECT_EQ(on->name(), a);
    EXPECT_NE(on->texture()->pixels(), off->texture()->pixels());
  }
}

}  // namespace
}  // namespace content_test
