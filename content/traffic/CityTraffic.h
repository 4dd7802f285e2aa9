#pragma once

namespace engine {
class LaneNetwork;
class TrafficSpawner;
}  // namespace engine

// The lanes, pavements and crossings of the cities, and the root of the first city's traffic.
namespace content::traffic {

// Lane centres from a road's centre line: each lane keeps to the right of its traffic.
inline constexpr float kAvenueLane = 3.0f;
inline constexpr float kStreetLane = 2.5f;

// Which lanes the city's traffic may use. In a chapter level the learner's corridors (see
// content/scenes/CityMap.h) are kept free. In the first city no traffic drives on the avenue's
// northbound lane south of the cross street, on the avenue south of the market street, across
// it at the market street or in the market street east of it (where the levels turn in, and
// the yard spur leaves); the market street's west half runs one way from the avenue westwards
// and on up the one-way west lane to the cross street, and the
// walkers on the east pavement turn back at the market street's corners and those at the
// avenue's south end on their own pavement. In the second city no traffic drives on the
// harbour road south of the cross street or in the market street, and the walkers cross the
// road only north of the cross street.
enum class LaneSet { Full, LearnerLaneFree };

// The object "Lanes" with the city's lane network: both ways on the avenue, the market street
// and the cross street, joined at the two junctions (the avenue has priority), turning round at
// the streets' ends; and the walkways on the pavements, which cross the side streets' mouths and
// the avenue at its two ends.
engine::LaneNetwork* CityLanes(LaneSet set);

// The pavements beside the avenue's kerbs and the zebra crossings the walkways take.
void Pavements();

// The object "Lanes" of the harbour part (the second city): both ways on the harbour road,
// turning round near its ends, and on the two streets that come into it from the first city,
// turning round at their west ends, short of the first city's turns (a network is closed on
// itself, so the traffic of one part never drives into the other); in a chapter level a loop
// of its own along the cross street east of the harbour road and down the quay road; and the
// walkways on the road's pavements.
engine::LaneNetwork* HarbourLanes(LaneSet set = LaneSet::Full);

// The harbour road's pavements and the zebra crossings its walkways take.
void HarbourPavements();

// The object "TrafficCarsContainer": the spawner of the city's cars and pedestrians (with the
// developers' range keys), gathering round the main camera.
engine::TrafficSpawner* TrafficRoot(int maxCars, int maxPedestrians);

}  // namespace content::traffic
