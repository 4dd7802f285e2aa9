#pragma once

#include <string>

#include "engine/math/Math.h"

namespace game {
class BlinkerReward;
class DoubleLine;
class OneWay;
class UTurn;
class WrongSide;
}  // namespace game

// The direction and lane judges, each placed the way its road sign is: the judge's zones over
// the road, the plate beside it and the paint on it. Zones stand 3 m tall from the ground, so
// every car's body meets them.
namespace content::roads {

// A stretch of road on the ground from `from` to `to`, `width` wide. Where a direction matters,
// traffic on it travels from `from` towards `to`.
struct Stretch {
  engine::Vec3 from;
  engine::Vec3 to;
  float width = 10.0f;
};

// A one-way street travelled from `street.from` to `street.to`. Its legal entry reaches a few
// metres beyond `from`, so a car coming in that way is let in before it meets the zone; at the
// `to` end a no-entry plate faces the cars that would turn in there and a one-way plate, beside
// the street, faces the cross road's traffic; arrows are painted along both halves.
game::OneWay* OneWayStreet(const std::string& name, const Stretch& street);

// A road no car may enter from `road.from`, with its no-entry plate there facing the cars coming
// in. An instant-loss road ends the level.
game::OneWay* NoEntry(const std::string& name, const Stretch& road, bool instantGameOver = false);

// No left turn for the cars arriving along `approach`, which ends at the junction: the detector
// over the approach, its exit area over the approach and `junction` (the junction's box along
// the approach), the restriction zone over `left` (the road to the left, leading away from the
// junction) and the plate at the approach's end.
game::OneWay* NoLeftTurn(const std::string& name, const Stretch& approach, const Stretch& junction,
                         const Stretch& left);

// No U-turn: the zone over `turningPlace`, the piece of road only a U-turn leads into, and the
// plate at its `from` end on the right, facing the traffic travelling along it.
game::UTurn* NoUTurn(const std::string& name, const Stretch& turningPlace,
                     bool instantDeath = false);

// A lane whose traffic travels from `lane.from` to `lane.to`: a car heading against it is told
// `msg`.
game::WrongSide* WrongSideLane(const std::string& name, const Stretch& lane,
                               const std::string& msg);

// Two yellow lines painted from `from` to `to`, with the thin zone between them that a car
// crossing them meets.
game::DoubleLine* PaintedDoubleLine(const std::string& name, const engine::Vec3& from,
                                    const engine::Vec3& to);

// A crossroads of a road running north (`widthX` wide) and one running east (`widthZ` wide)
// centred on `centre`: the junction's indicator judge over the box where they cross, one
// sub-trigger on the mouth of each of the four roads, wired to its left, right and straight-on
// neighbours, and a crossroads plate on the right of each approach, `signBack` metres before
// the junction.
game::BlinkerReward* Crossroads(const std::string& name, const engine::Vec3& centre, float widthX,
                                float widthZ, float signBack = 10.0f);

}  // namespace content::roads
