/*
 * Lays flat paint, kerbs, pavements, sign posts and block letters out of simple geometry. Long
 * runs such as lines, stripes and kerbs are cut into pieces in metres along a stretch, gathered in
 * one MeshBuilder and made into a single object, while markings, posts and letters are built from
 * separate kit boxes and decals. Directions are flattened onto the ground and the right-hand side
 * is taken as (d.z, 0, -d.x) throughout, so left and right follow the direction of travel. Small
 * differences in height decide which flat layer shows over another, so they have to be changed
 * together.
 */
#include "content/roads/Paint.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "content/kit/Kit.h"
#include "content/roads/Artwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::roads {

namespace {

// Lines lie on the road a hair above it; the markings of signs and judges a hair above them.
constexpr float kLineLift = 0.0115f;

// Made on the first call and kept for the rest of the run; road lines and zebra stripes share it,
// so changing its colour later would recolour them all.
std::shared_ptr<engine::Material> LineMaterial() {
  static const std::shared_ptr<engine::Material> material = art::Plain("RoadLine", kLineWhite);
  return material;
}

// An empty builder still gives an object, bare of mesh and renderer, so callers always have
// something to hold and name.
engine::GameObject* LineObject(const std::string& name, art::MeshBuilder& b) {
  engine::GameObject* go = engine::GameObject::Create(name);
  if (b.empty()) return go;
  go->AddComponent<engine::MeshFilter>(b.Make(name));
  go->AddComponent<engine::MeshRenderer>()->sharedMaterial(LineMaterial());
  return go;
}

// A flat strip along `dir` from `a` to `b` metres, `offset` to the right of `origin`.
void Strip(art::MeshBuilder& b, const engine::Vec3& origin, const engine::Vec3& dir,
           const engine::Vec3& right, float offset, float from, float to, float width) {
  // Only the lift sets the strip's height above `origin`; callers pass an origin with y = 0, which
  // puts the paint at 0.0115 m.
  const engine::Vec3 up(0, 1, 0);
  const engine::Vec3 c = origin + right * offset + dir * ((from + to) * 0.5f) + up * kLineLift;
  // Seen from above, the viewer's right is the line's right and its up the line's direction.
  b.Panel(c, right * (width * 0.5f), dir * ((to - from) * 0.5f), engine::Vec2(0.5f),
          engine::Vec2(0.5f));
}

}  // namespace

// Gaps are measured in metres from `from` along the flattened direction, and their `lines` bits
// tell which of the three lines they break. Height differences between the ends are dropped before
// the length is taken.
engine::GameObject* RoadLines(const std::string& name, const engine::Vec3& from,
                              const engine::Vec3& to, float width, const std::vector<LineGap>& gaps,
                              bool centre) {
  engine::Vec3 d(to.x - from.x, 0.0f, to.z - from.z);
  const float length = glm::length(d);
  art::MeshBuilder b;
  // Returning here keeps the division below from running on a zero length; the result is a bare
  // object.
  if (length <= 0.0f) return LineObject(name, b);
  d /= length;
  const engine::Vec3 right(d.z, 0.0f, -d.x);
  const engine::Vec3 origin(from.x, 0.0f, from.z);
  constexpr float kWidth = 0.15f, kDash = 3.0f, kSpace = 6.0f, kEdgeIn = 0.35f;
  // Lays the pieces of [a, b] that no gap of `line` covers.
  const auto lay = [&](int line, float a, float bEnd, float offset) {
    // Starts with the whole span and lets each gap cut what the earlier ones left, so gaps may
    // overlap and come in any order. With [0, 100], a gap 40 to 60 leaves [0, 40] and [60, 100]; a
    // further gap 50 to 70 leaves [0, 40] and [70, 100].
    std::vector<std::pair<float, float>> pieces{{a, bEnd}};
    for (const LineGap& g : gaps) {
      if (!(g.lines & line)) continue;
      std::vector<std::pair<float, float>> next;
      for (const auto& [p0, p1] : pieces) {
        // A gap that merely touches an end counts as a miss, so no piece of zero length arises
        // from it.
        if (g.to <= p0 || g.from >= p1) {
          next.push_back({p0, p1});
          continue;
        }
        // Both tests can hold, which splits the piece in two, or neither, which removes it because
        // the gap covers it whole.
        if (g.from > p0) next.push_back({p0, g.from});
        if (g.to < p1) next.push_back({g.to, p1});
      }
      pieces = std::move(next);
    }
    for (const auto& [p0, p1] : pieces) {
      // Slivers of 0.2 m or less are dropped instead of being painted as specks beside a gap.
      if (p1 - p0 > 0.2f) Strip(b, origin, d, right, offset, p0, p1, kWidth);
    }
  };
  const float edge = width * 0.5f - kEdgeIn;
  lay(kLeftEdge, 0.0f, length, -edge);
  lay(kRightEdge, 0.0f, length, edge);
  if (centre) {
    // A dash is started only if it fits whole, and the pattern repeats every 9 m. On 20 m the
    // dashes are 3 to 6 and 12 to 15; one from 21 would overrun. Gaps can still shorten a dash,
    // since each goes through `lay`.
    for (float s = kSpace * 0.5f; s + kDash <= length; s += kDash + kSpace) {
      lay(kCentreLine, s, s + kDash, 0.0f);
    }
  }
  return LineObject(name, b);
}

// All runs end up in one mesh with one material, so `raised` holds for the whole call: either
// stones 0.12 m high or flat gutter strips.
engine::GameObject* KerbStones(const std::string& name,
                               const std::vector<std::pair<engine::Vec3, engine::Vec3>>& runs,
                               float width, bool raised) {
  static const std::shared_ptr<engine::Material> stone =
      art::Plain("KerbStone", engine::Color(0.74f, 0.73f, 0.7f));
  static const std::shared_ptr<engine::Material> gutter =
      art::Plain("Gutter", engine::Color(0.34f, 0.34f, 0.35f));
  constexpr float kHeight = 0.12f;
  const engine::Vec3 up(0, 1, 0);
  art::MeshBuilder b;
  for (const auto& [from, to] : runs) {
    engine::Vec3 d(to.x - from.x, 0.0f, to.z - from.z);
    const float length = glm::length(d);
    // A run without length has no direction to divide out, so it is passed over and the others are
    // still built.
    if (length <= 0.0f) continue;
    d /= length;
    const engine::Vec3 right(d.z, 0.0f, -d.x);
    const engine::Vec3 mid((from.x + to.x) * 0.5f, 0.0f, (from.z + to.z) * 0.5f);
    const engine::Vec3 hr = right * (width * 0.5f), hl = d * (length * 0.5f);
    const engine::Vec2 uv(0.5f);
    // The flat strip lies at 0.0105 m, one millimetre under the road lines, so a line crossing it
    // stays visible.
    if (!raised) {
      b.Panel(mid + up * 0.0105f, hr, hl, uv, uv);
      continue;
    }
    // The side faces are centred at half height and so reach from the ground to the top face at
    // 0.12 m. No underside is built.
    const engine::Vec3 hu = up * (kHeight * 0.5f);
    b.Panel(mid + up * kHeight, hr, hl, uv, uv);
    // Both long faces and both ends, each seen from outside.
    b.Panel(mid + hu + right * (width * 0.5f), hl, hu, uv, uv);
    // The right half-axis is negated on this face and on the far end because a viewer standing
    // outside there sees it reversed; with the wrong sign the face would be turned inwards.
    b.Panel(mid + hu - right * (width * 0.5f), -hl, hu, uv, uv);
    b.Panel(mid + hu + hl, -hr, hu, uv, uv);
    b.Panel(mid + hu - hl, hr, hu, uv, uv);
  }
  engine::GameObject* go = engine::GameObject::Create(name);
  if (b.empty()) return go;
  go->AddComponent<engine::MeshFilter>(b.Make(name));
  go->AddComponent<engine::MeshRenderer>()->sharedMaterial(raised ? stone : gutter);
  return go;
}

// `kerb` is the distance from the street's middle to the near side of the stones, and `width` is
// that of the slabs behind them. With kerb 5 and width 2, the stones cover 5 to 5.35 m and the
// slabs 5.35 to 7.35 m on both sides.
void StreetPavements(const std::string& name, const engine::Vec3& from, const engine::Vec3& to,
                     float kerb, float width, const std::vector<LineGap>& gaps) {
  static const std::shared_ptr<engine::Material> slab =
      art::Plain("Pavement", engine::Color(0.62f, 0.61f, 0.58f));
  engine::Vec3 d(to.x - from.x, 0.0f, to.z - from.z);
  const float length = glm::length(d);
  // Unlike RoadLines, a street without length creates no object at all.
  if (length <= 0.0f) return;
  d /= length;
  const engine::Vec3 right(d.z, 0.0f, -d.x);
  const engine::Vec3 origin(from.x, 0.0f, from.z);
  constexpr float kStone = 0.35f;
  std::vector<std::pair<engine::Vec3, engine::Vec3>> stones;
  art::MeshBuilder slabs;
  for (const int side : {kLeftEdge, kRightEdge}) {
    const float s = side == kLeftEdge ? -1.0f : 1.0f;
    // The same cutting as in RoadLines, done for each side on its own: a gap opens only the sides
    // whose bit it carries, so a side road can break one pavement and leave the other whole.
    std::vector<std::pair<float, float>> pieces{{0.0f, length}};
    for (const LineGap& g : gaps) {
      if (!(g.lines & side)) continue;
      std::vector<std::pair<float, float>> next;
      for (const auto& [p0, p1] : pieces) {
        if (g.to <= p0 || g.from >= p1) {
          next.push_back({p0, p1});
          continue;
        }
        if (g.from > p0) next.push_back({p0, g.from});
        if (g.to < p1) next.push_back({g.to, p1});
      }
      pieces = std::move(next);
    }
    for (const auto& [p0, p1] : pieces) {
      // Skipping here drops the stones and the slab together, so neither is left standing without
      // the other.
      if (p1 - p0 < 0.5f) continue;
      const engine::Vec3 at = origin + right * (s * (kerb + kStone * 0.5f));
      stones.push_back({at + d * p0, at + d * p1});
      const engine::Vec3 mid = origin + right * (s * (kerb + kStone + width * 0.5f)) +
                               d * ((p0 + p1) * 0.5f) + engine::Vec3(0, 0.012f, 0);
      slabs.Panel(mid, right * (width * 0.5f), d * ((p1 - p0) * 0.5f), engine::Vec2(0.5f),
                  engine::Vec2(0.5f));
    }
  }
  // The stones are collected from both sides first, so one call makes them a single object. It is
  // made even when the gaps have left no stones.
  KerbStones(name + "Kerbs", stones, kStone, true);
  engine::GameObject* go = engine::GameObject::Create(name + "Pavements");
  if (slabs.empty()) return;
  go->AddComponent<engine::MeshFilter>(slabs.Make(name));
  go->AddComponent<engine::MeshRenderer>()->sharedMaterial(slab);
}

// `along` is used as given, without normalising, so it has to be a level unit vector; otherwise
// the spacing and width of the stripes would scale with it.
engine::GameObject* ZebraStripes(const std::string& name, const engine::Vec3& centre,
                                 const engine::Vec3& along, float length, float width) {
  // This is the right-hand side of `along`, and the right of `side` is in turn -along. Passing
  // that pair to Strip keeps the order of axes it expects, so the stripes face up.
  const engine::Vec3 side(along.z, 0.0f, -along.x);
  art::MeshBuilder b;
  // The cast rounds down, so a part of a metre gets no stripe and a length under 1 m gives a bare
  // object. A length of 4 puts stripe centres at -1.5, -0.5, 0.5 and 1.5.
  const int stripes = static_cast<int>(length / 1.0f);
  for (int k = 0; k < stripes; ++k) {
    const float t = -length * 0.5f + 0.5f + static_cast<float>(k);
    // A stripe runs across the crossing, half a metre of paint in each metre along it.
    Strip(b, engine::Vec3(centre.x, 0.0f, centre.z) + along * t, side, -along, 0.0f, -width * 0.5f,
          width * 0.5f, 0.5f);
  }
  return LineObject(name, b);
}

// Returns the plate, not the post: a caller that wants the whole sign goes up to the plate's
// parent, as the signs in Lanes do. The height of `base` is ignored and the post stands on the
// ground.
engine::GameObject* SignPost(const std::string& name, const engine::Vec3& base, float yaw,
                             const engine::Vec3& plateSize, const engine::Color& plateColor,
                             float height) {
  // The sign faces the cars it is for: at yaw 0 its front (local +z) looks south.
  engine::GameObject* root = kit::Empty(name, engine::Vec3(base.x, 0.0f, base.z), yaw + 180.0f);
  constexpr float kPole = 0.12f;
  kit::Box("Pole", engine::Vec3(0.0f, height * 0.5f, 0.0f), engine::Vec3(kPole, height, kPole),
           kPoleGrey, &root->transform());
  // The plate's lower edge sits at the top of the pole and its back is level with the pole's
  // front: a plate 0.04 deep is centred at z = 0.08, the pole's front being at 0.06.
  return kit::Decal("Plate",
                    engine::Vec3(0.0f, height + plateSize.y * 0.5f, (kPole + plateSize.z) * 0.5f),
                    plateSize, plateColor, &root->transform());
}

// The decal is made with its length along z and then turned to the direction. Heights of `from`
// and `to` are ignored.
engine::GameObject* Marking(const std::string& name, const engine::Vec3& from,
                            const engine::Vec3& to, float width, const engine::Color& color) {
  const engine::Vec3 d = to - from;
  const float length = glm::length(engine::Vec3(d.x, 0.0f, d.z));
  const engine::Vec3 mid = (from + to) * 0.5f;
  engine::GameObject* go = kit::Decal(name, engine::Vec3(mid.x, 0.012f, mid.z),
                                      engine::Vec3(width, 0.004f, length), color);
  // A direction of zero length has no rotation to look along, so such a marking keeps the one it
  // was made with.
  if (length > 0.0f) {
    go->transform().rotation(engine::Quaternion::LookRotation(engine::Vec3(d.x, 0.0f, d.z)));
  }
  return go;
}

// Each call makes its own material, so recolouring one plate leaves the others alone.
engine::GameObject* PolygonPlate(const std::string& name, const engine::Vec3& pos, float radius,
                                 int sides, float thickness, const engine::Color& color,
                                 engine::Transform* parent, bool sideDown) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform().localPosition(pos);
  // The prism stands along y with a corner at +z; tipped forward, that corner points down.
  const float spin = sideDown ? 180.0f / static_cast<float>(sides) : 0.0f;
  // The right-hand rotation applies first: the spin turns the prism about its own axis while it
  // still stands, and the tilt then brings its face forward. Eight sides spin by 22.5 degrees,
  // half the angle between corners, which brings a side to the bottom.
  go->transform().localRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f) *
                                engine::Quaternion::Euler(0.0f, spin, 0.0f));
  go->AddComponent<engine::MeshFilter>(engine::Mesh::Cylinder(radius, thickness, sides));
  auto material = std::make_shared<engine::Material>(name);
  material->color(color);
  go->AddComponent<engine::MeshRenderer>()->sharedMaterial(material);
  return go;
}

namespace {

// The strokes of a block letter: the seven of a digit display, a middle upright and a diagonal
// from the upper left to the lower right.
enum Stroke : unsigned {
  // Each stroke has a bit of its own, so a letter is the sum of its strokes and can be tested
  // against one with &.
  kTop = 1,
  kUpperRight = 2,
  kLowerRight = 4,
  kBottom = 8,
  kLowerLeft = 16,
  kUpperLeft = 32,
  kMiddle = 64,
  kUpright = 128,
  kDiagonal = 256,
};

// Zero means nothing to draw, which covers the space, lower case and any character not listed;
// Lettering tells the space from the rest.
unsigned StrokesOf(char c) {
  switch (c) {
    case '0':
    case 'O': return kTop | kUpperRight | kLowerRight | kBottom | kLowerLeft | kUpperLeft;
    case '1': return kUpperRight | kLowerRight;
    case '2': return kTop | kUpperRight | kMiddle | kLowerLeft | kBottom;
    case '3': return kTop | kUpperRight | kMiddle | kLowerRight | kBottom;
    case '4': return kUpperLeft | kMiddle | kUpperRight | kLowerRight;
    case '5':
    case 'S': return kTop | kUpperLeft | kMiddle | kLowerRight | kBottom;
    case '6': return kTop | kUpperLeft | kMiddle | kLowerLeft | kLowerRight | kBottom;
    case '7': return kTop | kUpperRight | kLowerRight;
    // The seven display strokes all together, 1 + 2 + 4 + 8 + 16 + 32 + 64.
    case '8': return 127;
    case '9': return kTop | kUpperLeft | kUpperRight | kMiddle | kLowerRight | kBottom;
    case 'A': return kTop | kUpperLeft | kUpperRight | kMiddle | kLowerLeft | kLowerRight;
    case 'I': return kTop | kUpright | kBottom;
    case 'N': return kUpperLeft | kLowerLeft | kDiagonal | kUpperRight | kLowerRight;
    case 'P': return kTop | kUpperLeft | kUpperRight | kMiddle | kLowerLeft;
    case 'T': return kTop | kUpright;
    default: return 0;
  }
}

}  // namespace

// Centres the text on `pos`, which is local to `parent`, and builds each stroke as a separate thin
// decal.
void Lettering(const std::string& text, const engine::Vec3& pos, float height,
               const engine::Color& color, engine::Transform* parent) {
  const float w = 0.6f * height, t = 0.16f * height, gap = 0.25f * height, depth = 0.01f;
  const float advance = w + gap;
  // The last letter has no gap after it. For height 1 and three letters, the advance is 0.85 and
  // the total 2.3, so the letters stand at x = 0.85, 0 and -0.85 from the centre.
  const float total = advance * static_cast<float>(text.size()) - gap;
  const float h = height * 0.5f;
  struct Box {
    unsigned stroke;
    float x, y, sx, sy;
  };
  // Positions are from the letter's centre with x growing to the reader's right, hence the
  // subtraction where they are placed. The middle upright stops under the top bar. The diagonal
  // has no entry, as it needs a rotation.
  const Box boxes[] = {
      {kTop, 0, h - t / 2, w, t},
      {kMiddle, 0, 0, w, t},
      {kBottom, 0, -h + t / 2, w, t},
      {kUpperRight, w / 2 - t / 2, h / 2, t, h + t / 2},
      {kLowerRight, w / 2 - t / 2, -h / 2, t, h + t / 2},
      {kUpperLeft, -w / 2 + t / 2, h / 2, t, h + t / 2},
      {kLowerLeft, -w / 2 + t / 2, -h / 2, t, h + t / 2},
      {kUpright, 0, -t / 2, t, height - t},
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned strokes = StrokesOf(text[i]);
    if (strokes == 0 && text[i] != ' ') {
      // The character still takes up its place, because the position depends on the index alone.
      engine::Log::Warning("No block letter for '{}' in \"{}\"; left blank", text[i], text);
    }
    // Read from in front of the face, the parent's -x is the reader's right.
    const float x = pos.x + total / 2 - w / 2 - advance * static_cast<float>(i);
    for (const Box& b : boxes) {
      if (!(strokes & b.stroke)) continue;
      kit::Decal(std::string("Letter") + text[i], engine::Vec3(x - b.x, pos.y + b.y, pos.z),
                 engine::Vec3(b.sx, b.sy, depth), color, parent);
    }
    if (strokes & kDiagonal) {
      // Between the uprights' centre lines; mirrored like the rest, so it rises towards +x.
      const float run = w - t, rise = height - t;
      kit::Decal(std::string("Letter") + text[i], engine::Vec3(x, pos.y, pos.z),
                 engine::Vec3(std::hypot(run, rise), t, depth), color, parent)
          ->transform()
          .localRotation(
              engine::Quaternion::Euler(0.0f, 0.0f, std::atan2(rise, run) * engine::kRad2Deg));
    }
  }
}

// Built from three markings under one root at the tail: a shaft and two strokes running back from
// the tip. The root is returned even for an arrow of no length, then without children.
engine::GameObject* ArrowMarking(const std::string& name, const engine::Vec3& tail,
                                 const engine::Vec3& head, float width,
                                 const engine::Color& color) {
  engine::Vec3 d = head - tail;
  d.y = 0.0f;
  const float length = glm::length(d);
  engine::GameObject* root = kit::Empty(name, engine::Vec3(tail.x, 0.0f, tail.z));
  if (length <= 0.0f) return root;
  d /= length;
  const engine::Vec3 side(d.z, 0.0f, -d.x);
  // The head takes two fifths of a short arrow and at most 1.2 m of a long one: 0.8 m at a length
  // of 2, 1.2 m from 3 upwards. Its strokes spread sideways by 0.6 of that, 0.72 m at the most.
  const float headLength = std::min(1.2f, length * 0.4f);
  const engine::Vec3 tip = tail + d * length;
  const engine::Vec3 back = tip - d * headLength;
  // The shaft ends half a line width before the tip, so its square end does not stick out past the
  // point where the head strokes meet.
  Marking("Shaft", tail, tip - d * (width * 0.5f), width, color)
      ->transform()
      .SetParent(&root->transform());
  for (float s : {-1.0f, 1.0f}) {
    Marking(s < 0 ? "HeadLeft" : "HeadRight", tip, back + side * (s * headLength * 0.6f), width,
            color)
        ->transform()
        .SetParent(&root->transform());
  }
  return root;
}

}  // namespace content::roads
