/*
 * Builds a road sign from two halves that are cached apart: a plate mesh cut to the face's
 * outline, and a material whose texture is painted in code. SignPlate derives the shape from the
 * face, then asks PlateMesh and FaceMaterial for their halves; each builds on the first request
 * and afterwards returns what its static map holds. The halves fit because both measure from the
 * texture's middle: the mesh maps its outline to kFill, and Paint draws the face's outer shape to
 * the same reach. Change one and the other has to follow.
 */
#include "content/roads/SignFaces.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <glm/trigonometric.hpp>

#include "content/roads/Artwork.h"
#include "content/roads/Paint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace content::roads {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

enum class Shape { Octagon, Disc, TriangleDown, Diamond, Oblong };

// A face not listed here gets a round plate, so a new face of another outline needs its own case
// as well as its picture in Paint.
Shape ShapeOf(SignFace face) {
  switch (face) {
    case SignFace::Stop: return Shape::Octagon;
    case SignFace::Yield: return Shape::TriangleDown;
    case SignFace::Crossroads: return Shape::Diamond;
    case SignFace::OneWayLeft:
    case SignFace::Crossbuck: return Shape::Oblong;
    default: return Shape::Disc;
  }
}

// The face fills the texture but for a margin, which with the plate's back and edges is bare
// metal.
constexpr float kFill = 0.46f;
const Color kMetal(0.58f, 0.59f, 0.6f);
const Vec2 kBack(0.01f, 0.01f);

// The outline of a plate, as the reader sees it (x to the right, y up), `half` its half size.
std::vector<Vec2> Outline(Shape shape, const Vec2& half) {
  // Corners run counterclockwise for the reader from `startDeg`, where 90 is straight up. They lie
  // on the circle of radius `half`, so flat sides fall a little inside it.
  const auto regular = [&](int sides, float startDeg) {
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i) {
      const float a = glm::radians(startDeg + 360.0f * static_cast<float>(i) / sides);
      corners.push_back(half * Vec2(std::cos(a), std::sin(a)));
    }
    return corners;
  };
  switch (shape) {
    // Half a step of 45 degrees off the top, which puts a flat side there instead of a corner.
    case Shape::Octagon: return regular(8, 90.0f + 22.5f);
    case Shape::Disc: return regular(24, 90.0f);
    // Corners at 150, 270 and 30 degrees: the 270 one points down. The origin is the centroid, so
    // a plate of size 1 reaches 0.25 above it and 0.5 below.
    case Shape::TriangleDown: return regular(3, 150.0f);
    case Shape::Diamond: return regular(4, 90.0f);
    case Shape::Oblong:
      return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  }
  return {};
}

// The key compares sizes exactly, so plates share a mesh only when their dimensions are identical.
// The sizes used must not be zero, as the texture mapping divides by them.
std::shared_ptr<engine::Mesh> PlateMesh(Shape shape, const Vec2& size) {
  static std::map<std::tuple<int, float, float>, std::shared_ptr<engine::Mesh>> cache;
  auto& mesh = cache[{static_cast<int>(shape), size.x, size.y}];
  if (mesh) return mesh;
  constexpr float kThickness = 0.03f;
  const Vec2 half = shape == Shape::Oblong ? size * 0.5f : Vec2(size.x * 0.5f);
  const std::vector<Vec2> outline = Outline(shape, half);
  // The plate's front looks at the reader, so its own x runs to the reader's left.
  const auto at = [](const Vec2& p, float z) { return Vec3(-p.x, p.y, z); };
  // Dividing by `half` makes the mapping independent of the plate's size and proportions: an
  // oblong's corner (half.x, half.y) always lands on (0.96, 0.96).
  const auto uv = [&](const Vec2& p) { return Vec2(0.5f) + kFill * p / half; };
  const float front = kThickness * 0.5f;
  art::MeshBuilder b;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2& p = outline[i];
    // The modulo joins the last corner back to the first, closing the rim.
    const Vec2& q = outline[(i + 1) % outline.size()];
    b.Triangle(at(Vec2(0.0f), front), at(p, front), at(q, front), {0, 0, 1}, Vec2(0.5f), uv(p),
               uv(q));
    b.Triangle(at(Vec2(0.0f), -front), at(p, -front), at(q, -front), {0, 0, -1}, kBack, kBack,
               kBack);
    const Vec2 edge = glm::normalize(q - p);
    // For a counterclockwise outline (y, -x) of an edge points outwards: a bottom edge running (1,
    // 0) gives (0, -1), down. It goes through `at` to be mirrored like the corners.
    const Vec3 out = at(Vec2(edge.y, -edge.x), 0.0f);
    b.Quad(at(p, front), at(q, front), at(q, -front), at(p, -front), out, kBack, kBack, kBack,
           kBack);
  }
  mesh = b.Make("SignPlate");
  return mesh;
}

const Vec2 kC(0.5f);

void Ring(art::Picture& p, const Color& ring, const Color& field) {
  p.Disc(kC, kFill, ring);
  // Leaves a ring 0.092 wide, a fifth of the radius 0.46.
  p.Disc(kC, kFill * 0.8f, field);
}

void Number(art::Picture& p, int number, const Color& color) {
  const std::string digits = std::to_string(number);
  // Three digits or more are drawn smaller to stay within the disc.
  p.Text(digits, kC, digits.size() <= 2 ? 0.34f : 0.24f, color);
}

// Later shapes cover earlier ones, so each face is painted from its rim inwards. `number` matters
// only to the two speed faces.
std::shared_ptr<engine::Texture> Paint(SignFace face, int number) {
  switch (face) {
    case SignFace::Stop: {
      art::Picture p(128, 128, kMetal);
      p.Regular(kC, kFill, 8, kSignWhite, true);
      p.Regular(kC, kFill - 0.035f, 8, kSignRed, true);
      p.Text("STOP", kC, 0.19f, kSignWhite);
      return p.Texture("Stop");
    }
    case SignFace::Yield: {
      art::Picture p(128, 128, kMetal);
      p.Regular(kC, kFill, 3, kSignRed, true);
      // Pulling a triangle's corners in by 0.17 moves its sides by half that, so the red rim is
      // 0.085 wide.
      p.Regular(kC, kFill - 0.17f, 3, kSignWhite, true);
      return p.Texture("Yield");
    }
    case SignFace::SpeedLimit: {
      art::Picture p(128, 128, kMetal);
      Ring(p, kSignRed, kSignWhite);
      Number(p, number, kLetterBlack);
      return p.Texture("SpeedLimit" + std::to_string(number));
    }
    case SignFace::MinimumSpeed: {
      art::Picture p(128, 128, kMetal);
      p.Disc(kC, kFill, kSignWhite);
      p.Disc(kC, kFill - 0.02f, kSignBlue);
      Number(p, number, kSignWhite);
      return p.Texture("MinimumSpeed" + std::to_string(number));
    }
    case SignFace::NoEntry: {
      art::Picture p(128, 128, kMetal);
      p.Disc(kC, kFill, kSignWhite);
      p.Disc(kC, kFill - 0.02f, kSignRed);
      p.Rect({0.2f, 0.43f}, {0.8f, 0.57f}, kSignWhite);
      return p.Texture("NoEntry");
    }
    case SignFace::OneWayLeft: {
      // Drawn on a picture as long as the plate is, in its own unit square.
      art::Picture p(256, 96, kMetal);
      // These limits are 0.5 -+ kFill written out, and must be changed along with it.
      p.Rect({0.04f, 0.04f}, {0.96f, 0.96f}, kSignWhite);
      p.Rect({0.055f, 0.12f}, {0.945f, 0.88f}, kSignBlue);
      p.Rect({0.28f, 0.41f}, {0.86f, 0.59f}, kSignWhite);
      // The head's base at 0.3 overlaps the shaft, which starts at 0.28, so no gap shows between
      // them.
      p.Polygon({{0.12f, 0.5f}, {0.3f, 0.82f}, {0.3f, 0.18f}}, kSignWhite);
      return p.Texture("OneWayLeft");
    }
    case SignFace::Crossroads: {
      art::Picture p(128, 128, kMetal);
      p.Regular(kC, kFill, 4, kHousingBlack);
      p.Regular(kC, kFill - 0.06f, 4, kSignYellow);
      p.Rect({0.465f, 0.25f}, {0.535f, 0.75f}, kHousingBlack);
      p.Rect({0.25f, 0.465f}, {0.75f, 0.535f}, kHousingBlack);
      return p.Texture("Crossroads");
    }
    case SignFace::NoLeftTurn: {
      art::Picture p(128, 128, kMetal);
      Ring(p, kSignRed, kSignWhite);
      p.Line({0.58f, 0.24f}, {0.58f, 0.58f}, 0.08f, kLetterBlack);
      p.Line({0.58f, 0.58f}, {0.36f, 0.58f}, 0.08f, kLetterBlack);
      p.Polygon({{0.22f, 0.58f}, {0.37f, 0.71f}, {0.37f, 0.45f}}, kLetterBlack);
      // The slash comes last so that it crosses over the arrow.
      p.Line({0.25f, 0.75f}, {0.75f, 0.25f}, 0.07f, kSignRed);
      return p.Texture("NoLeftTurn");
    }
    case SignFace::NoUTurn: {
      art::Picture p(128, 128, kMetal);
      Ring(p, kSignRed, kSignWhite);
      p.Line({0.6f, 0.24f}, {0.6f, 0.6f}, 0.07f, kLetterBlack);
      // Three short strokes round the bend from the rising leg at x = 0.6 to the falling one at
      // 0.4.
      p.Line({0.6f, 0.6f}, {0.54f, 0.68f}, 0.07f, kLetterBlack);
      p.Line({0.54f, 0.68f}, {0.46f, 0.68f}, 0.07f, kLetterBlack);
      p.Line({0.46f, 0.68f}, {0.4f, 0.6f}, 0.07f, kLetterBlack);
      p.Line({0.4f, 0.6f}, {0.4f, 0.44f}, 0.07f, kLetterBlack);
      p.Polygon({{0.4f, 0.3f}, {0.3f, 0.45f}, {0.5f, 0.45f}}, kLetterBlack);
      p.Line({0.25f, 0.75f}, {0.75f, 0.25f}, 0.07f, kSignRed);
      return p.Texture("NoUTurn");
    }
    case SignFace::Crossbuck: {
      art::Picture p(256, 32, kMetal);
      p.Rect({0.04f, 0.04f}, {0.96f, 0.96f}, kSignRed);
      p.Rect({0.07f, 0.3f}, {0.93f, 0.7f}, kSignWhite);
      return p.Texture("Crossbuck");
    }
  }
  // Reached only by a value outside the enum, since every named face returns above.
  return art::Picture(4, 4, kMetal).Texture("Blank");
}

std::shared_ptr<engine::Material> FaceMaterial(SignFace face, int number) {
  static std::map<std::pair<int, int>, std::shared_ptr<engine::Material>> cache;
  const bool numbered = face == SignFace::SpeedLimit || face == SignFace::MinimumSpeed;
  // Unnumbered faces use 0 whatever number was passed, so they keep a single entry, while speed
  // limits 30 and 50 get one each. The reference lets the next line fill the new, empty slot in
  // place.
  auto& material = cache[{static_cast<int>(face), numbered ? number : 0}];
  if (!material) material = art::Textured("SignFace", Paint(face, number));
  return material;
}

}  // namespace

// Sets only the position; a caller wanting the plate turned rotates the returned object, as the
// railway's cross does for its two arms. Mesh and material are shared, so altering either would
// alter other signs too.
engine::GameObject* SignPlate(const std::string& name, engine::Transform* parent, const Vec3& pos,
                              SignFace face, const Vec2& size, int number) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform().localPosition(pos);
  go->AddComponent<engine::MeshFilter>(PlateMesh(ShapeOf(face), size));
  go->AddComponent<engine::MeshRenderer>()->sharedMaterial(FaceMaterial(face, number));
  return go;
}

}  // namespace content::roads
