#pragma once

namespace game {
class Train_Trigger;
}

// The railway crossing the avenue at kRailwayZ: track from one end of the town to the other, the
// crossing's deck and stop lines, a barrier on each approach, a train waiting west of the avenue
// and the trigger on the northbound approach that starts it, across the lane at `triggerZ`.
namespace content::roads {

// Metres per second the train runs at, eastwards.
inline constexpr float kTrainSpeed = 30.0f;

game::Train_Trigger* Railway(float triggerZ);

}  // namespace content::roads
