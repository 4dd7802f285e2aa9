/*
 * Measures an object on the screen in two steps: join the bounds of its parts into one world box,
 * then project that box's corners through the camera. The renderer and mesh variants differ only
 * in where the bounds come from and share ProjectBox. OverlayBox runs both and blends the results.
 */
#include "game/level/world/ScreenSpaceSize.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

// The smallest rectangle holding the eight corners of `b` as the camera sees them.
ScreenRect ProjectBox(const engine::Bounds& b, engine::Camera& cam) {
  const engine::Vec3 c = b.center, e = b.extents;
  const float screenHeight = static_cast<float>(engine::Screen::height());
  std::optional<ScreenRect> rect;
  for (int i = 0; i < 8; ++i) {
    // The bits of `i` pick the sign on each axis, so 0 to 7 cover all corners: 5 is +x, -y, +z.
    const engine::Vec3 corner(c.x + ((i & 1) ? e.x : -e.x), c.y + ((i & 2) ? e.y : -e.y),
                              c.z + ((i & 4) ? e.z : -e.z));
    engine::Vec3 p = cam.WorldToScreenPoint(corner);
    // Screen points count y from the bottom, the rectangle from the top: on a screen 1080 high,
    // 1000 becomes 80.
    p.y = screenHeight - p.y;
    if (!rect) {
      // The first corner opens a 1 x 1 rectangle that later corners can only widen, so neither
      // side ends up below one pixel.
      rect = ScreenRect{p.x, p.y, 1.0f, 1.0f};
      continue;
    }
    const float x0 = std::min(rect->x, p.x), y0 = std::min(rect->y, p.y);
    const float x1 = std::max(rect->xMax(), p.x), y1 = std::max(rect->yMax(), p.y);
    *rect = ScreenRect{x0, y0, x1 - x0, y1 - y0};
  }
  return *rect;
}

}  // namespace

ScreenRect ScreenSpaceSize::GetScreenSpaceRectFromRendererBounds(engine::GameObject* go,
                                                                 engine::Camera* cam) {
  if (!go || !cam) return {};
  // Starts unset, not as an empty box, which would pull the world origin into the result.
  std::optional<engine::Bounds> joined;
  for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>()) {
    if (!joined) {
      joined = r->bounds();
    } else {
      joined->Encapsulate(r->bounds());
    }
  }
  if (!joined) return {};
  return ProjectBox(*joined, *cam);
}

ScreenRect ScreenSpaceSize::GetScreenSpaceRectFromMeshBounds(engine::GameObject* go,
                                                             engine::Camera* cam) {
  if (!go || !cam) return {};
  const engine::Transform& t = go->transform();
  std::optional<engine::Bounds> joined;
  for (engine::MeshFilter* f : go->GetComponentsInChildren<engine::MeshFilter>()) {
    // A filter without a mesh has no bounds to add; if none has one, the default rectangle is
    // returned.
    if (!f->sharedMesh()) continue;
    const engine::Bounds local = f->sharedMesh()->bounds();
    engine::Bounds b;
    b.center = t.TransformPoint(local.center);
    b.extents = local.extents * t.localScale();
    if (!joined) {
      joined = b;
    } else {
      joined->Encapsulate(b);
    }
  }
  if (!joined) return {};
  return ProjectBox(*joined, *cam);
}

float ScreenSpaceSize::GetScreenSpaceHeight(engine::GameObject* g, engine::Camera* cam) {
  return GetScreenSpaceRectFromMeshBounds(g, cam).height;
}

ScreenRect ScreenSpaceSize::OverlayBox() const {
  const ScreenRect a = GetScreenSpaceRectFromRendererBounds(target.get(), cam.get());
  const ScreenRect b = GetScreenSpaceRectFromMeshBounds(target.get(), cam.get());
  // Lerp clamps the blend to [0, 1].
  using engine::Mathf::Lerp;
  const float t = RendererOrMeshBounds;
  // Blends the edges and derives the size from them. At 0.5, left edges 100 and 140 give 120,
  // right edges 300 and 380 give 340, so the width is 220.
  const float x0 = Lerp(a.x, b.x, t), y0 = Lerp(a.y, b.y, t);
  const float x1 = Lerp(a.xMax(), b.xMax(), t), y1 = Lerp(a.yMax(), b.yMax(), t);
  return ScreenRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace game
