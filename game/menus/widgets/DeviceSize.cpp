/*
 * Classifies the screen's shape once on waking and measures its physical size on request. The
 * results are static, so readers need no instance: Awake sets the aspect class, and isPhone
 * refreshes the inch values as a side effect.
 */
#include "game/menus/widgets/DeviceSize.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"

namespace game {

namespace {

struct AspectClass {
  DeviceSize::ScreenAspect aspect;
  int w, h;
};

// The order matters, because Awake keeps the last match: a 1920 by 1080 view matches 16:9 first
// and ends as ASPECT_427_240.
constexpr AspectClass kClasses[] = {
    {DeviceSize::ScreenAspect::ASPECT_3_2, 3, 2},
    {DeviceSize::ScreenAspect::ASPECT_4_3, 4, 3},
    {DeviceSize::ScreenAspect::ASPECT_5_3, 5, 3},
    {DeviceSize::ScreenAspect::ASPECT_16_9, 16, 9},
    {DeviceSize::ScreenAspect::ASPECT_16_10, 16, 10},
    {DeviceSize::ScreenAspect::ASPECT_80_47, 80, 47},
    {DeviceSize::ScreenAspect::ASPECT_128_69, 128, 69},
    {DeviceSize::ScreenAspect::ASPECT_128_75, 128, 75},
    {DeviceSize::ScreenAspect::ASPECT_427_240, 427, 240},
};

// With no camera and no usable screen height the result is 0, which matches no class in the table.
float ViewAspect() {
  if (const engine::Camera* camera = engine::Camera::main()) return camera->aspect();
  const int h = engine::Screen::height();
  return h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
}

}  // namespace

void DeviceSize::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
  // Classes overlap (427:240 is within 2% of 16:9): the last one that matches wins.
  for (const AspectClass& c : kClasses) {
    if (isAspectRatio(c.w, c.h)) m_curAspectRatio = c.aspect;
  }
}

bool DeviceSize::isAspectRatio(int W, int H) {
  if (H <= 0) {
    engine::Log::Warning("DeviceSize.isAspectRatio: height {} is not positive", H);
    return false;
  }
  const float h = static_cast<float>(H);
  // Dividing by h turns the test into a difference of ratios. For 16:9 and a view of 1.75, 16 -
  // 15.75 is 0.25, and 0.25 / 9 is about 0.028, so it does not match.
  return std::fabs(static_cast<float>(W) - ViewAspect() * h) / h <= 0.02f;
}

bool DeviceSize::isPhone() {
  const engine::DisplayMetrics& d = engine::Device::Display();
  // Written as a negated comparison so that NaN is refused too, along with zero and negative
  // densities.
  if (!(d.xdpi > 0.0f) || !(d.ydpi > 0.0f)) {
    engine::Log::Warning(
        "DeviceSize.isPhone: display density {} x {} dpi is unusable; taken as "
        "not a phone",
        d.xdpi, d.ydpi);
    return false;
  }
  // Pixels over dots per inch give inches for each axis, and the diagonal decides: 1080 by 2400 at
  // 420 dpi is about 2.57 by 5.71, or 6.27 across, a phone; at 400 dpi it is 6.58 and not one.
  screenWidth = static_cast<float>(d.widthPixels) / d.xdpi;
  screenHeight = static_cast<float>(d.heightPixels) / d.ydpi;
  devSize = std::sqrt(screenWidth * screenWidth + screenHeight * screenHeight);
  return devSize <= 6.5f;
}

void DeviceSize::ResetStatics() {
  screenWidth = screenHeight = devSize = 0.0f;
  m_curAspectRatio = ScreenAspect::ASPECT_3_2;
}

}  // namespace game
