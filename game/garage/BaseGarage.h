#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "game/state/DynamicCarProperties.h"
#include "game/state/GameEnums.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class BarPanel;
class Cars;
class CarTypeData;
class MouseOrbitImproved;

// The garage scene "Garage": one car of a category at a time on the turntable, arrows through
// the category that wrap into the next one, a coin unlock, DRIVE (the shown car becomes the
// current car and the player goes where the origin flags say) and Back. It also holds the
// colour and fuel handlers of the details panel and eases the camera to the shown body type.
class BaseGarage : public engine::Behaviour {
 public:
  inline static engine::Ref<BaseGarage> _inst;
  inline static VehicleTypes curVehicleType = VehicleTypes::CAR;
  inline static VehicleColorTypes curVehicleColorTypes = VehicleColorTypes::ALL_COLOR;
  inline static std::string garageSource;
  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

  // Raised with the record of the car at the index whenever a car is shown or refreshed.
  engine::Event<_DynamicCarProperties> _vehicleChanged;
  // Raised with the current car's record whenever the current car is set while this lives.
  engine::Event<_DynamicCarProperties> _vehicleSelected;
  // The cars of the shown category in garage order, as the catalogue lists them.
  std::vector<_DynamicCarProperties> LocalGarageOrder;

  engine::Ref<engine::Transform> carSpawnPoint;
  engine::Ref<MouseOrbitImproved> _mouseRotator;
  std::string previousCategory;
  engine::Ref<engine::GameObject> NextButton, PreviousButton, CategoryUpBtn, CategoryDownBtn;
  engine::Ref<engine::GameObject> GarageGreetingsPopup, CarLockedPopUp, NotEnoughCoinsSlider,
      noInternelLevelPanel, noInternetPopup, LowMemoryPopup, CarRedownloadPopup;
  float speedbarvalue = 37.0f;

  // Camera framing.
  float newFOV = 50.0f;
  float GarageCamMargin = 0.0f;
  float HeightOffset = 0.0f;
  bool AutoAdjustCam = false;
  std::shared_ptr<CarTypeData> carTypeData;

  // The fuel panel: it always concerns the current car.
  engine::Ref<engine::GameObject> fuelRefillPanel;
  engine::Ref<BarPanel> carFuel;
  engine::Ref<engine::Text> fuelRefillCoins;

  // The download panel of asset-bundle cars; nothing shows it while bundles do not load.
  engine::Ref<engine::GameObject> DownloadingPanel, DownloadingCancelConfirmPanel;
  int tempCarCounter = 0;
  int progressToAdd = 0;
  int previousProgress = 0;
  float t = 0.0f;
  bool startDownloadAnim = false;
  int downloadingCarNo = 0;
  inline static const std::vector<std::string> DownloadingCarText = {
      "WE\u2019RE REVVING UP THE ENGINES. \nGET READY TO ZOOM!",
      "A FEW SECONDS MORE. YOUR MEAN MACHINE IS GETTING BUFFED!",
      "HOLD ON\u2026 WE\u2019RE ADDING THE FINISHING TOUCHES TO YOUR CAR!",
      "ALMOST DONE\u2026 \nTHE POLISH JOB WILL MAKE YOUR CAR AS GOOD AS NEW!",
      "HANG ON\u2026 WE ARE GETTING ALL FUELED UP!"};

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Browsing.
  void SetCarCategory(const std::string& category, float delay);
  void GenerateCar();
  void InitialiseCars();
  void UpdateLocalGarage();
  std::string GetCategory(bool isNext) const;
  void DestroyCurrentCar(const std::string& carName);
  void SetCameraAngleAndColor();
  void ToggleDelayedBtnState();
  void _Next();
  void _Previous();
  void ActivatePrevNextButtons();
  void ReLoadLocalGarage();

  // The car at "Last_Current_Index", or null when the index is outside the shown category.
  const _DynamicCarProperties* CarAtIndex() const;
  engine::GameObject* CurrentVisibleCar() const { return _currentVisibleCar.get(); }
  void CurrentVisibleCar(engine::GameObject* car);
  Cars* CurrentCarScript() const { return _currentCarScript.get(); }
  engine::Vec3 camTargetPos() const { return camTargetPos_; }
  void camTargetPos(const engine::Vec3& v) { camTargetPos_ = v; }

  // Buttons.
  void CoinPurchaseButton();
  void SelectCar();
  void BackToChapterSelectButton();
  void LaterCar();
  void CarPopUpStore();
  void OpenStore();
  void LaterColorSlider();
  void ColorSliderStore();
  void LowMemoryPopupOk();
  void NoInternetPopup(bool show);

  // Colour and fuel.
  void ColorButton_MultipleColor_func(int MatNo);
  void ColorButton_DefaultColor();
  void SliderColorApplication(const engine::Color& c);
  void ColorSliderPurchaseButton();
  void ToggleFuelPanel();
  void FreeFuel();
  void AwardFreeFuel();
  void BuyFuelWithCoins();

  // Camera.
  void SetCamera3();
  std::shared_ptr<CarTypeData> LoadCarTypeData(const std::string& type);
  float GetCurrentVehicleAspect() const;
  engine::Bounds GetCurrentCarBounds() const;
  // Whether a car with passenger anchors is on the turntable, or one exists elsewhere.
  bool HasCarForFraming() const;

  // Asset-bundle download panel.
  void CancelDownload();
  void CancelDownloadNo();
  void CancelDownloadYes();
  void ShowNoInternetPopup();
  void ShowRedownloadCarPopup();
  void TakeBackToThePreviousCar();

  // Helpers nothing in the game calls.
  bool CheckForDriveEmAll() const;
  static std::string FormatBytes(long bytes);
  int GetSpeedBars(int speed) const;

 private:
  void ShowArrows(bool carArrows, bool categoryArrows);
  void SpawnAtIndex(bool showCategoryArrows);
  // The arrows' shared steps: the index moved by `step` and the shown car removed; then the car
  // at `index` spawned from `height` (an asset-bundle car hides the arrows).
  int StepIndex(int step);
  void SpawnStepped(int index, float height);
  void ShowAssetBundleCar(const _DynamicCarProperties& car);
  void SetUnlockCars();
  void LoadHub(const _DynamicCarProperties& car);
  void Load(const std::string& scene);

  engine::Ref<engine::GameObject> _currentVisibleCar;
  engine::Ref<Cars> _currentCarScript;
  engine::Vec3 camTargetPos_{0.0f};
  VehicleTypes presetType_ = VehicleTypes::OTHER;
};

}  // namespace game
