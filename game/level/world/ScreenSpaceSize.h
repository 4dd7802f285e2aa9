#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace game {

// Screen rectangles in pixels, y measured down from the top.
using ScreenRect = engine::Rect;

// A development aid: how large an object shows on the screen, from its renderers' bounds or
// from its meshes' bounds, and a box between the two.
class ScreenSpaceSize : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::Camera> cam;
  float RendererOrMeshBounds = 0.0f;

  static ScreenRect GetScreenSpaceRectFromRendererBounds(engine::GameObject* go,
                                                         engine::Camera* cam);
  static ScreenRect GetScreenSpaceRectFromMeshBounds(engine::GameObject* go, engine::Camera* cam);
  static float GetScreenSpaceHeight(engine::GameObject* g, engine::Camera* cam);

  // The overlay's box: the renderer rectangle moved towards the mesh rectangle by
  // clamp01(RendererOrMeshBounds).
  ScreenRect OverlayBox() const;
};

}  // namespace game
