#pragma once

#include "engine/math/Math.h"

namespace game {

// The camera framing of one body type, read by the chase camera and the garage camera.
// Content registers one per VehicleTypes value under kFolder followed by the value's name.
class CarTypeData {
 public:
  static constexpr const char* kFolder = "CarTypeData/";

  // Chase view: look-at offset added to the camera's height, height above the car's pivot,
  // distance behind it.
  float _pitchAngle = -0.5f;
  float _height = 1.3f;
  // Yaw offset, degrees, of a level that opens without the passengers walking in.
  float _yawAngle_side_initial = 160.0f;
  float _inGameFOV = 45.0f;
  float _distance = 6.0f;
  // Character view, from the side of the door the passengers use.
  float _charactercampitchAngle = -1.3f;
  float _charactercamheight = 1.5f;
  float _characteryawangle = 110.0f;
  float _characterdistance = 6.0f;
  // Garage only: where the garage camera eases to, and its field of view.
  engine::Vec3 _camTargetPositon{-0.43f, -2.06f, -11.95f};
  float _garageFOV = 45.0f;

  // Back to the defaults, all but _distance, _characteryawangle and _characterdistance.
  void Init() {
    _pitchAngle = -0.5f;
    _height = 1.3f;
    _yawAngle_side_initial = 160.0f;
    _inGameFOV = 45.0f;
    _charactercampitchAngle = -1.3f;
    _charactercamheight = 1.5f;
    _camTargetPositon = {-0.43f, -2.06f, -11.95f};
    _garageFOV = 45.0f;
  }
};

}  // namespace game
