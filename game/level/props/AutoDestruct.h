#pragma once

#include "engine/core/Component.h"

namespace game {

// A marker some props carry; it does nothing by itself.
class AutoDestruct : public engine::Behaviour {};

}  // namespace game
