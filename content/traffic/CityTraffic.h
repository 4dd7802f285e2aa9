#pragma once

namespace engine {
class LaneNetwork;
class TrafficSpawner;
}  // namespace engine

// The lanes, pavements and crossings of the first city, and the root of its traffic.
namespace content::traffic {

// Which lanes the city's traffic may use. In a chapter level the avenue's northbound lane is
// the learner's: the bays are on it and the level's drive runs up it, so no traffic drives on
// it south of the cross street, on the avenue south of the market street, across it at the
// market street or in the market street east of it (where the levels turn in); the market
// street's west half turns round before the avenue, and the walkers on the east pavement turn
// back at the market street's corners.
enum class LaneSet { Full, LearnerLaneFree };

// The object "Lanes" with the city's lane network: both ways on the avenue, the market street
// and the cross street, joined at the two junctions (the avenue has priority), turning round at
// the streets' ends; and the walkways on the pavements, which cross the side streets' mouths and
// the avenue at its two ends.
engine::LaneNetwork* CityLanes(LaneSet set);

// The pavements beside the avenue's kerbs and the zebra crossings the walkways take.
void Pavements();

// The object "TrafficCarsContainer": the spawner of the city's cars and pedestrians (with the
// developers' range keys), gathering round the main camera.
engine::TrafficSpawner* TrafficRoot(int maxCars, int maxPedestrians);

}  // namespace content::traffic
