/*
 * Two walks over the canvas trees. The layout pass goes down from the root canvases, bringing
 * rectangles in line with their Transforms and arranging grids; the draw-list walk carries the
 * world transform, layer, nearest canvas and clip down the tree and gathers items per layer, which
 * are then sorted and joined. A kept copy of the list is reused until a flag or the rectangles'
 * generation says it is stale. That generation also tells the walk whether it can skip syncing
 * after a layout pass.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <map>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Object space to world space: world = m * local + t.
struct Affine {
  glm::mat3 m{1.0f};
  Vec3 t{0.0f};
};

// Scaling the columns of the rotation applies scale before rotation, then the parent's transform
// on top.
Affine Compose(const Affine& parent, const Transform& t) {
  glm::mat3 local = glm::mat3_cast(t.localRotation());
  const Vec3 s = t.localScale();
  local[0] *= s.x;
  local[1] *= s.y;
  local[2] *= s.z;
  return {parent.m * local, parent.m * t.localPosition() + parent.t};
}

Affine WorldOf(const Transform* t) {
  if (!t) return {};
  const Mat4 m = t->localToWorldMatrix();
  return {glm::mat3(m), Vec3(m[3])};
}

// Corners 1 and 3 must stay the neighbours of corner 0, because UiDrawItem::Contains takes its two
// edges from them.
std::array<Vec2, 4> ScreenCorners(const RectTransform& rt, const Affine& w) {
  const Rect r = rt.rect();
  const Vec3 local[4] = {
      {r.x, r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.y, 0}};
  std::array<Vec2, 4> c;
  for (int i = 0; i < 4; ++i) c[i] = Vec2(w.m * local[i] + w.t);
  return c;
}

// The upright box around the corners, so a mask turned by 45 degrees with sides of 100 clips to a
// box about 141 wide and high.
Rect Bounds(const std::array<Vec2, 4>& c) {
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that don't meet give a size of zero, not a negative one: spans 0 to 10 and 20 to 30
  // give x0 = 20, x1 = 10 and width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Layer {
  const Canvas* canvas;
  std::vector<UiDrawItem> items;
};

// The UI parts of one object, found in one walk over its components (first of each kind, as
// GetComponent finds them; every enabled graphic).
struct Parts {
  const Canvas* canvas = nullptr;
  const RectMask2D* mask = nullptr;
  const RectTransform* rect = nullptr;
  std::vector<Graphic*> graphics;
  std::vector<const ParticleSystem*> particles;
};

void FindParts(const GameObject& go, Parts& parts) {
  parts.canvas = nullptr;
  parts.mask = nullptr;
  parts.rect = nullptr;
  parts.graphics.clear();
  parts.particles.clear();
  for (const auto& owned : go.components()) {
    Component* c = owned.get();
    if (c->destroyPending()) continue;
    const Component& component = *c;
    const std::type_info& type = typeid(component);
    // These kinds are matched by exact type, which a derived class would not pass; graphics are
    // meant to be derived from, so they take the dynamic_cast at the end.
    if (type == typeid(RectTransform)) {
      if (!parts.rect) parts.rect = static_cast<const RectTransform*>(c);
    } else if (type == typeid(Canvas)) {
      if (!parts.canvas) parts.canvas = static_cast<const Canvas*>(c);
    } else if (type == typeid(RectMask2D)) {
      if (!parts.mask) parts.mask = static_cast<const RectMask2D*>(c);
    } else if (type == typeid(ParticleSystem)) {
      parts.particles.push_back(static_cast<const ParticleSystem*>(c));
    } else if (auto* g = dynamic_cast<Graphic*>(c)) {
      parts.graphics.push_back(g);
    }
  }
}

struct Walk {
  bool inLine;
  bool withParticles;
  std::map<const Canvas*, Layer>& layers;
  // Shared by every object of the walk: read before the walk goes down to the children.
  Parts parts;

  // The canvas and clip arguments are by value, so what an object changes reaches its own subtree
  // but not its siblings. Checking activeSelf is enough, since Build starts only at roots active
  // in the hierarchy and an inactive parent ends the walk.
  void Collect(Transform& t, const Affine& parentToWorld, const Canvas* layer,
               const Canvas* nearest, bool clipped, Rect clip) {
    GameObject& go = t.gameObject();
    if (!go.activeSelf() || go.destroyPending()) return;
    FindParts(go, parts);
    if (const Canvas* c = parts.canvas) {
      if (!c->enabled()) return;
      nearest = c;
      // A nested canvas that doesn't sort by itself becomes the nearest canvas but leaves its
      // items in the layer above.
      if (c->sortingLayer() == c) layer = c;
    }
    // Parents were brought in line before their children, as RectTransform::Sync does.
    if (parts.rect && !inLine) parts.rect->SyncSelf();
    // Must follow the sync, which may rewrite the local position read here.
    const Affine world = Compose(parentToWorld, t);
    bool hasGraphics = false;
    for (const Graphic* g : parts.graphics) hasGraphics = hasGraphics || g->enabled();
    const bool masks = parts.mask && parts.mask->enabled();
    if (hasGraphics || (masks && parts.rect)) {
      // A graphic has a rectangle from its Awake on; one still waiting for it gets it here.
      const RectTransform& rt = parts.rect ? *parts.rect : EnsureRect(go);
      const std::array<Vec2, 4> corners = ScreenCorners(rt, world);
      if (masks && parts.rect) {
        const Rect r = Bounds(corners);
        // Narrowed before the items are added, so a mask also clips the graphics on its own
        // object.
        clip = clipped ? Intersect(clip, r) : r;
        clipped = true;
      }
      Layer& l = layers.try_emplace(layer, Layer{layer, {}}).first->second;
      for (Graphic* g : parts.graphics) {
        if (g->enabled()) l.items.push_back({g, layer, nearest, clipped, clip, corners});
      }
    }
    if (withParticles) {
      for (const ParticleSystem* p : parts.particles) {
        if (!p->renderer.enabled || p->particles().empty()) continue;
        Layer& l = layers.try_emplace(layer, Layer{layer, {}}).first->second;
        l.items.push_back({nullptr, layer, nearest, clipped, clip, {}, p});
      }
    }
    for (Transform* child : t.children()) Collect(*child, world, layer, nearest, clipped, clip);
  }
};
}  // namespace

bool UiDrawItem::Contains(Vec2 p) const {
  // Solves p = c0 + s * (c3 - c0) + t * (c1 - c0) in the screen plane, as
  // RectTransform::NormalizedPoint does, for any scale and rotation about z.
  const Vec2 o = corners[0], ex = corners[3] - o, ey = corners[1] - o, d = p - o;
  // With corners (0, 0), (0, 50), (100, 50), (100, 0) and p = (25, 10), det = 5000, s = 1250 /
  // 5000 = 0.25 and u = 1000 / 5000 = 0.2, so the point is inside.
  const float det = ex.x * ey.y - ex.y * ey.x;
  if (std::fabs(det) < 1e-6f) return false;
  const float s = (d.x * ey.y - d.y * ey.x) / det, u = (ex.x * d.y - ex.y * d.x) / det;
  return s >= 0.0f && s <= 1.0f && u >= 0.0f && u <= 1.0f;
}

void UiLayout::Register(Canvas* canvas) {
  // Drops canvases that are gone; a canvas already listed keeps its place.
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) {
    canvases_.emplace_back(canvas);
  }
}

std::vector<Canvas*> UiLayout::Canvases() const {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& c : canvases_) {
    if (c && !c->destroyPending() && !c->gameObject().destroyPending()) out.push_back(c.get());
  }
  return out;
}

void UiLayout::Layout() {
  RectTransform::Invalidate();
  for (Canvas* c : Canvases()) {
    if (c->isRootCanvas() && c->gameObject().activeInHierarchy()) LayoutTree(c->transform());
  }
  cacheValid_ = false;
  inLine_ = true;
  // Read last, because rectangle changes made while arranging grids advance the generation; an
  // earlier value would look stale at once.
  layoutGeneration_ = RectTransform::generation();
}

void UiLayout::Changed() {
  cacheValid_ = false;
  inLine_ = false;
  // The items hold plain pointers, so none may outlive this call; a reference got from
  // CachedDrawList now sees an empty list.
  cached_.clear();
}

void UiLayout::LayoutTree(Transform& t) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  if (const RectTransform* rt = go.GetComponent<RectTransform>()) rt->SyncSelf();
  // The grid runs after its own rectangle is synced and before the children are visited, so they
  // sync to where it put them.
  if (GridLayoutGroup* grid = go.GetComponent<GridLayoutGroup>(); grid && grid->enabled()) {
    grid->Arrange();
  }
  for (Transform* child : t.children()) LayoutTree(*child);
}

std::vector<UiDrawItem> UiLayout::DrawList(bool particles) const {
  std::vector<UiDrawItem> out;
  Build(out, false, particles);
  return out;
}

const std::vector<UiDrawItem>& UiLayout::CachedDrawList() {
  if (cacheValid_ && cacheGeneration_ == RectTransform::generation()) return cached_;
  // Syncing is skipped only if no Changed() call and no new generation came since the layout pass.
  Build(cached_, inLine_ && layoutGeneration_ == RectTransform::generation());
  cacheValid_ = true;
  cacheGeneration_ = RectTransform::generation();
  return cached_;
}

void UiLayout::Build(std::vector<UiDrawItem>& out, bool inLine, bool particles) const {
  std::map<const Canvas*, Layer> layers;
  Walk walk{inLine, particles, layers, {}};
  for (Canvas* c : Canvases()) {
    if (c->isRootCanvas() && c->gameObject().activeInHierarchy()) {
      walk.Collect(c->transform(), WorldOf(c->transform().parent()), c, c, false, Rect{});
    }
  }
  std::vector<Layer*> order;
  // The map is ordered by canvas address, which says nothing about drawing, hence the sort. The
  // pointers stay good because no layer is added after this.
  for (auto& [canvas, layer] : layers) order.push_back(&layer);
  std::sort(order.begin(), order.end(), [](const Layer* a, const Layer* b) {
    if (a->canvas->sortingOrder() != b->canvas->sortingOrder()) {
      return a->canvas->sortingOrder() < b->canvas->sortingOrder();
    }
    // Orders 0, 0 and 5 with creation indices 3, 1 and 2 draw as 1, 3, 2.
    return a->canvas->creationIndex() < b->canvas->creationIndex();
  });
  out.clear();
  for (const Layer* l : order) out.insert(out.end(), l->items.begin(), l->items.end());
}

}  // namespace engine
