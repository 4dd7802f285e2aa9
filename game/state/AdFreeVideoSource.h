#pragma once

#include "game/state/EnumNames.h"

namespace game {

// The screen that started the ad-free video.
GAME_ENUM(AdFreeVideoSource, interimscreen_adfree_video, gameoverscreen_adfree_video);

}  // namespace game
