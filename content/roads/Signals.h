#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// Traffic lights: the signal that runs its phases and the crossing it stands at.
namespace content::roads {

// A signal's phases in the order it runs them.
enum class SignalPhase { Green, Amber, Red };

// Runs a signal round its phases in scaled time. Its lamp of the phase is lit and the other two
// are dark. During red it shows what belongs to the red: the red-light judge's detect trigger
// past the stop line, the "Stop" volume that holds traffic on the approach and the ways round
// the light; when green comes back it shows the judge's main trigger afresh, which forgets the
// red it saw.
class TrafficLight : public engine::Behaviour {
 public:
  static constexpr float kGreenSeconds = 12.0f;
  static constexpr float kAmberSeconds = 3.0f;
  static constexpr float kRedSeconds = 10.0f;

  // Set in the scene.
  engine::Ref<engine::MeshRenderer> redLamp, amberLamp, greenLamp;
  engine::Ref<engine::GameObject> mainTrigger, detectTrigger, stopVolume;
  std::vector<engine::Ref<engine::GameObject>> dodgeTriggers;
  SignalPhase firstPhase = SignalPhase::Green;

  static float Duration(SignalPhase phase);
  SignalPhase phase() const { return phase_; }
  // Seconds until the next phase.
  float phaseTimeLeft() const { return Duration(phase_) - elapsed_; }

  void Start() override;
  void Update() override;

 private:
  void Show(SignalPhase phase);

  SignalPhase phase_ = SignalPhase::Green;
  float elapsed_ = 0.0f;
};

// A signal crossing for the traffic of one road, in the road's frame: `stopLine` is the road's
// centre at the stop line, `yaw` the way the traffic goes (0 north), and distances across the
// road run to the right of its centre.
struct SignalCrossingDef {
  engine::Vec3 stopLine{0.0f};
  float yaw = 0.0f;
  // The road's half width: the detect trigger spans all of it, so that the far lane is no way
  // round the light.
  float roadHalfWidth = 6.0f;
  // The lanes the light holds, across the road.
  float laneFrom = 0.0f;
  float laneTo = 6.0f;
  // From the stop line to where the crossing begins.
  float toCrossing = 2.0f;
  // The verges beside the kerbs on which a car could drive round the light; 0 for none.
  float verge = 6.0f;
};

// The light on its pole beside the kerb, the stop line, the red-light judge's two triggers, the
// "Stop" volume across the approach and the signal-dodge triggers on the verges.
TrafficLight* SignalCrossing(const std::string& name, const SignalCrossingDef& def);

}  // namespace content::roads
