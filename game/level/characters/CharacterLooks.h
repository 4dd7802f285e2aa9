#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace engine {
class Material;
class Renderer;
class Sprite;
}  // namespace engine

// How the characters look: shown or hidden, the intro character's faces, the pool of random
// clothes and the school kids' random textures.
namespace game {

// Shows or hides one passenger: every drawn part below it and every direct child of its object.
// Our people are built of plain meshes (there are no skeletons), so every renderer below counts.
class CharacterToggleMesh : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Renderer>> meshes;

  // Collects the meshes.
  void Start() override;
  // Nothing before the meshes are collected.
  void Toggle(bool on);

 private:
  bool collected_ = false;
};

// The intro character's faces, handed to the level's CharacterManager.
class CharacterSpriteSettings : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> _characterSprites;
};

// The clothes the random looks pick from. Long-lived: the first instance stays across scene
// loads, a later one destroys its own object.
class CharacterRandomManager : public engine::Behaviour {
 public:
  inline static engine::Ref<CharacterRandomManager> instance;
  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

  std::vector<std::shared_ptr<engine::Material>> maleCharMaterials;
  std::vector<std::shared_ptr<engine::Material>> femaleCharMaterials;

  void Awake() override;
};

// A school kid's random look: one of five body textures, a boy's or a girl's.
class SchoolKidCustomise : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Body;
  int bodyTexturesCount = 5;
  bool isBoy = true;

  void Start() override;
  void ShowRandomBag() {}
  // The resource path of body texture `k` (1 to 5).
  std::string TexturePath(int k) const;
};

}  // namespace game
