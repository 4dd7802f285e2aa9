#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to the object's rectangle: drawn pixels and pointer hits
// outside it are cut away (a scroll view's viewport carries one).
class RectMask2D final : public Behaviour {};

}  // namespace engine
