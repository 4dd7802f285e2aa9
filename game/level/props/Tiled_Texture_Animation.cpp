/*
 * Scales the texture to one cell of the sheet and moves its offset from cell to cell. Start fixes
 * the cell size and frame count that Update relies on; the clock only says when to advance, while
 * frame_ says which cell to show.
 */
#include "game/level/props/Tiled_Texture_Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

void Tiled_Texture_Animation::Start() {
  auto* renderer = gameObject().GetComponent<engine::Renderer>();
  if (!renderer) {
    engine::Log::Warning("Tiled_Texture_Animation '{}': no renderer; switched off",
                         gameObject().name());
    enabled(false);
    return;
  }
  // Both counts are divisors here and in Update, so neither may stay below 1.
  if (_uvTieX < 1 || _uvTieY < 1) {
    engine::Log::Warning("Tiled_Texture_Animation '{}': a sheet of {} x {} cells; using 1 x 1",
                         gameObject().name(), _uvTieX, _uvTieY);
    _uvTieX = _uvTieX < 1 ? 1 : _uvTieX;
    _uvTieY = _uvTieY < 1 ? 1 : _uvTieY;
  }
  material_ = renderer->material();
  cell_ = engine::Vec2(1.0f / static_cast<float>(_uvTieX), 1.0f / static_cast<float>(_uvTieY));
  material_->mainTextureScale(cell_);
  material_->mainTextureOffset(engine::Vec2(0.0f, 1.0f - cell_.y));
  frameCount_ = _uvTieX * _uvTieY;
  if (mLoopStartFrame >= frameCount_ || mLoopStartFrame < 0) {
    engine::Log::Warning("mLoopStartFrame error!!");
    mLoopStartFrame = 0;
  }
}

void Tiled_Texture_Animation::Update() {
  if (!material_) return;
  if (waited_ < mWaitBeforeStart) {
    waited_ += engine::Time::deltaTime();
    return;
  }
  const int tick =
      static_cast<int>(std::floor(engine::Time::timeSinceLevelLoad() * _fps)) % frameCount_;
  // A slow frame delays the next cell but skips none, since frame_ moves by one per change of
  // tick.
  if (tick == lastTick_) return;
  lastTick_ = tick;
  const int column = frame_ % _uvTieX;
  // Rows run from the top. On a 4 x 2 sheet frame 0 gives row 1 and offset 0.5, the upper row;
  // frame 5 gives column 1, row 0 and offset 1, which a repeating texture shows as the lower row.
  const int row = (frame_ / _uvTieX + 1) % _uvTieY;
  material_->mainTextureOffset(
      engine::Vec2(cell_.x * static_cast<float>(column), 1.0f - cell_.y * static_cast<float>(row)));
  if (++frame_ == frameCount_) frame_ = mLoopStartFrame;
}

}  // namespace game
