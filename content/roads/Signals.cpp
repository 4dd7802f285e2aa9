#include "content/roads/Signals.h"

#include <memory>

#include "content/kit/Kit.h"
#include "content/roads/Paint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/rules/RestrictedArea.h"
#include "game/level/rules/TrafficDetector.h"

namespace content::roads {

namespace {

using engine::Vec3;

SignalPhase Next(SignalPhase phase) {
  switch (phase) {
    case SignalPhase::Green: return SignalPhase::Amber;
    case SignalPhase::Amber: return SignalPhase::Red;
    case SignalPhase::Red: break;
  }
  return SignalPhase::Green;
}

void Paint(const engine::Ref<engine::MeshRenderer>& lamp, const engine::Color& color) {
  if (lamp) lamp->material()->color(color);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// A round lamp lens, dark until the light lights it.
engine::MeshRenderer* Lamp(const std::string& name, const Vec3& pos, engine::Transform* parent) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform().localPosition(pos);
  go->AddComponent<engine::MeshFilter>(engine::Mesh::Sphere(0.15f));
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  auto material = std::make_shared<engine::Material>(name);
  material->color(kLampOff);
  renderer->sharedMaterial(material);
  return renderer;
}

// The kerb's outer edge beyond the road's edge, where a verge begins.
constexpr float kKerbOut = 0.65f;
// How high the triggers reach, from the road up.
constexpr float kTriggerHeight = 3.0f;
// The detect trigger's depth past the stop line, and how far the main trigger reaches into the
// crossing.
constexpr float kDetectDepth = 1.0f;
constexpr float kMainDepth = 5.0f;
// The approach the "Stop" volume covers before the line.
constexpr float kStopDepth = 7.0f;

}  // namespace

float TrafficLight::Duration(SignalPhase phase) {
  switch (phase) {
    case SignalPhase::Green: return kGreenSeconds;
    case SignalPhase::Amber: return kAmberSeconds;
    case SignalPhase::Red: break;
  }
  return kRedSeconds;
}

void TrafficLight::Start() { Show(firstPhase); }

void TrafficLight::Update() {
  elapsed_ += engine::Time::deltaTime();
  while (elapsed_ >= Duration(phase_)) {
    const float over = elapsed_ - Duration(phase_);
    Show(Next(phase_));
    elapsed_ = over;
  }
}

void TrafficLight::Show(SignalPhase phase) {
  phase_ = phase;
  elapsed_ = 0.0f;
  Paint(redLamp, phase == SignalPhase::Red ? kLampRed : kLampOff);
  Paint(amberLamp, phase == SignalPhase::Amber ? kLampAmber : kLampOff);
  Paint(greenLamp, phase == SignalPhase::Green ? kLampGreen : kLampOff);
  const bool red = phase == SignalPhase::Red;
  SetActive(detectTrigger, red);
  SetActive(stopVolume, red);
  for (const auto& dodge : dodgeTriggers) SetActive(dodge, red);
  if (phase == SignalPhase::Green && mainTrigger) {
    // Shown afresh, the main trigger forgets the red.
    mainTrigger->SetActive(false);
    mainTrigger->SetActive(true);
  }
}

TrafficLight* SignalCrossing(const std::string& name, const SignalCrossingDef& def) {
  engine::GameObject* root = kit::Empty(name, Vec3(def.stopLine.x, 0.0f, def.stopLine.z), def.yaw);
  engine::Transform* t = &root->transform();
  auto* light = root->AddComponent<TrafficLight>();
  const float laneMid = (def.laneFrom + def.laneTo) * 0.5f;
  const float laneWidth = def.laneTo - def.laneFrom;
  const float up = kTriggerHeight * 0.5f;

  kit::Decal("StopLine", {laneMid, 0.012f, -0.2f}, {laneWidth, 0.004f, 0.4f}, kLineWhite, t);

  // The pole on the verge beside the line, its housing looking back down the approach.
  const float poleX = def.roadHalfWidth + 1.2f;
  kit::Box("Pole", {poleX, 1.7f, 0.0f}, {0.2f, 3.4f, 0.2f}, kPoleGrey, t);
  kit::Decal("Housing", {poleX, 4.0f, 0.0f}, {0.5f, 1.3f, 0.3f}, kHousingBlack, t);
  light->redLamp = Lamp("RedLamp", {poleX, 4.4f, -0.12f}, t);
  light->amberLamp = Lamp("AmberLamp", {poleX, 4.0f, -0.12f}, t);
  light->greenLamp = Lamp("GreenLamp", {poleX, 3.6f, -0.12f}, t);

  // The main trigger over the held lanes' side of the crossing; the detect trigger just past
  // the line, which a car reaches during red only by not stopping.
  engine::GameObject* main =
      kit::Trigger("SignalMain", {laneMid, up, def.toCrossing - 0.5f + kMainDepth * 0.5f},
                   {laneWidth, kTriggerHeight, kMainDepth}, t);
  main->AddComponent<game::TrafficDetector>();
  light->mainTrigger = main;
  engine::GameObject* detect =
      kit::Trigger("SignalDetect", {0.0f, up, kDetectDepth * 0.5f},
                   {2.0f * def.roadHalfWidth, kTriggerHeight, kDetectDepth}, t);
  auto* detector = detect->AddComponent<game::TrafficDetector>();
  detector->detect = true;
  detector->detector = main;
  light->detectTrigger = detect;

  light->stopVolume = kit::Trigger("Stop", {laneMid, up, -kStopDepth * 0.5f},
                                   {laneWidth, kTriggerHeight, kStopDepth}, t, "Stop");

  if (def.verge > 0.0f) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * (def.roadHalfWidth + kKerbOut + def.verge * 0.5f);
      engine::GameObject* dodge =
          kit::Trigger(side < 0 ? "DodgeLeft" : "DodgeRight", {x, up, kDetectDepth * 0.5f},
                       {def.verge, kTriggerHeight, kDetectDepth}, t);
      dodge->AddComponent<game::RestrictedArea>()->signalDodge = true;
      light->dodgeTriggers.emplace_back(dodge);
    }
  }
  return light;
}

}  // namespace content::roads
