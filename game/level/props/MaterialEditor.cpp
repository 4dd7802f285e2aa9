/*
 * Hands the material to the projector once, at start; a material assigned to this component later
 * does not reach the projector.
 */
#include "game/level/props/MaterialEditor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"

namespace game {

void MaterialEditor::Start() {
  if (!myProjector) {
    engine::Log::Warning("MaterialEditor '{}': no projector to give the material to",
                         gameObject().name());
    return;
  }
  myProjector->material(material);
}

}  // namespace game
