/*
 * Switches passengers' objects on and off, keeps one shared pool of clothes, and dresses school
 * kids. Each part does its set-up in Awake or Start, and missing content leaves a kid's look
 * unchanged.
 */
#include "game/level/characters/CharacterLooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace game {

void CharacterToggleMesh::Start() {
  meshes.clear();
  // The argument true takes in inactive parts too, so a passenger that starts hidden can still be
  // shown.
  for (engine::Renderer* r : gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
    // A renderer on the passenger's own object would take its controller down with it.
    if (&r->gameObject() != &gameObject()) meshes.emplace_back(r);
  }
  collected_ = true;
}

void CharacterToggleMesh::Toggle(bool on) {
  if (!collected_) return;
  for (const auto& mesh : meshes) {
    if (mesh) mesh->gameObject().SetActive(on);
  }
  for (engine::Transform* child : transform().children()) child->gameObject().SetActive(on);
}

void CharacterRandomManager::Awake() { engine::KeepFirstInstance(this, instance); }

std::string SchoolKidCustomise::TexturePath(int k) const {
  // The separators differ between the two sets and belong to the resource names: 3 gives "boy_t-3"
  // or "girl_t_3".
  return (isBoy ? "KidTexture/boy_t-" : "KidTexture/girl_t_") + std::to_string(k);
}

void SchoolKidCustomise::Start() {
  bodyTexturesCount = 5;
  // The upper bound of Range is exclusive for integers, so the + 1 lets the fifth texture be
  // drawn.
  const std::string path = TexturePath(engine::Random::Range(1, bodyTexturesCount + 1));
  auto* body = Body ? Body->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  if (!body) {
    engine::Log::Warning("SchoolKidCustomise: '{}' has no body mesh to dress", gameObject().name());
    return;
  }
  auto texture = engine::Resources::Load<engine::Texture>(path);
  if (!texture) {
    engine::Log::Warning("SchoolKidCustomise: no texture \"{}\"; the kid keeps its look", path);
    return;
  }
  if (auto material = body->material()) material->mainTexture(texture);
}

}  // namespace game
