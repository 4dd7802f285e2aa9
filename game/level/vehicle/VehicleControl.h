#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/level/vehicle/ControlMode.h"
#include "game/level/vehicle/VehicleSettings.h"

namespace engine {
class Rigidbody;
class Renderer;
class AudioSource;
}  // namespace engine

namespace game {

// The driving model of every car: four wheel colliders on the car's rigid body driven from a
// throttle, a steering value and a hand-brake flag, through a gearbox of fixed ratios and an
// engine whose RPM follows the wheels. It also runs the car's head, brake and reverse lights
// and indicators, softens the tyres of cars it bumps, and counts a distance figure for the
// profile.
//
// Nothing moves while `active` is false. Input comes from the HUD pedals (CarAccelForward,
// CarAccelBack), the level controller (`steerAmount` every frame) and, on desktop builds, the
// keyboard axes.
class VehicleControl : public engine::Behaviour {
 public:
  ControlMode controMode = ControlMode::simple;
  bool active = true;

  CarWheels carWheels;
  std::vector<engine::Ref<engine::Transform>> secondaryWheels;
  CarParticles carParticles;
  CarSetting carSetting;

  float speedMultiplier = 1.0f;
  int maxSpeed = 100;
  float steer = 0.0f;
  float accel = 0.0f;
  bool brake = false;
  bool shifmotor = false;
  float powerShift = 100.0f;
  bool shift = false;
  float curTorque = 100.0f;
  float speed = 0.0f;
  float lastSpeed = -10.0f;
  std::vector<float> efficiencyTable{0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f,
                                     1.0f,  0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                     0.36f, 0.33f, 0.3f, 0.2f,  0.1f, 0.05f};
  float efficiencyTableStep = 250.0f;
  float shiftDelay = 4.0f;
  engine::Ref<engine::AudioSource> audioSource;
  int currentGear = 1;
  float motorRPM = 0.0f;
  float wantedRPM = 0.0f;
  float w_rotate = 0.0f;
  float slip = 0.0f;
  float slip2 = 0.0f;
  std::array<engine::Ref<engine::GameObject>, 4> Particle;
  engine::Vec3 steerCurAngle{0.0f};
  engine::Ref<engine::Rigidbody> myRigidbody;
  std::vector<engine::Ref<engine::GameObject>> headLights;
  std::vector<engine::Ref<engine::GameObject>> reverseLights;
  std::vector<engine::Ref<engine::GameObject>> brakeLightsObj;
  std::vector<engine::Ref<engine::Renderer>> brakeLightRenderers;
  // Parallel arrays: index i of one side belongs with index i of the other.
  std::vector<engine::Ref<engine::GameObject>> rightBlinker;
  std::vector<engine::Ref<engine::GameObject>> leftBlinker;
  bool isLeftBlinkerOn = false;
  bool isRightBlinkerOn = false;
  // Front right, front left, rear right, rear left.
  std::array<WheelComponent, 4> wheels;
  bool manualGearDrive = false;
  bool reverseGearActive = false;
  float originalSteerAngle = 25.0f;
  float accelFwd = 0.0f;
  float accelBack = 0.0f;
  float steerAmount = 0.0f;
  bool isnightScene = false;
  float distanceTravelled = 0.0f;
  float turnmultiplier = 0.5f;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;

  // Pedals. A negative value brakes (and, slow in first gear, backs up).
  void CarAccelForward(float v);
  void CarAccelBack(float v);
  void CarSteer(float v) { steerAmount = v; }
  void CarHandBrake(bool b) { brake = b; }
  void CarShift(bool b) { shift = b; }
  void ReverGearOn(bool b) { reverseGearActive = b; }
  void UpdateManualDrive();

  void HeadlightsOn(bool on);
  void StartRightBlinker(bool on);
  void StartLeftBlinker(bool on);

  // Holds the car where it is (kinematic, no input) and lets it go again.
  void StopVehicle();
  void StartVehicle();
  void MoveVehicleToPosition(const engine::Vec3& p);
  // Banks the whole metres of this level's distance figure in the profile.
  void UpdateDistance();

  // Refused until the level time reaches `shiftDelay`; each change holds the next for 0.3 s.
  void ShiftUp();
  void ShiftDown();

  // Names of the night scenes that switch the head lights on: the four the cars know, and any a
  // scene catalogue adds for its own night scenes.
  static bool IsNightSceneName(const std::string& name);
  static void AddNightSceneName(const std::string& name);
  // A loaded scene is a night scene.
  static bool NightSceneLoaded();

 private:
  void UpdateLights();
  WheelComponent SetWheelComponent(const engine::Ref<engine::Transform>& model, float maxSteer,
                                   bool drive);
  void ConfigureColliders();

  // Steps of the physics step, in order.
  void ReadSpeed();
  void ReadInput();
  void ReadKeyboard(bool abs);
  void RunGearbox();
  void ShiftWeight();
  void UpdateBrakeLights();
  void DriveWheels(float& rpmSum, int& motorised);
  void UpdateWheelModel(WheelComponent& w, int index);
  void ApplyTorqueAndSteer(float torqueFactor);
  void UpdateSecondaryWheels();
  void UpdateEngineSound();
  void SetLights(const std::vector<engine::Ref<engine::GameObject>>& lights, bool on);
  bool AnyAxleDriven() const;
  bool TurningDragHolds() const;
};

}  // namespace game
