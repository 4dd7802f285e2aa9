#pragma once

#include "engine/core/Component.h"
#include "engine/core/RunState.h"

namespace game {

// Sorts the screen into one of the aspect classes the layouts know and tells phones from
// tablets by the display's physical size. Kept for the whole run; the facts are static.
class DeviceSize : public engine::Behaviour {
 public:
  enum class ScreenAspect {
    ASPECT_3_2 = 0,
    ASPECT_4_3 = 1,
    ASPECT_5_3 = 2,
    ASPECT_16_9 = 3,
    ASPECT_16_10 = 4,
    ASPECT_80_47 = 5,
    ASPECT_128_69 = 6,
    ASPECT_128_75 = 7,
    ASPECT_427_240 = 8,
  };

  // Inches, from the last isPhone().
  inline static float screenWidth = 0.0f;
  inline static float screenHeight = 0.0f;
  inline static float devSize = 0.0f;
  // The last class that matched the main camera's shape when the keeper woke.
  inline static ScreenAspect m_curAspectRatio = ScreenAspect::ASPECT_3_2;

  void Awake() override;

  // Whether the main camera (the screen without one) is W:H, within 2% of the height.
  static bool isAspectRatio(int W, int H);
  // A display of 6.5 inches across or less.
  static bool isPhone();

  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
