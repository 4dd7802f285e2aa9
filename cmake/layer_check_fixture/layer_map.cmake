# A two-layer tree for the include check's own test.
set(layer_folders "engine/math;engine/core")
set("layer_allowed_engine/math" "engine/math")
set("layer_allowed_engine/core" "engine/core;engine/math")
