#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "game/level/characters/PapaHaskelData.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class CustomPlayerController;

// The companion who walks to the player's car when the level opens, rides along and gets out
// once the level is won. It sits on the companion's animated object, whose parent (the
// placement root) is what it moves: beside the car at the start, under the car once he is in.
// His clips call ToggleMesh, LoadHUD, PlayGameEndCam and CallGameOver as animation events; the
// level controller sets the bool "GetOut" on `haskelCharacter` when the level is won.
class PapaHaskelManager : public engine::Behaviour {
 public:
  // The seat under the car when the data asset is missing.
  static constexpr engine::Vec3 kDefaultSeat{2.0f, -0.7f, 3.3f};
  // The start on the car's left, facing back along it.
  static constexpr engine::Vec3 kLeftStart{-3.3f, -0.7f, -0.38f};
  // How much higher the kerb is than the road at the start and at the end.
  static constexpr float kStartPavement = 0.26f;
  static constexpr float kEndPavement = 0.31f;
  // The seat on the car's left lies this much further back than the mirrored right seat.
  static constexpr float kLeftSeatBack = 5.9f;
  static constexpr float kEnableDelay = 0.2f;
  static constexpr float kArrowDelay = 1.0f;

  engine::Ref<engine::Animator> haskelCharacter;
  // The object holding his visible meshes.
  engine::Ref<engine::GameObject> characterMesh;
  engine::Vec3 parentPosition{kDefaultSeat};
  engine::Vec3 parentPositionEntry{0.0f};
  engine::Ref<CustomPlayerController> car;
  std::shared_ptr<PapaHaskelData> _haskelData;
  // The current car's record; all zero and without a name when the asset has none.
  CarHaskelData td;

  void Awake() override;
  void Start() override;

  // Animation events.
  // Shows or hides him; the on-screen controls show and the driving clock starts.
  void ToggleMesh();
  // He is in: seated under the car, the player's view back, the compass a second later.
  void LoadHUD();
  void ShowArrow();
  // The framing of his get-out: the last spot and the controls hidden, the side view.
  void PlayGameEndCam();
  // The results screen.
  void CallGameOver();

 private:
  engine::Routine EnableHaskel();
  engine::Transform* PlacementRoot();
};

}  // namespace game
