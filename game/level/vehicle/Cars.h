#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "game/state/PaintedCar.h"

namespace engine {
class AudioSource;
class Camera;
class Material;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class VehicleControl;

// The body of a car: its id, paint materials and the persisted paint choice, the parts hidden
// in the inside views, the camera anchors of those views, the dashboard needles, the horn and
// the indicator click. The garage repaints the showroom car through it; in a level it moves the
// main camera whenever the chase camera changes the view (OnCamPosSet). `instance` is the car
// that woke last.
class Cars : public PaintedCar {
 public:
  inline static engine::Ref<Cars> instance;
  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level, &ResetStatics};

  std::string carName;
  int carUnlockCost = 0;  // 0: the car counts as unlocked
  bool unlockedByDefualt = true;
  engine::Ref<engine::Renderer> body;
  // Paint by colour index; index 4 is the custom colour of the colour picker.
  std::vector<std::shared_ptr<engine::Material>> myMaterials;
  std::vector<std::shared_ptr<engine::Material>> myDecalMaterials;
  int myMaterialNumInOrder = 0;
  int myDecalMaterialNum = 0;
  engine::Ref<engine::Renderer> leftDoor;
  engine::Ref<engine::Renderer> rightDoor;
  int leftDoorMaterilNum = 0;
  int rightDoorMaterialNum = 0;
  engine::Ref<engine::Renderer> flag;
  std::vector<engine::Ref<engine::GameObject>> ToHide;
  engine::Ref<engine::GameObject> character;
  engine::Ref<engine::GameObject> interior;
  engine::Ref<engine::Transform> interiorPoint;   // Interior view
  engine::Ref<engine::Transform> interiorPoint2;  // Bonet view
  engine::Ref<engine::Transform> rooftopView;
  engine::Ref<engine::Transform> speedometer;
  engine::Ref<engine::Transform> tacometer;
  engine::Ref<engine::Transform> steeringWheel;
  engine::Ref<VehicleControl> myCar;
  // Raised by the chase camera after every change of view.
  engine::Event<> OnCamPosSet;
  engine::Ref<engine::Camera> MainCam;
  engine::Ref<engine::AudioSource> honk;
  engine::Ref<engine::AudioSource> blinkerAudio;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Chosen paint index (N + "Color Number"), 0 to 3.
  int currentColor() const;
  void currentColor(int value);
  // N + "unlocked" is 1, or the car costs nothing.
  bool isCarUnlocked() const;
  void isCarUnlocked(bool value);

  std::string PaintedCarName() const override { return carName; }
  int PaintMaterialCount() const override { return static_cast<int>(myMaterials.size()); }
  void MovePaintMaterials(const std::vector<int>& destination) override;

  // Paints the body, decal and doors with colour `num`; only 0 to 3 are remembered. An index
  // past the materials is refused with a warning.
  void SwitchColor(int num);
  // Moves the main camera to the anchor of the current view (levels only).
  void ChangeCamera();
  void Honk();
  void StartBlinker();
  void StopBlinker();

 private:
  void ApplyCustomColor();
  void ShowCarParts(bool show);
  void AttachCamera(engine::Transform* anchor);
  bool IsBus() const;
};

}  // namespace game
