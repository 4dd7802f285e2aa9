/*
 * Draws the HUD's pictures in code, so the overlay needs no image files for them. HudSprite is the
 * main way in: it looks a name up in a cache and, the first time, has MakePicture choose a drawing
 * by that name, falling back on a plain swatch coloured from the palette. Most drawings lay shapes
 * on a Painter from back to front, while the faces are computed texel by texel. RegisterHudSprites
 * stores the characters' faces as named resources and has to run before InstructorFace can load
 * those from there. The cache is shared and has no lock, so it is meant for one thread.
 */
#include "content/scenes/hud/HudSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "content/kit/Painter.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "game/state/ChapterConfig.h"
#include "game/state/EnumNames.h"
#include "game/state/GameEnums.h"
#include "game/state/VornGameConstants.h"

namespace content::hud {

namespace {

using engine::Color;

// Built on the first call and kept from then on. Keys are case-sensitive: "Happy" and "happy" are
// separate entries for two sets of faces and only happen to share a colour, so a change to one
// leaves the other as it was.
const std::map<std::string, Color>& Palette() {
  static const std::map<std::string, Color> palette = {
      // The colours of the bars, medals, stars and faces that are drawn in them.
      {"healthGreen", Color(0.2f, 0.8f, 0.25f)},  {"healthYellow", Color(0.95f, 0.8f, 0.1f)},
      {"healthRed", Color(0.9f, 0.15f, 0.1f)},    {"medalBronze", Color(0.7f, 0.45f, 0.2f)},
      {"medalSilver", Color(0.75f, 0.75f, 0.8f)}, {"medalGold", Color(0.95f, 0.78f, 0.2f)},
      {"starSprite", Color(1.0f, 0.85f, 0.1f)},   {"starEmpty", Color(0.35f, 0.35f, 0.35f)},
      {"barOnYellow", Color(0.95f, 0.8f, 0.1f)},  {"barOnRed", Color(0.9f, 0.15f, 0.1f)},
      {"Happy", Color(0.4f, 0.8f, 0.4f)},         {"Sad", Color(0.4f, 0.5f, 0.85f)},
      {"Angry", Color(0.9f, 0.3f, 0.25f)},        {"happy", Color(0.4f, 0.8f, 0.4f)},
      {"stern", Color(0.6f, 0.35f, 0.3f)},
  };
  return palette;
}

// A flat 4 x 4 square, 64 bytes in all, for names that have no drawing. Adding 0.5 before the cast
// rounds to the nearest byte instead of cutting down: 0.5 becomes 127.5 + 0.5 = 128. Channels must
// lie within 0 to 1, as casting a float that does not fit in a byte is undefined.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, const Color& c) {
  auto texture = std::make_shared<engine::Texture>(4, 4, name);
  std::vector<uint8_t> rgba;
  rgba.reserve(4 * 4 * 4);
  for (int i = 0; i < 16; ++i) {
    for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<uint8_t>(v * 255.0f + 0.5f));
  }
  texture->SetPixels(4, 4, std::move(rgba));
  return engine::Sprite::Create(texture);
}

// A key that is not in the palette gives mid grey instead of an error, so a misspelt picture name
// shows up on screen as a grey square.
Color ColorOf(const std::string& key) {
  const auto& palette = Palette();
  auto it = palette.find(key);
  return it != palette.end() ? it->second : Color(0.5f, 0.5f, 0.5f);
}

// A round picture of `size` texels: `paint` gives each texel's colour from its distance to the
// centre (0 at the centre, 1 at the edge) and its offset; transparent outside the circle.
std::shared_ptr<engine::Sprite> MakeRound(const std::string& name, int size,
                                          const std::function<Color(float, float, float)>& paint) {
  auto texture = std::make_shared<engine::Texture>(size, size, name);
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(size * size * 4));
  const float half = static_cast<float>(size) / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The added 0.5 samples each texel at its centre, which keeps the picture symmetrical: with
      // 48 texels the first column gives (0.5 - 24) / 24 = -0.979 and the last gives +0.979. Rows
      // run upwards, so a positive `dy` is the upper half.
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      const float r = std::sqrt(dx * dx + dy * dy);
      // The rim's texels are covered in part, so the edge comes out smooth.
      const float cover = std::clamp((1.0f - r) * half + 0.5f, 0.0f, 1.0f);
      // Coverage is 1 up to half a texel inside the circle, 0.5 right on it and 0 from half a
      // texel outside. Texels in that outer half have a distance slightly over 1, hence the cap
      // that keeps the promise made to `paint`. Where nothing is covered `paint` is not called at
      // all.
      Color c = cover > 0.0f ? paint(std::min(r, 1.0f), dx, dy) : Color(0, 0, 0, 0);
      c.a *= cover;
      for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<uint8_t>(v * 255.0f + 0.5f));
    }
  }
  texture->SetPixels(size, size, std::move(rgba));
  return engine::Sprite::Create(texture);
}

// A face for the instructors: eyes, and a mouth that smiles, frowns or stays straight.
Color Face(float dx, float dy, Color skin, int mood) {
  const Color ink(0.1f, 0.1f, 0.12f);
  // Taking the absolute value of `dx` folds the face down the middle, so one test draws both eyes,
  // at 0.32 to either side and 0.25 above the centre.
  const float eye = std::hypot(std::abs(dx) - 0.32f, dy - 0.25f);
  if (eye < 0.12f) return ink;
  bool mouth = false;
  // The smile is the bottom of a circle of radius 0.5 centred at y = 0.1. In the middle it runs
  // from y = -0.47 to -0.33, and the limit at -0.2 cuts away the rest of the ring, which would
  // otherwise circle the eyes. The frown below uses the top of a circle centred at y = -0.95 in
  // the same way, peaking at -0.45.
  if (mood > 0) mouth = std::abs(std::hypot(dx, dy - 0.1f) - 0.5f) < 0.07f && dy < -0.2f;
  if (mood < 0) mouth = std::abs(std::hypot(dx, dy + 0.95f) - 0.5f) < 0.07f && dy > -0.55f;
  if (mood == 0) mouth = std::abs(dy + 0.42f) < 0.06f && std::abs(dx) < 0.35f;
  return mouth ? ink : skin;
}

// A face of `mood` (1 happy, 0 stern, -1 sad) in a skin of the palette entry `skin`.
std::shared_ptr<engine::Sprite> MakeFace(const std::string& name, const std::string& skin,
                                         int mood) {
  // The skin is looked up by its own key and not by `name`, so a picture named after a character
  // can still use a shared colour such as "Happy". The colour is then copied into the painting
  // function.
  const Color c = ColorOf(skin);
  return MakeRound(name, 48,
                   [c, mood](float, float dx, float dy) { return Face(dx, dy, c, mood); });
}

// ---- Drawn pictures -------------------------------------------------------------------------

using art::Alpha;
using art::Painter;
using art::Shade;
using art::Shape;
using engine::Vec2;
using engine::Vec4;

const Color kIcon(0.96f, 0.97f, 1.0f);
const Color kPlateTop(0.2f, 0.24f, 0.33f, 0.88f), kPlateBottom(0.07f, 0.09f, 0.14f, 0.88f);
const Color kRim(0.75f, 0.82f, 0.95f, 0.45f);
// Green and red tell the on state from the off state on the engine and seat belt buttons; amber is
// for marks that must stand out, such as the wheel's stripe and the hint's arrow.
const Color kGreenLit(0.3f, 0.92f, 0.45f), kRedLit(1.0f, 0.36f, 0.3f), kAmber(1.0f, 0.68f, 0.1f);

// A rounded plate over a soft shadow, in a gradient, with a rim and a gloss over its top half:
// the face of every HUD button. Leaves `inset` texels round it for the shadow.
Shape Plate(Painter& p, float radius, Color top, Color bottom, Color rim, float inset = 4.0f) {
  // On a 120 x 112 button with the usual inset of 4 the body is 112 x 104, from 4 to 116 across
  // and 4 to 108 up. The margin is there for the shadow, which lies 2 texels lower and has a soft
  // edge; a smaller inset would cut it off at the picture's border.
  const Vec2 half(p.width() * 0.5f - inset, p.height() * 0.5f - inset);
  const Shape body = art::RoundRect(p.centre(), half, radius);
  p.Fill(art::Moved(body, {0, -2.0f}), Color(0, 0, 0, 0.45f), 4.0f);
  p.Fill(body, art::Vertical(bottom, top, inset, p.height() - inset));
  // The gloss is a box clipped to the body. On a picture 112 high it starts at about y = 59 and
  // would end above the body, so the clip stops it at 106, 2 texels inside the top edge. That
  // leaves the outer 2 texels free for the rim drawn next.
  p.Fill(
      art::Intersect(art::Grow(body, -2.0f), art::RoundRect({p.centre().x, p.height() * 0.78f},
                                                            {half.x, p.height() * 0.25f}, radius)),
      Color(1, 1, 1, 0.07f));
  p.Fill(art::Subtract(body, art::Grow(body, -2.0f)), rim);
  return body;
}

Shape DefaultPlate(Painter& p) { return Plate(p, 14.0f, kPlateTop, kPlateBottom, kRim); }

// Icon space of a side button: the upper part, leaving the bottom for its small caption.
struct Frame {
  // `c` is the icon's origin in texels and `u` the texels to one icon unit. Drawings give their
  // points through `at` and their widths as multiples of `u`, so an icon keeps its proportions if
  // the picture's size changes.
  Vec2 c;
  float u;
  Vec2 at(float x, float y) const { return c + Vec2(x, y) * u; }
};
Frame IconFrame(const Painter& p) {
  // For a picture 112 high the origin is at y = 67.2 and a unit is 28 texels, so an icon reaching
  // from -1 to 1 covers y from 39.2 to 95.2 and leaves the lowest 39 texels for the caption. The
  // unit comes from the height alone, so a wider button does not get a bigger icon.
  return {{p.width() * 0.5f, p.height() * 0.6f}, p.height() * 0.25f};
}

// An arrow pointing right (way 1) or left (-1), `u` texels to a unit, round `c`.
Shape Arrow(Vec2 c, float u, float way) {
  std::vector<Vec2> pts = {{-0.85f, 0.3f},  {0.05f, 0.3f},  {0.05f, 0.78f}, {0.9f, 0.0f},
                           {0.05f, -0.78f}, {0.05f, -0.3f}, {-0.85f, -0.3f}};
  // A `way` of -1 mirrors the points, which also reverses the order in which they go round the
  // outline. The polygon is thus built in both directions, something to remember if art::Polygon
  // is changed.
  for (Vec2& q : pts) q = c + Vec2(q.x * way, q.y) * u;
  return art::Polygon(pts);
}

// Turns the points anticlockwise by `angle` radians round their own origin, then scales them and
// moves them to `c`. A quarter turn takes a tip at (0.9, 0) to (0, 0.9), so a shape drawn pointing
// right ends up pointing up.
Shape Rotated(const std::vector<Vec2>& local, Vec2 c, float u, float angle) {
  const float cs = std::cos(angle), sn = std::sin(angle);
  std::vector<Vec2> pts;
  for (Vec2 q : local) pts.push_back(c + Vec2(q.x * cs - q.y * sn, q.x * sn + q.y * cs) * u);
  return art::Polygon(pts);
}

// Two texels to each canvas unit, which keeps the icons sharp when the canvas is scaled up on a
// larger screen.
constexpr int kIconW = 120, kIconH = 112;  // side buttons are 60 x 56

std::shared_ptr<engine::Sprite> EngineButton(const std::string& name, Color lit) {
  Painter p(kIconW, kIconH);
  Plate(p, 14.0f, kPlateTop, kPlateBottom, Alpha(lit, 0.9f));
  const Frame f = IconFrame(p);
  p.Fill(art::Disc(f.c, f.u * 1.15f), Alpha(lit, 0.25f), 6.0f);
  // The ring is opened at the top by cutting out a triangle from the centre. It has to reach past
  // the ring's outer edge: that lies at 0.72 + 0.11 = 0.83 units, the triangle goes to 1.2. The
  // gap is about 0.3 units to either side at the ring's middle, wide enough for the upright stroke
  // added next.
  const Shape ring = art::Subtract(art::Ring(f.c, f.u * 0.72f, f.u * 0.22f),
                                   art::Polygon({f.c, f.at(-0.55f, 1.2f), f.at(0.55f, 1.2f)}));
  p.Fill(art::Union(ring, art::Segment(f.at(0, 0.05f), f.at(0, 0.95f), f.u * 0.22f)), lit);
  return p.ToSprite(name);
}

std::shared_ptr<engine::Sprite> SeatBeltButton(const std::string& name, Color strap) {
  Painter p(kIconW, kIconH);
  // The strap's colour is used for the rim too, so the state can be read from the button's edge as
  // well as from the small figure.
  Plate(p, 14.0f, kPlateTop, kPlateBottom, Alpha(strap, 0.9f));
  const Frame f = IconFrame(p);
  // A seated figure: head, body and thigh, and the belt across it.
  p.Fill(art::Disc(f.at(-0.05f, 0.78f), f.u * 0.26f), kIcon);
  p.Fill(art::Union(art::Segment(f.at(-0.15f, 0.3f), f.at(-0.2f, -0.45f), f.u * 0.5f),
                    art::Segment(f.at(-0.2f, -0.55f), f.at(0.6f, -0.6f), f.u * 0.36f)),
         kIcon);
  p.Fill(art::Segment(f.at(-0.55f, -0.5f), f.at(-0.55f, 0.6f), f.u * 0.14f), Shade(kIcon, 0.7f));
  // Both straps are filled after the body so that they lie across it; drawn earlier, the figure
  // would cover them.
  p.Fill(art::Segment(f.at(0.25f, 0.5f), f.at(-0.45f, -0.35f), f.u * 0.2f), strap);
  p.Fill(art::Segment(f.at(-0.6f, -0.35f), f.at(0.3f, -0.35f), f.u * 0.16f), strap);
  return p.ToSprite(name);
}

// Takes every name that begins with "icon". One that matches no branch comes back as an empty
// plate and not as null, so HudSprite keeps it and does not fall back on a swatch. A new icon
// needs a branch here.
std::shared_ptr<engine::Sprite> IconButton(const std::string& name) {
  // The settings button is half as wide again as the others.
  Painter p(name == "iconSettings" ? kIconW * 3 / 2 : kIconW, kIconH);
  DefaultPlate(p);
  const Frame f = IconFrame(p);
  if (name == "iconLights") {
    // A head lamp: a rounded dome facing left, its beams going out to the left.
    const Shape dome = art::Intersect(art::Disc(f.at(0.55f, 0), f.u * 0.72f),
                                      art::RoundRect(f.at(0.85f, 0), {f.u * 0.75f, f.u}, 0));
    p.Fill(dome, Color(0.55f, 0.95f, 0.6f));
    // Three beams, at 0.42 above, level with and 0.42 below the lamp's middle. Their outer ends
    // lie 0.15 lower than their inner ones, so all of them slope down away from the lamp.
    for (float k : {-1.0f, 0.0f, 1.0f}) {
      p.Fill(art::Segment(f.at(-0.95f, 0.42f * k - 0.15f), f.at(-0.05f, 0.42f * k), f.u * 0.16f),
             Color(0.55f, 0.95f, 0.6f));
    }
  } else if (name == "iconHorn") {
    // A horn's flared bell with sound waves coming out of it.
    p.Fill(art::Polygon({f.at(-1.0f, 0.18f), f.at(-0.3f, 0.18f), f.at(0.35f, 0.62f),
                         f.at(0.35f, -0.62f), f.at(-0.3f, -0.18f), f.at(-1.0f, -0.18f)}),
           kIcon);
    p.Fill(art::RoundRect(f.at(-1.0f, 0), {f.u * 0.14f, f.u * 0.32f}, f.u * 0.08f), kIcon);
    // The waves are whole rings round the bell's mouth, cut down to the part inside this wedge,
    // which opens about 44 degrees above and below the horn's axis. It reaches beyond the larger
    // ring, so it trims the arcs only at their ends.
    const Shape wedge = art::Polygon({f.at(0.35f, 0), f.at(1.5f, 1.1f), f.at(1.5f, -1.1f)});
    for (float r : {0.35f, 0.72f}) {
      p.Fill(art::Intersect(art::Ring(f.at(0.35f, 0), f.u * r, f.u * 0.14f), wedge), kIcon);
    }
  } else if (name == "iconFrontView" || name == "iconRearView" || name == "iconSideView") {
    // A camera, with an arrow the way it looks.
    const Vec2 body = f.at(-0.2f, -0.05f);
    p.Fill(art::Union(art::RoundRect(body, {f.u * 0.72f, f.u * 0.5f}, f.u * 0.14f),
                      art::RoundRect(body + Vec2(-f.u * 0.3f, f.u * 0.5f),
                                     {f.u * 0.22f, f.u * 0.14f}, f.u * 0.05f)),
           kIcon);
    p.Fill(art::Disc(body, f.u * 0.34f), Color(0.12f, 0.16f, 0.24f));
    p.Fill(art::Disc(body, f.u * 0.2f), Color(0.45f, 0.7f, 1.0f));
    // The triangle is drawn pointing right and turned from there: a quarter turn up for the front
    // view, a quarter turn down for the rear view and none for the side view.
    const float angle = name == "iconFrontView"  ? 1.5707963f
                        : name == "iconRearView" ? -1.5707963f
                                                 : 0.0f;
    p.Fill(Rotated({{-0.5f, 0.55f}, {0.55f, 0.0f}, {-0.5f, -0.55f}}, f.at(0.82f, 0.05f),
                   f.u * 0.42f, angle),
           kAmber);
  } else if (name == "iconPause") {
    for (float x : {-0.32f, 0.32f}) {
      p.Fill(art::RoundRect(f.at(x, -0.15f), {f.u * 0.17f, f.u * 0.75f}, f.u * 0.08f), kIcon);
    }
  } else if (name == "iconSettings") {
    // A cog: eight teeth round a wheel with a hole.
    Shape cog = art::Disc(f.at(0, -0.15f), f.u * 0.62f);
    // Eight steps of 0.785398 radians, or 45 degrees, make the full circle. Each tooth starts at
    // 0.4 units, well inside the wheel's radius of 0.62, so no gap shows between them. The hole,
    // at 0.24, is cut after the teeth are joined on.
    for (int i = 0; i < 8; ++i) {
      cog =
          art::Union(cog, Rotated({{-0.16f, 0.4f}, {0.16f, 0.4f}, {0.12f, 0.88f}, {-0.12f, 0.88f}},
                                  f.at(0, -0.15f), f.u, static_cast<float>(i) * 0.785398f));
    }
    p.Fill(art::Subtract(cog, art::Disc(f.at(0, -0.15f), f.u * 0.24f)), kIcon);
  } else if (name == "iconMap") {
    // A folded map in three panels with a red pin.
    const Color a(0.85f, 0.9f, 0.95f), b(0.62f, 0.7f, 0.8f);
    const float y0 = -0.75f, y1 = 0.45f, s = 0.18f;
    const float xs[4] = {-0.95f, -0.32f, 0.32f, 0.95f};
    for (int i = 0; i < 3; ++i) {
      // `d0` and `d1` lift a panel's left and right edges. They swap from one panel to the next: 0
      // to 0.18, 0.18 to 0, then 0 to 0.18 again. Neighbours therefore have the same height along
      // the fold they share, and the map zigzags without a step.
      const float d0 = i % 2 == 0 ? 0.0f : s, d1 = i % 2 == 0 ? s : 0.0f;
      p.Fill(art::Polygon({f.at(xs[i], y0 + d0), f.at(xs[i + 1], y0 + d1), f.at(xs[i + 1], y1 + d1),
                           f.at(xs[i], y1 + d0)}),
             i % 2 == 0 ? a : b);
    }
    p.Fill(art::Segment(f.at(-0.7f, -0.4f), f.at(0.6f, 0.1f), f.u * 0.08f),
           Color(0.3f, 0.6f, 0.35f));
    p.Fill(art::Union(art::Disc(f.at(0.25f, 0.55f), f.u * 0.3f),
                      art::Polygon({f.at(0.02f, 0.45f), f.at(0.48f, 0.45f), f.at(0.25f, -0.1f)})),
           Color(0.92f, 0.22f, 0.2f));
    p.Fill(art::Disc(f.at(0.25f, 0.57f), f.u * 0.11f), Color(1, 1, 1));
  }
  return p.ToSprite(name);
}

// A blinker button: its arrow dim while off; the lit arrow that the indicator shows over it.
std::shared_ptr<engine::Sprite> BlinkerPlate(const std::string& name, float way) {
  Painter p(96, 96);
  DefaultPlate(p);
  const Shape arrow = Arrow(p.centre(), 28.0f, way);
  p.Fill(arrow, Color(0.22f, 0.35f, 0.25f));
  p.Fill(art::Subtract(arrow, art::Grow(arrow, -2.5f)), Color(0.45f, 0.8f, 0.5f, 0.8f));
  return p.ToSprite(name);
}

// Has no plate of its own, so the button beneath shows round it. At 34 texels to a unit against
// the plate's 28, and round the same centre, the lit arrow covers the dim one completely when both
// pictures are shown at the same size and place.
std::shared_ptr<engine::Sprite> BlinkerLit(const std::string& name, float way) {
  Painter p(96, 96);
  const Shape arrow = Arrow(p.centre(), 34.0f, way);
  p.Fill(art::Grow(arrow, 4.0f), Alpha(kGreenLit, 0.45f), 8.0f);
  p.Fill(arrow, art::Vertical(Color(0.15f, 0.75f, 0.3f), Color(0.6f, 1.0f, 0.6f), 14, 82));
  return p.ToSprite(name);
}

// A pedal: a metal plate with rubber ribs, and a band in its colour where its word sits.
std::shared_ptr<engine::Sprite> Pedal(const std::string& name, int w, int h, Color colour,
                                      float bandFromBottom, float bandHeight) {
  Painter p(w, h);
  const Vec2 half(w * 0.5f - 5.0f, h * 0.5f - 5.0f);
  const Shape body = art::RoundRect(p.centre(), half, w * 0.16f);
  p.Fill(art::Moved(body, {0, -3.0f}), Color(0, 0, 0, 0.5f), 5.0f);
  p.Fill(body, art::Vertical(Color(0.32f, 0.34f, 0.38f), Color(0.7f, 0.72f, 0.76f), 5, h - 5.0f));
  p.Fill(art::Subtract(body, art::Grow(body, -3.0f)), colour);
  // The band's place and height are given as fractions of the pedal's height, the place being that
  // of its centre. For "acc", 120 high, 0.5 and 0.2 give a centre at 60 and a height of 24, so it
  // runs from 48 to 72; for "brakes", 110 high, it runs from 33 to 77.
  const float bandH = h * bandHeight, bandY = h * bandFromBottom;
  const Shape band = art::RoundRect({w * 0.5f, bandY}, {half.x - 7.0f, bandH * 0.5f}, bandH * 0.3f);
  // Ribs above and below the band, across the plate.
  const float rib = std::max(3.0f, h * 0.03f);
  for (float y = 14.0f; y < h - 12.0f; y += rib * 2.6f) {
    // Ribs that would touch the band are left out. On "acc" a rib is 3.6 texels thick and they
    // come every 9.36 texels from y = 14; those at about 51.4, 60.8 and 70.2 lie within 12 + 3.6
    // of the band's centre and are skipped, while 42.1 and 79.5 are drawn.
    if (std::abs(y - bandY) < bandH * 0.5f + rib) continue;
    p.Fill(art::Segment({w * 0.2f, y}, {w * 0.8f, y}, rib), Color(0.12f, 0.13f, 0.15f));
    p.Fill(art::Segment({w * 0.2f, y + rib * 0.7f}, {w * 0.8f, y + rib * 0.7f}, rib * 0.35f),
           Color(1, 1, 1, 0.18f));
  }
  p.Fill(band,
         art::Vertical(Shade(colour, 0.7f), colour, bandY - bandH * 0.5f, bandY + bandH * 0.5f));
  return p.ToSprite(name);
}

std::shared_ptr<engine::Sprite> SteeringWheel() {
  Painter p(192, 192);
  const Vec2 c = p.centre();
  // The outer radius leaves 6 texels to the picture's border, room for the shadow. Most of the
  // wheel is measured from it, but the hub and the spokes' inner ends have fixed sizes, so a new
  // radius alone would change the proportions.
  const float R = 90.0f;
  // Dark rubber rim with a light edge, so it reads over the road and the sky alike.
  p.Fill(art::Moved(art::Ring(c, R - 11.0f, 24.0f), {0, -3}), Color(0, 0, 0, 0.4f), 5.0f);
  const Color spokeTop(0.78f, 0.8f, 0.85f), spokeBottom(0.42f, 0.44f, 0.5f);
  const auto metal = art::Vertical(spokeBottom, spokeTop, c.y - 40.0f, c.y + 30.0f);
  // Texture rows run upwards: the spokes go left, right and down from the hub.
  p.Fill(art::Polygon({c + Vec2(-R + 14, 10), c + Vec2(-28, 16), c + Vec2(28, 16),
                       c + Vec2(R - 14, 10), c + Vec2(R - 14, -10), c + Vec2(20, -18),
                       c + Vec2(-20, -18), c + Vec2(-R + 14, -10)}),
         metal);
  p.Fill(art::Polygon({c + Vec2(-16, -10), c + Vec2(16, -10), c + Vec2(12, -R + 14),
                       c + Vec2(-12, -R + 14)}),
         metal);
  p.Fill(art::Disc(c, 30.0f),
         art::Vertical(Color(0.1f, 0.1f, 0.12f), Color(0.3f, 0.32f, 0.36f), c.y - 30, c.y + 30));
  p.Fill(art::Ring(c, 30.0f, 3.0f), Color(0.8f, 0.82f, 0.88f));
  p.Fill(art::Disc(c, 11.0f), Color(0.85f, 0.7f, 0.25f));
  // The rim covers radii 68 to 90. It is filled after the spokes, which reach out to about 76, so
  // that it hides their ends and they seem to run into it.
  p.Fill(art::Ring(c, R - 11.0f, 22.0f),
         art::Vertical(Color(0.08f, 0.08f, 0.1f), Color(0.32f, 0.33f, 0.37f), c.y - R, c.y + R));
  // Grips: darker bumps round the rim.
  for (int i = 0; i < 24; ++i) {
    // One grip every 15 degrees. Each runs from radius 70 to 88, just inside the rim's edges, and
    // the light lines drawn next lie along those edges.
    const float a = static_cast<float>(i) / 24.0f * 6.2831853f;
    const Vec2 d(std::cos(a), std::sin(a));
    p.Fill(art::Segment(c + d * (R - 20.0f), c + d * (R - 2.0f), 2.2f),
           Color(0.05f, 0.05f, 0.06f, 0.6f));
  }
  p.Fill(art::Ring(c, R - 0.5f, 2.0f), Color(0.9f, 0.92f, 0.95f, 0.9f));
  p.Fill(art::Ring(c, R - 22.0f, 1.5f), Color(0.9f, 0.92f, 0.95f, 0.6f));
  // The top stripe shows how far the wheel is turned.
  p.Fill(art::Intersect(art::Ring(c, R - 11.0f, 22.0f),
                        art::RoundRect(c + Vec2(0, R - 11), {7.0f, 14.0f}, 0)),
         kAmber);
  return p.ToSprite("steeringWheel");
}

// The arrow buttons of the button scheme: round, with a bold arrow.
std::shared_ptr<engine::Sprite> TurnButton(const std::string& name, float way) {
  Painter p(128, 128);
  const Shape body = art::Disc(p.centre(), 58.0f);
  p.Fill(art::Moved(body, {0, -3}), Color(0, 0, 0, 0.45f), 5.0f);
  p.Fill(body, art::Vertical(kPlateBottom, kPlateTop, 6, 122));
  p.Fill(art::Ring(p.centre(), 57.0f, 3.0f), kRim);
  p.Fill(Arrow(p.centre(), 36.0f, way), kIcon);
  return p.ToSprite(name);
}

// A bar or segment that stretches: rounded, a gradient, a highlight along its top.
std::shared_ptr<engine::Sprite> Bar(const std::string& name, Color colour, int w, int h,
                                    bool sliced) {
  Painter p(w, h);
  const float r = std::min(w, h) * 0.35f;
  const Shape body = art::RoundRect(p.centre(), {w * 0.5f - 1.0f, h * 0.5f - 1.0f}, r);
  p.Fill(body, art::Vertical(Shade(colour, 0.68f), Shade(colour, 1.12f), 1, h - 1.0f));
  p.Fill(art::Intersect(body, art::RoundRect({w * 0.5f, h * 0.72f}, {w * 0.5f - r * 0.6f, h * 0.1f},
                                             h * 0.08f)),
         Color(1, 1, 1, 0.35f));
  // A sliced bar keeps borders of this width unstretched. For a health bar of 48 x 32 the corner
  // radius is 11.2 and the border 13.2, so the round corners hold their shape at any length and a
  // middle part is left to stretch. The fuel segments pass false, get no border and scale as a
  // whole.
  const float b = sliced ? r + 2.0f : 0.0f;
  return p.ToSprite(name, Vec4(b, b, b, b));
}

// A dark recess that bars sit in.
std::shared_ptr<engine::Sprite> Track(const std::string& name, int w, int h) {
  Painter p(w, h);
  const float r = std::min(w, h) * 0.35f;
  const Shape body = art::RoundRect(p.centre(), {w * 0.5f - 1.0f, h * 0.5f - 1.0f}, r);
  p.Fill(body, art::Vertical(Color(0.3f, 0.32f, 0.38f), Color(0.15f, 0.16f, 0.2f), 1, h - 1.0f));
  p.Fill(art::Subtract(body, art::Grow(body, -1.0f)), Color(0, 0, 0, 0.3f));
  // The border must stay under half the shorter side, or no middle is left to stretch. With
  // "barOff" at 36 x 44 it is 12.6 + 2 = 14.6 on each side, which leaves 6.8 texels across.
  const float b = r + 2.0f;
  return p.ToSprite(name, Vec4(b, b, b, b));
}

// A dark rounded plate that stretches: the HUD's panels and backings.
std::shared_ptr<engine::Sprite> HudPanel(const std::string& name, Color top, Color bottom,
                                         Color rim) {
  Painter p(64, 64);
  Plate(p, 16.0f, top, bottom, rim, 5.0f);
  // The border of 24 takes in the inset of 5 and the corner radius of 16, so shadow, rim and
  // corners are not stretched with the panel. The 16 texels between the borders are what
  // stretches; a larger radius or inset needs a larger border.
  return p.ToSprite(name, Vec4(24, 24, 24, 24));
}

std::shared_ptr<engine::Sprite> Heart() {
  Painter p(64, 64);
  const Shape heart = art::Union(art::Union(art::Disc({21, 40}, 14.0f), art::Disc({43, 40}, 14.0f)),
                                 art::Polygon({{8.5f, 34}, {55.5f, 34}, {32, 8}}));
  // The dark outline is the same shape grown by 2.5 texels and filled first, so only its edge
  // shows round the red.
  p.Fill(art::Grow(heart, 2.5f), Color(0.15f, 0.02f, 0.02f, 0.8f));
  p.Fill(heart, art::Vertical(Color(0.75f, 0.08f, 0.1f), Color(1.0f, 0.4f, 0.42f), 8, 54));
  p.Fill(art::Disc({20, 43}, 4.5f), Color(1, 1, 1, 0.55f));
  return p.ToSprite("heart");
}

std::shared_ptr<engine::Sprite> FuelPump() {
  Painter p(64, 64);
  const Color body(1.0f, 0.78f, 0.2f), dark(0.25f, 0.15f, 0.02f);
  const Shape pump =
      art::Union(art::RoundRect({26, 30}, {14, 22}, 4), art::RoundRect({26, 8}, {18, 3}, 1.5f));
  const Shape hose = art::Union(
      art::Segment({40, 44}, {50, 36}, 4.5f),
      art::Union(art::Segment({50, 36}, {50, 16}, 4.5f), art::Segment({50, 16}, {42, 14}, 4.5f)));
  // Pump and hose are joined before they are grown; outlining them one by one would leave a dark
  // line where the hose meets the pump.
  p.Fill(art::Grow(art::Union(pump, hose), 2.5f), Color(0.1f, 0.07f, 0.0f, 0.8f));
  p.Fill(art::Union(pump, hose), body);
  p.Fill(art::RoundRect({26, 40}, {9, 7}, 2), dark);
  return p.ToSprite("fuelPump");
}

std::shared_ptr<engine::Sprite> Coin() {
  Painter p(64, 64);
  const Vec2 c = p.centre();
  p.Fill(art::Disc(c, 30.0f), Color(0.62f, 0.42f, 0.04f));
  p.Fill(art::Disc(c, 26.5f),
         art::Vertical(Color(0.95f, 0.68f, 0.1f), Color(1.0f, 0.9f, 0.4f), 6, 58));
  p.Fill(art::Ring(c, 21.0f, 2.0f), Color(0.75f, 0.52f, 0.06f));
  p.Fill(art::RoundRect(c, {4.5f, 12.0f}, 2.0f), Color(0.72f, 0.5f, 0.05f));
  p.Fill(art::Disc(c + Vec2(-12, 12), 4.0f), Color(1, 1, 1, 0.5f));
  return p.ToSprite("coin");
}

Shape Star(Vec2 c, float outer, float inner) {
  std::vector<Vec2> pts;
  // Ten points, 36 degrees apart, starting straight up: even ones are tips at the outer radius,
  // odd ones the notches between at the inner radius. Starting with an outer point at 90 degrees
  // is what makes the star stand upright.
  for (int i = 0; i < 10; ++i) {
    const float a = 1.5707963f + static_cast<float>(i) * 0.6283185f;
    const float r = i % 2 == 0 ? outer : inner;
    pts.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
  }
  return art::Polygon(pts);
}

std::shared_ptr<engine::Sprite> StarPicture(const std::string& name, Color c) {
  Painter p(64, 64);
  // With the centre at y = 31 and a radius of 30 the top tip is at 61, and the outline grown by
  // 1.5 still fits in the 64 texels.
  const Shape star = Star({32, 31}, 30.0f, 13.0f);
  p.Fill(art::Grow(star, 1.5f), Shade(c, 0.45f));
  p.Fill(star, art::Vertical(Shade(c, 0.8f), Shade(c, 1.15f), 4, 60));
  return p.ToSprite(name);
}

std::shared_ptr<engine::Sprite> Medal(const std::string& name, Color metal) {
  Painter p(64, 64);
  const Vec2 c = p.centre();
  p.Fill(art::Disc(c, 30.0f), Shade(metal, 0.55f));
  p.Fill(art::Disc(c, 26.0f), art::Vertical(Shade(metal, 0.8f), Shade(metal, 1.2f), 6, 58));
  p.Fill(Star(c, 17.0f, 7.5f), Shade(metal, 0.6f));
  return p.ToSprite(name);
}

// The pictures that are more than a colour: the controls, their icons, bars, coins, medals,
// stars, arrows and the instructors' faces.
std::shared_ptr<engine::Sprite> MakePicture(const std::string& name) {
  // The first match wins, and names are compared exactly, upper and lower case included. "Angry"
  // gets mood 0, a straight mouth, and differs from the other faces by its skin as well.
  if (name == "Happy" || name == "Sad" || name == "Angry") {
    return MakeFace(name, name, name == "Happy" ? 1 : name == "Sad" ? -1 : 0);
  }
  if (name == "happy" || name == "stern") return MakeFace(name, name, name == "happy" ? 1 : 0);
  if (name == "coin") return Coin();
  if (name == "steeringWheel") return SteeringWheel();
  if (name == "heart") return Heart();
  if (name == "fuelPump") return FuelPump();
  if (name == "acc") return Pedal(name, 72, 120, Color(0.2f, 0.75f, 0.3f), 0.5f, 0.2f);
  if (name == "brakes") return Pedal(name, 110, 110, Color(0.88f, 0.22f, 0.18f), 0.5f, 0.4f);
  if (name == "engineStartedSprite") return EngineButton(name, kGreenLit);
  if (name == "engineStoppedSprite") return EngineButton(name, kRedLit);
  if (name == "seatBeltOnSprite") return SeatBeltButton(name, kGreenLit);
  if (name == "seatBeltOffSprite") return SeatBeltButton(name, kRedLit);
  // Searching backwards from position 0 can only match at the very start, so this tests for a
  // prefix.
  if (name.rfind("icon", 0) == 0) return IconButton(name);
  if (name == "blinkerLeft" || name == "blinker") return BlinkerPlate(name, -1.0f);
  if (name == "blinkerRight") return BlinkerPlate(name, 1.0f);
  if (name == "blinkerLitLeft" || name == "blinkerLit") return BlinkerLit(name, -1.0f);
  if (name == "blinkerLitRight") return BlinkerLit(name, 1.0f);
  if (name == "arrowLeft") return TurnButton(name, -1.0f);
  if (name == "arrowRight") return TurnButton(name, 1.0f);
  if (name == "arrow") {
    // The hint's arrow, pointing up at the engine button.
    Painter p(64, 64);
    // The outline is that of Arrow, which can only point left or right; here it is turned a
    // quarter to point up.
    const Shape up = Rotated({{-0.85f, 0.3f},
                              {0.05f, 0.3f},
                              {0.05f, 0.78f},
                              {0.9f, 0.0f},
                              {0.05f, -0.78f},
                              {0.05f, -0.3f},
                              {-0.85f, -0.3f}},
                             p.centre(), 30.0f, 1.5707963f);
    p.Fill(art::Grow(up, 3.0f), Color(0.1f, 0.06f, 0.0f, 0.85f));
    p.Fill(up, kAmber);
    return p.ToSprite(name);
  }
  if (name == "healthGreen" || name == "healthYellow" || name == "healthRed") {
    return Bar(name, ColorOf(name), 48, 32, true);
  }
  if (name == "barOnYellow" || name == "barOnRed") return Bar(name, ColorOf(name), 36, 44, false);
  if (name == "barOff") return Track(name, 36, 44);
  if (name == "panel") return Track(name, 48, 48);
  if (name == "button") {
    return HudPanel(name, Color(0.3f, 0.5f, 0.85f), Color(0.14f, 0.28f, 0.58f),
                    Color(0.7f, 0.82f, 1.0f, 0.6f));
  }
  if (name == "hudPanel") return HudPanel(name, kPlateTop, kPlateBottom, kRim);
  if (name == "absButton") {
    return HudPanel(name, kPlateTop, kPlateBottom, Alpha(kAmber, 0.85f));
  }
  if (name == "wheelMark") {
    Painter p(16, 16);
    p.Fill(art::RoundRect(p.centre(), {6, 6}, 3), kAmber);
    return p.ToSprite(name);
  }
  for (const char* medal : {"medalBronze", "medalSilver", "medalGold"}) {
    if (name == medal) return Medal(name, ColorOf(name));
  }
  if (name == "starSprite" || name == "starEmpty") return StarPicture(name, ColorOf(name));
  // Null means that there is no drawing for this name, and HudSprite then makes a swatch. Names
  // tested above must therefore be spelt just as the HUD asks for them.
  return nullptr;
}

}  // namespace

std::shared_ptr<engine::Sprite> HudSprite(const std::string& name) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
  // Looking the name up adds an empty entry when there is none, and the reference lets the lines
  // below fill it in place. Each name is drawn once, and later calls return the same sprite, so a
  // change made to it would show wherever that picture is used.
  auto& sprite = made[name];
  if (!sprite) sprite = MakePicture(name);
  if (!sprite) sprite = MakeSprite(name, ColorOf(name));
  return sprite;
}

std::shared_ptr<engine::Sprite> InstructorFace(bool happy) {
  const char* mood = happy ? "happy" : "stern";
  const std::string who = game::VornGameConstants::CurrentlyChosenCharacter();
  // With no character chosen the shared face is used without a word in the log; the warning is
  // kept for a chosen one whose texture does not load. A loaded face is wrapped in a new sprite on
  // each call, as it does not go through HudSprite's cache.
  if (!who.empty()) {
    const std::string path = "Char/" + who + "_" + mood;
    if (auto texture = engine::Resources::Load<engine::Texture>(path)) {
      // As the HUD makes them when the instructor changes.
      return engine::Sprite::Create(texture, engine::Vec2(0.5f, 0.5f), 100.0f);
    }
    engine::Log::Warning("HUD: no instructor face \"{}\"; a stand-in is shown", path);
  }
  return HudSprite(mood);
}

void RegisterHudSprites() {
  for (const std::string& who : game::EnumNames<game::IntroChars>::Names()) {
    for (const char* face : {"Happy", "Sad", "Angry"}) {
      const std::string name = who + "_" + face;
      // `face` is a plain character pointer, so it is made a string before comparing; comparing
      // the pointer with a literal would compare addresses and not letters.
      const int mood = std::string(face) == "Happy" ? 1 : std::string(face) == "Sad" ? -1 : 0;
      engine::Resources::RegisterAsset<engine::Sprite>(name, MakeFace(name, face, mood));
    }
  }
  for (const char* who : {"Katie", "Owen", "Beckie", "Lucas"}) {
    for (const char* face : {"happy", "stern"}) {
      const std::string name = std::string("Char/") + who + "_" + face;
      const int mood = std::string(face) == "happy" ? 1 : 0;
      engine::Resources::RegisterAsset<engine::Texture>(name,
                                                        MakeFace(name, face, mood)->texture());
    }
  }
}

}  // namespace content::hud
