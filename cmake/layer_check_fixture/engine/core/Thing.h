#pragma once

#include <vector>

#include "Local.h"
#include "engine/math/Vec.h"
