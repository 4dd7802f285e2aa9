#include "content/scenes/Buildings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "content/roads/Artwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace content::buildings {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// The look's texture is four cells: a window bay, the door bay, a shop bay and the roof.
struct Cell {
  Vec2 min, max;
  Vec2 At(float u, float v) const { return min + (max - min) * Vec2(u, v); }
};
// Half a pixel in, so that the soft filter never reaches the next cell.
constexpr float kInset = 1.0f / 256.0f;
constexpr Cell kWindowCell{{kInset, 0.5f + kInset}, {0.5f - kInset, 1.0f - kInset}};
constexpr Cell kDoorCell{{0.5f + kInset, 0.5f + kInset}, {1.0f - kInset, 1.0f - kInset}};
constexpr Cell kShopCell{{kInset, kInset}, {0.5f - kInset, 0.5f - kInset}};
constexpr Cell kRoofCell{{0.5f + kInset, kInset}, {1.0f - kInset, 0.5f - kInset}};
// Bare wall in the window cell's corner, for gables, parapets and narrow walls.
const Vec2 kWallPoint = kWindowCell.At(0.03f, 0.97f);
constexpr int kTextureSize = 256;

struct Style {
  float bay;                // width of a bay of windows
  float storey;             // height of an upper storey
  float ground;             // height of the ground floor
  float parapet;            // wall above the flat roof (0: a pitched roof)
  Vec2 glassMin, glassMax;  // the window's pane in its cell, for the lit windows
  Color frame, glass, door, roof, lit;
};

Style StyleOf(Look look) {
  switch (look) {
    case Look::House:
      return {3.6f,
              3.0f,
              3.0f,
              0.0f,
              {0.3f, 0.3f},
              {0.7f, 0.82f},
              {0.95f, 0.94f, 0.9f},
              {0.22f, 0.3f, 0.38f},
              {0.42f, 0.24f, 0.14f},
              {0.55f, 0.2f, 0.14f},
              {2.6f, 2.0f, 0.9f}};
    case Look::Flats:
      return {3.2f,
              3.0f,
              3.0f,
              0.9f,
              {0.2f, 0.3f},
              {0.8f, 0.84f},
              {0.3f, 0.3f, 0.32f},
              {0.2f, 0.28f, 0.36f},
              {0.18f, 0.2f, 0.24f},
              {0.5f, 0.5f, 0.5f},
              {2.4f, 2.2f, 1.3f}};
    case Look::Shop:
      return {3.4f,
              3.0f,
              3.8f,
              0.9f,
              {0.2f, 0.3f},
              {0.8f, 0.84f},
              {0.9f, 0.9f, 0.88f},
              {0.2f, 0.28f, 0.36f},
              {0.2f, 0.2f, 0.22f},
              {0.48f, 0.47f, 0.45f},
              {2.5f, 2.1f, 1.1f}};
    case Look::Warehouse:
      return {6.0f,
              4.0f,
              4.0f,
              0.6f,
              {0.08f, 0.72f},
              {0.92f, 0.9f},
              {0.25f, 0.25f, 0.27f},
              {0.3f, 0.38f, 0.44f},
              {0.5f, 0.52f, 0.55f},
              {0.42f, 0.43f, 0.44f},
              {2.3f, 2.0f, 1.3f}};
  }
  return StyleOf(Look::Flats);
}

Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A cell of the picture as a picture of its own: `paint` draws in the cell's unit square.
struct CellPainter {
  art::Picture& picture;
  Cell cell;
  Vec2 P(float u, float v) const { return cell.min + (cell.max - cell.min) * Vec2(u, v); }
  void Rect(float u0, float v0, float u1, float v1, const Color& c) const {
    picture.Rect(P(u0, v0), P(u1, v1), c);
  }
};

// A pane of glass with its frame, a lighter sky reflection at the top and a sill below.
void Window(const CellPainter& p, const Style& s, const Color& wall, float u0, float v0, float u1,
            float v1, bool cross) {
  const float f = 0.035f;
  p.Rect(u0 - 0.04f, v0 - 0.06f, u1 + 0.04f, v0, Shade(wall, 0.75f));
  p.Rect(u0, v0, u1, v1, s.frame);
  p.Rect(u0 + f, v0 + f, u1 - f, v1 - f, s.glass);
  p.Rect(u0 + f, (v0 + v1) * 0.5f + 0.1f, u1 - f, v1 - f, Shade(s.glass, 1.35f));
  if (cross) {
    p.Rect((u0 + u1) * 0.5f - f * 0.5f, v0, (u0 + u1) * 0.5f + f * 0.5f, v1, s.frame);
    p.Rect(u0, v1 - (v1 - v0) * 0.33f - f * 0.5f, u1, v1 - (v1 - v0) * 0.33f + f * 0.5f, s.frame);
  }
}

std::shared_ptr<engine::Texture> PaintLook(Look look, const Color& wall) {
  const Style s = StyleOf(look);
  art::Picture picture(kTextureSize, kTextureSize, wall);
  const CellPainter window{picture, kWindowCell}, door{picture, kDoorCell},
      shop{picture, kShopCell}, roof{picture, kRoofCell};
  const Color trim = Shade(wall, 0.82f);
  switch (look) {
    case Look::House:
      Window(window, s, wall, s.glassMin.x, s.glassMin.y, s.glassMax.x, s.glassMax.y, true);
      door.Rect(0.3f, 0.0f, 0.7f, 0.76f, s.frame);
      door.Rect(0.35f, 0.0f, 0.65f, 0.72f, s.door);
      door.Rect(0.4f, 0.42f, 0.6f, 0.64f, Shade(s.door, 0.7f));
      door.Rect(0.58f, 0.3f, 0.61f, 0.36f, {0.85f, 0.75f, 0.3f});
      door.Rect(0.25f, 0.0f, 0.75f, 0.03f, Shade(wall, 0.6f));
      break;
    case Look::Flats:
    case Look::Shop:
      Window(window, s, wall, s.glassMin.x, s.glassMin.y, s.glassMax.x, s.glassMax.y, true);
      window.Rect(0.0f, 0.0f, 1.0f, 0.08f, trim);
      door.Rect(0.25f, 0.0f, 0.75f, 0.8f, s.door);
      door.Rect(0.29f, 0.0f, 0.49f, 0.76f, s.glass);
      door.Rect(0.51f, 0.0f, 0.71f, 0.76f, s.glass);
      door.Rect(0.2f, 0.8f, 0.8f, 0.86f, trim);
      door.Rect(0.0f, 0.0f, 1.0f, 0.05f, Shade(wall, 0.6f));
      if (look == Look::Shop) {
        // A shop front: the fascia over a display window on a low wall.
        shop.Rect(0.0f, 0.8f, 1.0f, 1.0f, Shade(s.door, 1.2f));
        shop.Rect(0.04f, 0.1f, 0.96f, 0.78f, s.frame);
        shop.Rect(0.07f, 0.13f, 0.93f, 0.75f, s.glass);
        shop.Rect(0.07f, 0.5f, 0.93f, 0.75f, Shade(s.glass, 1.3f));
        shop.Rect(0.0f, 0.0f, 1.0f, 0.1f, Shade(wall, 0.6f));
      }
      break;
    case Look::Warehouse:
      // Ribbed cladding, a band of high windows, a roller door.
      for (const CellPainter* c : {&window, &door, &shop}) {
        for (float u = 0.05f; u < 1.0f; u += 0.1f) c->Rect(u, 0.0f, u + 0.02f, 1.0f, trim);
      }
      for (const CellPainter* c : {&window, &shop}) {
        c->Rect(s.glassMin.x, s.glassMin.y, s.glassMax.x, s.glassMax.y, s.frame);
        c->Rect(s.glassMin.x + 0.02f, s.glassMin.y + 0.02f, s.glassMax.x - 0.02f,
                s.glassMax.y - 0.02f, s.glass);
      }
      door.Rect(0.12f, 0.0f, 0.88f, 0.72f, s.frame);
      door.Rect(0.15f, 0.0f, 0.85f, 0.69f, s.door);
      for (float v = 0.05f; v < 0.69f; v += 0.06f)
        door.Rect(0.15f, v, 0.85f, v + 0.012f, Shade(s.door, 0.8f));
      break;
  }
  if (look == Look::House) {
    // Rows of tiles, each row's joints halfway between the last row's.
    roof.Rect(0.0f, 0.0f, 1.0f, 1.0f, s.roof);
    for (int row = 0; row < 8; ++row) {
      const float v = row / 8.0f;
      roof.Rect(0.0f, v, 1.0f, v + 0.025f, Shade(s.roof, 0.7f));
      for (float u = (row % 2) * 0.0625f; u < 1.0f; u += 0.125f) {
        roof.Rect(u, v, u + 0.012f, v + 0.125f, Shade(s.roof, 0.8f));
      }
    }
  } else {
    // Gravel: a flat grey, flecked.
    roof.Rect(0.0f, 0.0f, 1.0f, 1.0f, s.roof);
    for (int i = 0; i < 400; ++i) {
      const float u = std::fmod(i * 0.618034f, 1.0f), v = std::fmod(i * 0.381966f * 7.3f, 1.0f);
      roof.Rect(u, v, u + 0.012f, v + 0.012f, Shade(s.roof, (i % 3) ? 0.82f : 1.15f));
    }
    if (look == Look::Shop) {
      // The awning's stripes in the lower half.
      for (int i = 0; i < 8; ++i) {
        roof.Rect(i / 8.0f, 0.0f, (i + 1) / 8.0f, 0.5f,
                  i % 2 ? Color(0.95f, 0.93f, 0.88f) : Shade(s.door, 1.0f));
      }
    }
  }
  return picture.Texture(fmt::format("Facade{}", static_cast<int>(look)));
}

using LookKey = std::tuple<int, int, int, int>;
LookKey KeyOf(Look look, const Color& c) {
  return {static_cast<int>(look), static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
          static_cast<int>(c.b * 255)};
}

std::shared_ptr<engine::Material> LookMaterial(Look look, const Color& wall) {
  static std::map<LookKey, std::shared_ptr<engine::Material>> cache;
  auto& m = cache[KeyOf(look, wall)];
  if (!m) m = art::Textured("Facade", PaintLook(look, wall));
  return m;
}

// The shop awning's stripes, from the roof cell's lower half.
constexpr Cell kAwningCell{{0.5f + kInset, kInset}, {1.0f - kInset, 0.25f - kInset}};

// One side of the block: its outward normal, the viewer's right along it, its length.
struct Side {
  Vec3 normal, right;
  float length, depth;  // along it, and from the centre to it
};

Side SideOf(int axis, const Vec3& size) {
  const Vec3 up(0, 1, 0);
  Vec3 n(0.0f);
  if (std::abs(axis) == 1) n.x = static_cast<float>(axis);
  if (std::abs(axis) == 2) n.z = axis > 0 ? 1.0f : -1.0f;
  const Vec3 right = glm::cross(up, -n);
  const bool alongZ = std::abs(axis) == 1;
  return {n, right, alongZ ? size.z : size.x, (alongZ ? size.x : size.z) * 0.5f};
}

// How many storeys the wall takes over its ground floor, how high each one is (near the look's
// height, so that they fill the wall), and the bare band above them.
struct Storeys {
  int upper;
  float height, band;
};
Storeys StoreysOf(const Style& s, float wall) {
  const float band = std::max(s.parapet, 0.3f);
  const float room = std::max(0.0f, wall - s.ground - band);
  const int upper = static_cast<int>(std::lround(room / s.storey));
  if (upper == 0) return {0, s.storey, std::max(0.0f, wall - s.ground)};
  return {upper, room / static_cast<float>(upper), band};
}

// Whether a window is lit, the same for the same window of a building of the same size.
bool Lit(int side, int bay, int storey, const Vec3& size) {
  unsigned h = static_cast<unsigned>(side * 73856093) ^ static_cast<unsigned>(bay * 19349663) ^
               static_cast<unsigned>(storey * 83492791) ^
               static_cast<unsigned>(size.x * 10 + size.y * 1000 + size.z * 100000);
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h % 5 < 3;
}

// Walks the bays of every side: `visit(side index, side, centre of the bay's cell, its half
// width, half height, which cell)`.
template <typename Visit>
void ForEachBay(const Vec3& size, const Style& s, Look look, int front, Visit visit) {
  const Storeys storeys = StoreysOf(s, size.y);
  const float bottom = -size.y * 0.5f;
  int index = 0;
  for (int axis : {1, -1, 2, -2}) {
    const Side side = SideOf(axis, size);
    const int bays = std::max(1, static_cast<int>(std::lround(side.length / s.bay)));
    const float bay = side.length / static_cast<float>(bays);
    const bool isFront = axis == front;
    for (int i = 0; i < bays; ++i) {
      const float along = -side.length * 0.5f + bay * (i + 0.5f);
      const Vec3 base = side.normal * side.depth + side.right * along;
      const Cell* ground = &kWindowCell;
      if (look == Look::Shop && isFront) ground = &kShopCell;
      if (isFront && i == bays / 2) ground = &kDoorCell;
      visit(index, side, base + Vec3(0, bottom + s.ground * 0.5f, 0), bay * 0.5f, s.ground * 0.5f,
            *ground, i, 0);
      for (int f = 0; f < storeys.upper; ++f) {
        const float y = bottom + s.ground + storeys.height * (f + 0.5f);
        visit(index, side, base + Vec3(0, y, 0), bay * 0.5f, storeys.height * 0.5f, kWindowCell, i,
              f + 1);
      }
    }
    ++index;
  }
}

std::shared_ptr<engine::Mesh> BuildingMesh(const Vec3& size, Look look, int front) {
  const Style s = StyleOf(look);
  art::MeshBuilder b;
  const Vec3 up(0, 1, 0);
  const Vec3 h = size * 0.5f;
  ForEachBay(size, s, look, front,
             [&](int, const Side& side, const Vec3& c, float hw, float hh, const Cell& cell, int,
                 int) { b.Panel(c, side.right * hw, up * hh, cell.min, cell.max); });
  // The bare band above the top storey, all round.
  const Storeys storeys = StoreysOf(s, size.y);
  const float bandBottom = h.y - storeys.band;
  for (int axis : {1, -1, 2, -2}) {
    const Side side = SideOf(axis, size);
    if (storeys.band > 0.01f) {
      b.Panel(side.normal * side.depth + Vec3(0, bandBottom + storeys.band * 0.5f, 0),
              side.right * (side.length * 0.5f), up * (storeys.band * 0.5f), kWallPoint,
              kWallPoint);
    }
  }
  if (s.parapet > 0.0f) {
    // A flat roof behind a parapet: the roof, the parapet's inner faces and its top.
    const float t = 0.25f, roofY = h.y - s.parapet;
    const Vec3 in(h.x - t, 0, h.z - t);
    // A shop's awning stripes take the lower half of its roof cell.
    const float v0 = look == Look::Shop ? 0.55f : 0.0f;
    b.Quad({-in.x, roofY, -in.z}, {in.x, roofY, -in.z}, {in.x, roofY, in.z}, {-in.x, roofY, in.z},
           up, kRoofCell.At(0, v0), kRoofCell.At(1, v0), kRoofCell.At(1, 1), kRoofCell.At(0, 1));
    for (int axis : {1, -1, 2, -2}) {
      const Side side = SideOf(axis, size);
      const Vec3 inner = side.normal * (side.depth - t);
      const float halfLen = side.length * 0.5f - t;
      b.Panel(inner + Vec3(0, roofY + s.parapet * 0.5f, 0), -side.right * halfLen,
              up * (s.parapet * 0.5f), kWallPoint, kWallPoint);
      const Vec3 top = side.normal * (side.depth - t * 0.5f) + Vec3(0, h.y, 0);
      b.Quad(top - side.right * (side.length * 0.5f) + side.normal * (t * 0.5f),
             top + side.right * (side.length * 0.5f) + side.normal * (t * 0.5f),
             top + side.right * halfLen - side.normal * (t * 0.5f),
             top - side.right * halfLen - side.normal * (t * 0.5f), up, kWallPoint, kWallPoint,
             kWallPoint, kWallPoint);
    }
  } else {
    // A pitched roof with its ridge along the longer side, eaves a little out from the walls,
    // gables on the short ends; the slopes in tiles a bay wide.
    const bool ridgeAlongZ = size.z >= size.x;
    const float half = (ridgeAlongZ ? h.x : h.z) + 0.3f, run = (ridgeAlongZ ? h.z : h.x) + 0.3f;
    const float rise = std::min(3.6f, half * 0.6f);
    const Vec3 across = ridgeAlongZ ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    const Vec3 along = ridgeAlongZ ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    // The slopes pass through the walls' top edges.
    const float eave = h.y - rise * 0.3f / half;
    const int pieces = std::max(1, static_cast<int>(std::lround(2.0f * run / 3.0f)));
    const float piece = 2.0f * run / static_cast<float>(pieces);
    for (float sgn : {-1.0f, 1.0f}) {
      const Vec3 n = glm::normalize(across * (sgn * rise) + up * half);
      for (int i = 0; i < pieces; ++i) {
        const float a0 = -run + piece * i, a1 = a0 + piece;
        const Vec3 e0 = across * (sgn * half) + along * a0 + up * eave;
        const Vec3 e1 = across * (sgn * half) + along * a1 + up * eave;
        const Vec3 r0 = along * a0 + up * (eave + rise), r1 = along * a1 + up * (eave + rise);
        b.Quad(e0, e1, r1, r0, n, kRoofCell.At(0, 0), kRoofCell.At(1, 0), kRoofCell.At(1, 1),
               kRoofCell.At(0, 1));
      }
      // The gable at this end of the ridge, flush with the wall under it.
      const float wallHalf = ridgeAlongZ ? h.x : h.z, wallAt = (ridgeAlongZ ? h.z : h.x) * sgn;
      b.Triangle(along * wallAt + across * wallHalf + up * h.y,
                 along * wallAt - across * wallHalf + up * h.y, along * wallAt + up * (eave + rise),
                 along * sgn, kWallPoint, kWallPoint, kWallPoint);
    }
  }
  if (look == Look::Shop) {
    // An awning over each bay of the shop front, sloping down and out, with its valance.
    const Side side = SideOf(front, size);
    const int bays = std::max(1, static_cast<int>(std::lround(side.length / s.bay)));
    const float bay = side.length / static_cast<float>(bays);
    const float top = -h.y + s.ground - 0.2f, out = 1.3f, drop = 0.6f;
    for (int i = 0; i < bays; ++i) {
      if (i == bays / 2) continue;
      const float a0 = -side.length * 0.5f + bay * i + 0.1f, a1 = a0 + bay - 0.2f;
      const Vec3 w = side.normal * side.depth;
      const Vec3 o = side.normal * (side.depth + out);
      const Vec3 slope = glm::normalize(side.normal * drop + up * out);
      const Vec3 p0 = w + side.right * a0 + up * top, p1 = w + side.right * a1 + up * top;
      const Vec3 q0 = o + side.right * a0 + up * (top - drop),
                 q1 = o + side.right * a1 + up * (top - drop);
      b.Quad(p0, p1, q1, q0, slope, kAwningCell.At(0, 1), kAwningCell.At(1, 1),
             kAwningCell.At(1, 0), kAwningCell.At(0, 0));
      b.Quad(p0, p1, q1, q0, -slope, kAwningCell.At(0, 1), kAwningCell.At(1, 1),
             kAwningCell.At(1, 0), kAwningCell.At(0, 0));
      b.Quad(q0, q1, q1 - up * 0.3f, q0 - up * 0.3f, side.normal, kAwningCell.At(0, 1),
             kAwningCell.At(1, 1), kAwningCell.At(1, 0), kAwningCell.At(0, 0));
    }
  }
  return b.Make("Building");
}

std::string SizeKey(const Vec3& size, Look look, int front) {
  return fmt::format("{:.2f} {:.2f} {:.2f} {} {}", size.x, size.y, size.z, static_cast<int>(look),
                     front);
}

std::shared_ptr<engine::Material> LitMaterial(Look look) {
  static std::map<int, std::shared_ptr<engine::Material>> cache;
  auto& m = cache[static_cast<int>(look)];
  if (!m) {
    const Color lit = StyleOf(look).lit;
    m = art::Plain("LitWindow", lit);
    // Above one: the renderer multiplies it by the weak night light, and it still reads as lit.
    m->SetColor("_EmissionColor", Color(lit.r * 0.4f, lit.g * 0.4f, lit.b * 0.4f));
  }
  return m;
}

std::shared_ptr<engine::Mesh> LitMesh(const Vec3& size, Look look, int front) {
  const Style s = StyleOf(look);
  art::MeshBuilder b;
  const Vec3 up(0, 1, 0);
  ForEachBay(size, s, look, front,
             [&](int sideIndex, const Side& side, const Vec3& c, float hw, float hh,
                 const Cell& cell, int bay, int storey) {
               if (&cell == &kDoorCell || !Lit(sideIndex, bay, storey, size)) return;
               Vec2 g0 = s.glassMin, g1 = s.glassMax;
               if (&cell == &kShopCell && look == Look::Shop)
                 g0 = {0.07f, 0.13f}, g1 = {0.93f, 0.75f};
               const float u = (g0.x + g1.x) - 1.0f, v = (g0.y + g1.y) - 1.0f;
               const Vec3 centre = c + side.normal * 0.03f + side.right * (u * hw) + up * (v * hh);
               b.Panel(centre, side.right * (hw * (g1.x - g0.x)), up * (hh * (g1.y - g0.y)),
                       Vec2(0.5f), Vec2(0.5f));
             });
  return b.Make("LitWindows");
}

}  // namespace

void Dress(engine::GameObject& building, const Vec3& size, Look look, const Color& wall, int front,
           bool night) {
  static std::map<std::string, std::shared_ptr<engine::Mesh>> meshes;
  auto& mesh = meshes[SizeKey(size, look, front)];
  if (!mesh) mesh = BuildingMesh(size, look, front);
  auto* filter = building.GetComponent<engine::MeshFilter>();
  if (!filter) filter = building.AddComponent<engine::MeshFilter>();
  filter->sharedMesh(mesh);
  auto* renderer = building.GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = building.AddComponent<engine::MeshRenderer>();
  renderer->sharedMaterial(LookMaterial(look, wall));
  if (night) {
    static std::map<std::string, std::shared_ptr<engine::Mesh>> lit;
    auto& windows = lit[SizeKey(size, look, front)];
    if (!windows) windows = LitMesh(size, look, front);
    if (windows->triangles().empty()) return;
    engine::GameObject* go = engine::GameObject::Create("LitWindows", &building.transform());
    go->AddComponent<engine::MeshFilter>(windows);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterial(LitMaterial(look));
  }
}

}  // namespace content::buildings
