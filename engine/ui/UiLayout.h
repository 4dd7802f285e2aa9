#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

namespace engine {

class Canvas;
class Graphic;
class Transform;

// One graphic to draw: the layer it draws in, its nearest canvas, and the screen rectangle it
// is clipped to (masks above it), if any.
struct UiDrawItem {
  Graphic* graphic;
  const Canvas* layer;
  const Canvas* canvas;
  bool clipped = false;
  Rect clip;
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
  std::vector<UiDrawItem> DrawList() const;

 private:
  void LayoutTree(Transform& t);
  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
