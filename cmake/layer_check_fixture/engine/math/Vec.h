#pragma once

// Wrong: math sits below core.
#include "engine/core/Thing.h"
