#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

namespace engine {

class Canvas;
class Graphic;
class ParticleSystem;
class Transform;

// One graphic to draw: the layer it draws in, its nearest canvas, the corners of its rectangle
// on the screen (lower left, upper left, upper right, lower right) and the screen rectangle it
// is clipped to (masks above it), if any. In a list with particles, an item may instead be a
// particle system under the canvas (graphic none, corners unset).
struct UiDrawItem {
  Graphic* graphic;
  const Canvas* layer;
  const Canvas* canvas;
  bool clipped = false;
  Rect clip;
  std::array<Vec2, 4> corners{};
  const ParticleSystem* particles = nullptr;

  // Whether a screen point falls inside the corners, edges included; never for a rectangle
  // squeezed to a line or a point.
  bool Contains(Vec2 screenPoint) const;
};

// The UI pass of the frame: keeps every canvas's rectangles in step with the screen (layout
// groups included) at the start of the frame, before the pointer is routed, and again after
// LateUpdate, before drawing; and gives the draw order.
class UiLayout final : public WorldModule {
 public:
  int Order() const override { return -60; }
  void OnFrameBegin() override { Layout(); }
  void OnLateFrame() override { Layout(); }

  void Register(Canvas* canvas);
  // Live canvases in creation order, active or not.
  std::vector<Canvas*> Canvases() const;
  void Layout();
  // Every graphic to draw, bottom first: layers by sorting order (ties by creation), each in
  // hierarchy order. Inactive objects, disabled graphics and disabled canvases are left out.
  // Reads the UI as it is now. With `particles`, the particle systems under the canvases whose
  // renderer is on come in the same order, after the graphics of their own object.
  std::vector<UiDrawItem> DrawList(bool particles = false) const;
  // The same list, kept from one call to the next so that every finger of a frame reads one
  // list; a layout pass, a rectangle or canvas scale setting (RectTransform::Invalidate) and
  // Changed() make it stale. Only the routing reads it, right after the layout pass.
  const std::vector<UiDrawItem>& CachedDrawList();
  // Anything else may have changed since (a UI handler ran, or the objects the list points at
  // may go): the kept list is dropped.
  void Changed();

 private:
  void LayoutTree(Transform& t);
  // Rectangles are brought in line with their Transforms first unless `inLine`.
  void Build(std::vector<UiDrawItem>& out, bool inLine, bool particles = false) const;

  std::vector<Ref<Canvas>> canvases_;
  std::vector<UiDrawItem> cached_;
  bool cacheValid_ = false;
  uint64_t cacheGeneration_ = 0;
  // Every rectangle is in line with its Transform since the last layout pass, as long as the
  // rectangles' generation is still the one the pass ended on.
  bool inLine_ = false;
  uint64_t layoutGeneration_ = 0;
};

}  // namespace engine
