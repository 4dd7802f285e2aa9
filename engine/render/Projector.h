#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Projects a material onto the surfaces in front of the object, along its +Z (decals, blob
// shadows): its colour times its main texture, blended over what lies between the near and far
// clip planes inside the projector's view, an orthographic box `orthographicSize` metres high
// (half) or a perspective of `fieldOfView` degrees, `aspectRatio` wide over high.
class Projector : public Behaviour {
 public:
  const std::shared_ptr<Material>& material() const { return material_; }
  void material(std::shared_ptr<Material> m) { material_ = std::move(m); }

  float nearClipPlane() const { return near_; }
  void nearClipPlane(float v) { near_ = v; }
  float farClipPlane() const { return far_; }
  void farClipPlane(float v) { far_ = v; }
  // Vertical, degrees; used when not orthographic.
  float fieldOfView() const { return fieldOfView_; }
  void fieldOfView(float degrees) { fieldOfView_ = degrees; }
  float aspectRatio() const { return aspect_; }
  void aspectRatio(float v) { aspect_ = v; }
  bool orthographic() const { return orthographic_; }
  void orthographic(bool v) { orthographic_ = v; }
  // Half the height of the orthographic box, in metres.
  float orthographicSize() const { return orthoSize_; }
  void orthographicSize(float v) { orthoSize_ = v; }

 private:
  std::shared_ptr<Material> material_;
  float near_ = 0.1f;
  float far_ = 100.0f;
  float fieldOfView_ = 30.0f;
  float aspect_ = 1.0f;
  bool orthographic_ = false;
  float orthoSize_ = 10.0f;
};

}  // namespace engine
