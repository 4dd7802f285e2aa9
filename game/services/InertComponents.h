#pragma once

#include "engine/core/Component.h"

namespace game {

// Components the service objects carry without fields or behaviour.
class VornPNSIOS : public engine::Behaviour {};
class VornQuibbcaching : public engine::Behaviour {};
class VornDynamic : public engine::Behaviour {};
class VornEventHandler : public engine::Behaviour {};

}  // namespace game
