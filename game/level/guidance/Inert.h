#pragma once

#include "engine/core/Component.h"

namespace game {

// Components that level scenes may carry and that do nothing.
class Chaser : public engine::Behaviour {};
class GravityController : public engine::Behaviour {};

}  // namespace game
