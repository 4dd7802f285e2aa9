#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Rect ScreenBounds(const RectTransform& rt) {
  const auto c = rt.GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec3& p : c) {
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
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Layer {
  const Canvas* canvas;
  std::vector<UiDrawItem> items;
};

void Collect(Transform& t, const Canvas* layer, const Canvas* nearest, bool clipped, Rect clip,
             std::map<const Canvas*, Layer>& layers) {
  GameObject& go = t.gameObject();
  if (!go.activeSelf() || go.destroyPending()) return;
  if (const Canvas* c = go.GetComponent<Canvas>()) {
    if (!c->enabled()) return;
    nearest = c;
    if (c->sortingLayer() == c) layer = c;
  }
  if (const RectMask2D* m = go.GetComponent<RectMask2D>(); m && m->enabled()) {
    if (const RectTransform* rt = go.GetComponent<RectTransform>()) {
      const Rect r = ScreenBounds(*rt);
      clip = clipped ? Intersect(clip, r) : r;
      clipped = true;
    }
  }
  Layer& l = layers.try_emplace(layer, Layer{layer, {}}).first->second;
  for (Graphic* g : go.GetComponents<Graphic>()) {
    if (g->enabled()) l.items.push_back({g, layer, nearest, clipped, clip});
  }
  for (Transform* child : t.children()) Collect(*child, layer, nearest, clipped, clip, layers);
}
}  // namespace

void UiLayout::Register(Canvas* canvas) {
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
}

void UiLayout::LayoutTree(Transform& t) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  if (const RectTransform* rt = go.GetComponent<RectTransform>()) rt->SyncSelf();
  if (GridLayoutGroup* grid = go.GetComponent<GridLayoutGroup>(); grid && grid->enabled()) {
    grid->Arrange();
  }
  for (Transform* child : t.children()) LayoutTree(*child);
}

std::vector<UiDrawItem> UiLayout::DrawList() const {
  std::map<const Canvas*, Layer> layers;
  for (Canvas* c : Canvases()) {
    if (c->isRootCanvas() && c->gameObject().activeInHierarchy()) {
      Collect(c->transform(), c, c, false, Rect{}, layers);
    }
  }
  std::vector<Layer*> order;
  for (auto& [canvas, layer] : layers) order.push_back(&layer);
  std::sort(order.begin(), order.end(), [](const Layer* a, const Layer* b) {
    if (a->canvas->sortingOrder() != b->canvas->sortingOrder()) {
      return a->canvas->sortingOrder() < b->canvas->sortingOrder();
    }
    return a->canvas->creationIndex() < b->canvas->creationIndex();
  });
  std::vector<UiDrawItem> out;
  for (const Layer* l : order) out.insert(out.end(), l->items.begin(), l->items.end());
  return out;
}

}  // namespace engine
