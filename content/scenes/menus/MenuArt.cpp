/*
 * Draws the menu pictures in memory and hands them out as shared sprites. Painted asks a function
 * for the colour of each texel, which the control layouts and flat colours use; the other drawings
 * fill shapes on a Painter in layers, so the order of the fills matters. Most accessors keep their
 * result in a function-local static or map, so a picture is drawn at its first request and reused
 * afterwards, while InstructorPicture builds a sprite on each call. The maps have no lock, so
 * calls belong on one thread.
 */
#include "content/scenes/menus/MenuArt.h"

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

namespace content::menus {

namespace {

using engine::Color;
using engine::Vec2;
// Colour of a texel at (x, y), rows counted upwards.
using Paint = std::function<Color(int x, int y)>;

// Asks `paint` for the texels row by row from the bottom, the order in which they are stored, four
// bytes each. Nothing clamps the channels, so `paint` must return values from 0 to 1.
std::shared_ptr<engine::Sprite> Painted(const std::string& name, int w, int h, const Paint& paint) {
  auto texture = std::make_shared<engine::Texture>(w, h, name);
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Color c = paint(x, y);
      // Adding a half rounds to the nearest byte: 0.12 gives 30.6 + 0.5, stored as 31, and 1.0
      // gives 255.5, stored as 255.
      for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<uint8_t>(v * 255.0f + 0.5f));
    }
  }
  texture->SetPixels(w, h, std::move(rgba));
  return engine::Sprite::Create(texture);
}

// Four texels a side are enough, since one colour looks the same at any stretch.
std::shared_ptr<engine::Sprite> Flat(const std::string& name, const Color& c) {
  return Painted(name, 4, 4, [c](int, int) { return c; });
}

// The layout drawings are 96 x 54 texels, a 16:9 screen.
constexpr int kW = 96, kH = 54;
// Inside this unnamed namespace kScreen hides the darker kScreen of the header. Outside it, but
// still in content::menus, the bare name would be ambiguous.
const Color kScreen(0.12f, 0.15f, 0.2f), kFrame(0.55f, 0.6f, 0.7f), kWheel(0.88f, 0.88f, 0.9f),
    kGas(0.2f, 0.7f, 0.3f), kBrake(0.85f, 0.3f, 0.25f), kArrow(0.55f, 0.7f, 0.95f);

// Both ends count, so a box from x0 to x0 + 7 is eight texels wide.
bool InBox(int x, int y, int x0, int y0, int x1, int y1) {
  return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// The two pedals with their left edge at `x0`.
const Color* Pedals(int x, int y, int x0) {
  // The result points at the colour constant itself, so a caller can tell by address which pedal
  // was hit; null means neither. The gas is 8 x 21 texels, the brake lower and wider at 11 x 14.
  if (InBox(x, y, x0, 5, x0 + 7, 25)) return &kGas;
  if (InBox(x, y, x0 + 11, 5, x0 + 21, 18)) return &kBrake;
  return nullptr;
}

// An arrowhead pointing left (`way` -1) or right (1) round (cx, cy).
bool InArrowHead(int x, int y, int cx, int cy, int way) {
  // `along` grows towards the tip whichever way the arrow points. At its base, -5, the limit is 11
  // / 1.7 + 0.5 = 6.97, so six texels either side; at the tip, 6, the limit is 0.5 and one texel
  // is left.
  const int along = (x - cx) * way, across = std::abs(y - cy);
  return along >= -5 && along <= 6 && across <= (6 - along) / 1.7f + 0.5f;
}

// Picks the colour of one texel; the first test that matches wins, so the order of the tests is
// the order of the layers, with the frame on top. For the left hand column 88 is looked up as 95 -
// 88 = 7, where the right-hand drawing has its pedals. A mirrored arrow swaps both side and
// direction, so the outer one still points outwards.
Color LayoutTexel(Scheme scheme, bool left, int x, int y) {
  if (x < 2 || y < 2 || x >= kW - 2 || y >= kH - 2) return kFrame;
  // Mirrored for the left hand: drawn here for the right hand.
  const int mx = left ? kW - 1 - x : x;
  switch (scheme) {
    case Scheme::Steering: {
      if (const Color* p = Pedals(mx, y, 7)) return *p;
      const float r = std::hypot(static_cast<float>(mx - 76), static_cast<float>(y - 19));
      // Spokes run left and right through the hub and down from it, but not up, because rows count
      // upwards and the upright one needs y < 19.
      const bool spoke =
          (r < 13.0f) && (std::abs(y - 19) <= 1 || (y < 19 && std::abs(mx - 76) <= 1));
      if ((r > 10.0f && r < 14.0f) || r < 3.0f || spoke) return kWheel;
      break;
    }
    case Scheme::Buttons:
      if (const Color* p = Pedals(mx, y, 7)) return *p;
      if (InArrowHead(mx, y, 66, 15, -1) || InArrowHead(mx, y, 84, 15, 1)) return kArrow;
      break;
    case Scheme::Tilt: {
      // Tilt borrows only the gas from the shared pedals. Where their brake would be, the plain
      // screen is returned, and the brake is drawn on the opposite side instead.
      if (const Color* p = Pedals(mx, y, 7)) return p == &kGas ? kGas : kScreen;
      if (InBox(mx, y, 78, 5, 88, 18)) return kBrake;
      // The phone, tilted: its outline round the middle, a fifth of a turn over.
      const float dx = static_cast<float>(mx - 48), dy = static_cast<float>(y - 29);
      // Turns the texel into the phone's own axes, 0.35 radians or about 20 degrees, so the
      // outline can be tested as an upright box of half size 15 x 8 with a rim 2.5 thick.
      const float c = std::cos(0.35f), s = std::sin(0.35f);
      const float u = dx * c + dy * s, v = -dx * s + dy * c;
      const bool inside = std::abs(u) < 15.0f && std::abs(v) < 8.0f;
      const bool edge = inside && (std::abs(u) > 12.5f || std::abs(v) > 5.5f);
      if (edge) return kWheel;
      if (InArrowHead(mx, y, 36, 9, -1) || InArrowHead(mx, y, 60, 9, 1)) return kArrow;
      break;
    }
  }
  return kScreen;
}

// Built at the first call rather than at start-up. A name added here gets a button face from Make
// without further code, unless Make handles that name earlier.
const std::map<std::string, Color>& Palette() {
  // White words sit on each of these, so all are dark enough for them to stand out.
  static const std::map<std::string, Color> palette = {
      {"button", Color(0.2f, 0.4f, 0.78f)},
      {"buttonAccent", Color(0.9f, 0.45f, 0.1f)},
      {"buttonQuiet", Color(0.3f, 0.33f, 0.41f)},
      {"panel", Color(0.1f, 0.13f, 0.21f)},
      {"tab", Color(0.17f, 0.21f, 0.33f)},
      {"tabSelected", Color(0.2f, 0.46f, 0.88f)},
      {"levelOpen", Color(0.16f, 0.5f, 0.84f)},
      {"levelLocked", Color(0.2f, 0.23f, 0.3f)},
      {"chapterBackground", Color(0.1f, 0.13f, 0.21f)},
      {"freeDriveDay", Color(0.2f, 0.5f, 0.75f)},
      {"freeDriveDusk", Color(0.6f, 0.33f, 0.2f)},
      {"freeDriveNight", Color(0.1f, 0.12f, 0.35f)},
      {"openWorld", Color(0.16f, 0.5f, 0.3f)},
  };
  return palette;
}

// ---- The shared look ----------------------------------------------------------------------

using art::Painter;
using art::Shape;
using engine::Vec4;

constexpr int kFace = 64;       // texels of a button or panel face
constexpr float kInset = 5.0f;  // room round it for the shadow
// The border must hold the whole rounded corner, or stretching would distort it: inset 5 plus
// radius 12 is 17 for buttons, and 5 plus 16 is 21 for panels, both under 22. That leaves 64 - 44
// = 20 texels in the middle to stretch.
constexpr float kSlice = 22.0f;

// A button face in `c`: rounded over a soft shadow, even above its bottom slice (so the colour
// is the button's own from its middle up at any height), then shaded towards a darker lip.
std::shared_ptr<engine::Sprite> ButtonLook(const std::string& name, Color c) {
  Painter p(kFace, kFace);
  const Shape body = art::RoundRect(p.centre(), Vec2(kFace * 0.5f - kInset), 12.0f);
  p.Fill(art::Moved(body, {0, -2.5f}), Color(0, 0, 0, 0.45f), 4.0f);
  p.Fill(body, [c](Vec2 at) {
    // t runs from 0 at the body's foot, y = 5, to 1 at y = 20, just below the slice line at 22.
    // The gradient therefore stays in the bottom border and is not stretched with the middle.
    const float t = std::clamp((at.y - kInset) / (kSlice - 2.0f - kInset), 0.0f, 1.0f);
    return art::Shade(c, 0.78f + 0.22f * t);
  });
  // The body minus itself moved up by 3 leaves a strip along the foot, which is the lip.
  p.Fill(art::Subtract(body, art::Moved(body, {0, 3.0f})), art::Shade(c, 0.55f));
  // Shrinking by one texel and subtracting leaves a thin dark outline.
  p.Fill(art::Subtract(body, art::Grow(body, -1.0f)), Color(0, 0, 0, 0.35f));
  return p.ToSprite(name, Vec4(kSlice));
}

// A panel face in `c`, rounded over a soft shadow; `framed` draws its light frame into it.
std::shared_ptr<engine::Sprite> PanelLook(const std::string& name, Color c, bool framed) {
  Painter p(kFace, kFace);
  // Half size is 32 - 5 = 27, so the body spans 5 to 59 and keeps the inset free for the shadow.
  // FrameSprite repeats this shape and has to change with it.
  const Shape body = art::RoundRect(p.centre(), Vec2(kFace * 0.5f - kInset), 16.0f);
  p.Fill(art::Moved(body, {0, -3.0f}), Color(0, 0, 0, 0.5f), 5.0f);
  p.Fill(body, c);
  if (framed) p.Fill(art::Subtract(body, art::Grow(body, -2.0f)), kFrameColor);
  return p.ToSprite(name, Vec4(kSlice));
}

// Draws the picture for a name afresh; MenuSprite does the caching. Names with a drawing of their
// own are tried first, then the palette. An unknown name raises no error and gives a flat grey, so
// a misspelt one shows up as a grey picture.
std::shared_ptr<engine::Sprite> Make(const std::string& name) {
  if (name == "lock") {
    // A padlock: a body with a keyhole under a shackle.
    Painter p(64, 64);
    const Color metal(0.95f, 0.8f, 0.3f), dark(0.35f, 0.25f, 0.05f);
    const Shape body = art::RoundRect({32, 22}, {20, 16}, 4);
    // The box cut from the ring spans y 18 to 38, and 38 is also the top of the body, so the
    // shackle's remaining arch begins where the body ends.
    const Shape shackle =
        art::Subtract(art::Ring({32, 40}, 12, 6), art::RoundRect({32, 28}, {20, 10}, 0));
    p.Fill(art::Grow(art::Union(body, shackle), 2.0f), Color(0, 0, 0, 0.5f));
    p.Fill(shackle, Color(0.8f, 0.82f, 0.86f));
    p.Fill(body, art::Vertical(art::Shade(metal, 0.8f), metal, 6, 38));
    p.Fill(art::Union(art::Disc({32, 25}, 4.5f), art::Segment({32, 23}, {32, 13}, 3.5f)), dark);
    return p.ToSprite(name);
  }
  if (name == "tick") {
    // A white tick on a green disc.
    Painter p(64, 64);
    p.Fill(art::Disc({32, 32}, 30), Color(0.1f, 0.4f, 0.18f));
    p.Fill(art::Disc({32, 32}, 27), Color(0.15f, 0.65f, 0.3f));
    p.Fill(art::Union(art::Segment({18, 33}, {28, 22}, 7), art::Segment({28, 22}, {47, 43}, 7)),
           Color(1, 1, 1));
    return p.ToSprite(name);
  }
  if (name == "ring" || name == "ringTrack") {
    // The loading wheel: a ring, filled round as the load goes on, over its track.
    Painter p(128, 128);
    const Color c = name == "ring" ? Color(0.35f, 0.7f, 1.0f) : Color(0.2f, 0.23f, 0.3f);
    p.Fill(art::Ring({64, 64}, 53.5f, 17), c);
    return p.ToSprite(name);
  }
  if (name == "titleBus") {
    // A school bus seen from the side, facing right: body, windows, door, lamps and wheels.
    Painter p(320, 140);
    const Color yellow(1.0f, 0.76f, 0.12f), glass(0.2f, 0.32f, 0.48f), black(0.1f, 0.1f, 0.12f);
    p.Fill(art::RoundRect({160, 22}, {140, 5}, 5), Color(0, 0, 0, 0.35f), 6.0f);
    const Shape body = art::RoundRect({158, 76}, {146, 50}, 16);
    p.Fill(body, art::Vertical(art::Shade(yellow, 0.78f), yellow, 30, 120));
    p.Fill(art::RoundRect({158, 44}, {146, 4}, 2), black);
    // Window centres step by 38 from 40 to 230, and the door at 268 is the next step, so the
    // spacing stays even. Each window gets a slanted, faint white glint over its glass.
    for (int i = 0; i < 6; ++i) {
      p.Fill(art::RoundRect({40.0f + 38.0f * static_cast<float>(i), 92}, {15, 15}, 4), glass);
      p.Fill(art::Polygon({{30.0f + 38.0f * i, 80},
                           {40.0f + 38.0f * i, 106},
                           {46.0f + 38.0f * i, 106},
                           {36.0f + 38.0f * i, 80}}),
             Color(1, 1, 1, 0.18f));
    }
    p.Fill(art::RoundRect({268, 76}, {14, 34}, 4), glass);
    p.Fill(art::RoundRect({268, 76}, {1.5f, 34}, 0), art::Shade(yellow, 0.6f));
    p.Fill(art::RoundRect({296, 90}, {6, 20}, 5), glass);
    p.Fill(art::Disc({300, 46}, 6), Color(1.0f, 0.97f, 0.8f));
    p.Fill(art::Disc({14, 50}, 5), Color(0.9f, 0.2f, 0.15f));
    for (float x : {70.0f, 240.0f}) {
      p.Fill(art::Disc({x, 30}, 25), black);
      p.Fill(art::Disc({x, 30}, 11), Color(0.7f, 0.72f, 0.76f));
      p.Fill(art::Disc({x, 30}, 4), black);
    }
    return p.ToSprite(name);
  }
  if (name == "sparkle") {
    // A four-pointed glint in white, for the colour of its particle to paint.
    Painter p(32, 32);
    p.Fill(art::Disc({16, 16}, 7), Color(1, 1, 1, 0.5f), 6.0f);
    p.Fill(art::Polygon(
               {{16, 1}, {19, 13}, {31, 16}, {19, 19}, {16, 31}, {13, 19}, {1, 16}, {13, 13}}),
           Color(1, 1, 1));
    return p.ToSprite(name);
  }
  if (name == "gift") {
    // A red box under a gold ribbon and bow.
    Painter p(96, 96);
    const Color red(0.85f, 0.2f, 0.22f), gold(1.0f, 0.8f, 0.2f);
    p.Fill(art::RoundRect({48, 32}, {34, 26}, 5), art::Vertical(art::Shade(red, 0.7f), red, 6, 58));
    p.Fill(art::RoundRect({48, 62}, {40, 9}, 4), art::Shade(red, 1.1f));
    p.Fill(art::RoundRect({48, 38}, {7, 34}, 2), gold);
    p.Fill(art::Union(art::Ring({37, 80}, 8, 5), art::Ring({59, 80}, 8, 5)), gold);
    p.Fill(art::Disc({48, 74}, 6), art::Shade(gold, 0.85f));
    return p.ToSprite(name);
  }
  const auto& palette = Palette();
  const auto it = palette.find(name);
  const Color c = it != palette.end() ? it->second : Color(0.5f, 0.5f, 0.5f);
  // Both panel names are in the palette too, so this test must come before the general one, which
  // would give them a button face.
  if (name == "panel" || name == "chapterBackground") return PanelLook(name, c, true);
  if (it != palette.end()) return ButtonLook(name, c);
  return Flat(name, c);
}

}  // namespace

// This and the sprites below are made once, and all callers share the same object, so a change to
// it would show wherever it is used. Colour belongs on the widget.
std::shared_ptr<engine::Sprite> WhiteSprite() {
  static const auto sprite = Flat("menuWhite", Color(1, 1, 1, 1));
  return sprite;
}

std::shared_ptr<engine::Sprite> ButtonSprite() {
  static const auto sprite = ButtonLook("menuButton", Color(1, 1, 1));
  return sprite;
}

std::shared_ptr<engine::Sprite> PanelSprite() {
  // Drawn without its frame, because a widget's tint would colour the frame as well; MenuWidgets'
  // Panel lays FrameSprite over it as a separate image.
  static const auto sprite = PanelLook("menuPanel", Color(1, 1, 1), false);
  return sprite;
}

std::shared_ptr<engine::Sprite> FrameSprite() {
  static const auto sprite = [] {
    Painter p(kFace, kFace);
    // Same size, radius and slices as the body in PanelLook, so the outline lies on the panel's
    // edge at any size.
    const Shape body = art::RoundRect(p.centre(), Vec2(kFace * 0.5f - kInset), 16.0f);
    p.Fill(art::Subtract(body, art::Grow(body, -2.0f)), Color(1, 1, 1));
    return p.ToSprite("menuFrame", Vec4(kSlice));
  }();
  return sprite;
}

std::shared_ptr<engine::Sprite> PillSprite() {
  static const auto sprite = [] {
    Painter p(32, 32);
    // A radius equal to the half size makes a circle 30 texels across. Borders of 15 in a picture
    // of 32 leave two texels in the middle to stretch, so the ends stay round.
    p.Fill(art::RoundRect(p.centre(), {15.0f, 15.0f}, 15.0f), Color(1, 1, 1));
    return p.ToSprite("menuPill", Vec4(15.0f));
  }();
  return sprite;
}

std::shared_ptr<engine::Sprite> KnobSprite() {
  static const auto sprite = [] {
    Painter p(48, 48);
    // The shadow is one texel larger than the knob and centred three lower, so it shows mostly
    // beneath it. The knob spans 25 - 19 = 6 to 25 + 19 = 44, the ends of its gradient.
    p.Fill(art::Disc({24, 22}, 20.0f), Color(0, 0, 0, 0.45f), 4.0f);
    p.Fill(art::Disc({24, 25}, 19.0f),
           art::Vertical(Color(0.78f, 0.8f, 0.85f), Color(1, 1, 1), 6.0f, 44.0f));
    p.Fill(art::Ring({24, 25}, 18.5f, 1.5f), Color(0.5f, 0.55f, 0.65f));
    return p.ToSprite("menuKnob");
  }();
  return sprite;
}

namespace {

// The sound and music switches: a speaker, with waves while on and a cross while off, on a
// button in green or red.
std::shared_ptr<engine::Sprite> SpeakerButton(const std::string& name, bool on) {
  // Twice as wide as a button face, 128 x 64, to give the speaker its own room at one end.
  Painter p(kFace * 2, kFace);
  const Color c = on ? Color(0.16f, 0.62f, 0.3f) : Color(0.7f, 0.2f, 0.18f);
  const Shape body = art::RoundRect(p.centre(), {kFace - kInset, kFace * 0.5f - kInset}, 12.0f);
  p.Fill(art::Moved(body, {0, -2.5f}), Color(0, 0, 0, 0.45f), 4.0f);
  p.Fill(body, art::Vertical(art::Shade(c, 0.75f), c, kInset, kFace * 0.5f));
  p.Fill(art::Subtract(body, art::Moved(body, {0, 3.0f})), art::Shade(c, 0.55f));
  // The speaker sits at the left end, clear of the caption in the middle.
  const Vec2 s(13.0f, kFace * 0.5f);
  const Color ink(1, 1, 1, 0.95f);
  p.Fill(art::Polygon({s + Vec2(-6, -4), s + Vec2(-1, -4), s + Vec2(5, -9), s + Vec2(5, 9),
                       s + Vec2(-1, 4), s + Vec2(-6, 4)}),
         ink);
  if (on) {
    // The wedge opens to the right from the speaker's mouth and cuts the two rings down to arcs,
    // the sound waves.
    const Shape wedge = art::Polygon({s + Vec2(5, 0), s + Vec2(24, 18), s + Vec2(24, -18)});
    for (float r : {8.0f, 13.0f}) {
      p.Fill(art::Intersect(art::Ring(s + Vec2(5, 0), r, 2.2f), wedge), ink);
    }
  } else {
    p.Fill(art::Segment(s + Vec2(9, -5), s + Vec2(18, 5), 2.5f), ink);
    p.Fill(art::Segment(s + Vec2(9, 5), s + Vec2(18, -5), 2.5f), ink);
  }
  // The first border is doubled to 44 texels so that the speaker and its waves or cross, which end
  // near x = 32, lie within it and keep their shape when the button is stretched.
  return p.ToSprite(name, Vec4(kSlice * 2.0f, kSlice, kSlice, kSlice));
}

}  // namespace

std::shared_ptr<engine::Sprite> SoundOnSprite() {
  static const auto sprite = SpeakerButton("audioOnButton", true);
  return sprite;
}

std::shared_ptr<engine::Sprite> SoundOffSprite() {
  static const auto sprite = SpeakerButton("audioMuteButton", false);
  return sprite;
}

// Keeps one picture for each pair of scheme and hand, drawn when first asked for.
std::shared_ptr<engine::Sprite> LayoutSprite(Scheme scheme, bool leftHand) {
  static std::map<std::pair<Scheme, bool>, std::shared_ptr<engine::Sprite>> made;
  auto& sprite = made[{scheme, leftHand}];
  if (!sprite) {
    // Indexed by the enum's value, so the names must stay in the order of Scheme, and a new scheme
    // needs an entry here as well as a case in LayoutTexel. Tilt for the left hand becomes
    // "leftTilt".
    static const char* const names[] = {"Steering", "Buttons", "Tilt"};
    const std::string name =
        std::string(leftHand ? "left" : "right") + names[static_cast<int>(scheme)];
    sprite = Painted(name, kW, kH, [scheme, leftHand](int x, int y) {
      return LayoutTexel(scheme, leftHand, x, y);
    });
  }
  return sprite;
}

// Looks for the texture "Char/" + who + "_happy". When it is absent, the warning names the path
// and a flat grey is returned, so the caller still gets a picture.
std::shared_ptr<engine::Sprite> InstructorPicture(const std::string& who) {
  const std::string path = "Char/" + who + "_happy";
  if (auto texture = engine::Resources::Load<engine::Texture>(path)) {
    return engine::Sprite::Create(texture, engine::Vec2(0.5f, 0.5f), 100.0f);
  }
  engine::Log::Warning("Settings: no instructor face \"{}\"", path);
  return Flat("instructor", Color(0.5f, 0.5f, 0.55f));
}

std::shared_ptr<engine::Sprite> MenuSprite(const std::string& name) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
  auto& sprite = made[name];
  if (!sprite) sprite = Make(name);
  return sprite;
}

}  // namespace content::menus
