#pragma once

#include <vector>

#include "content/scenes/CityMap.h"
#include "engine/math/Math.h"

// The yards behind the cities' gates (the jails and the stations are built there) as the level
// routes use them: the way in from the spur, the places on the rows, and the spurs' judges.
namespace content::levels::yards {

// Where the rows' bays are, and how far up its row a car drives to back into one.
inline constexpr float kNearBay = city_map::kYardBayIn[0];
inline constexpr float kFarBay = city_map::kYardBayIn[1];
inline constexpr float kRowEnd = 38.0f;

// How a route enters a yard: it leaves the inbound lane `laneIn` metres inside the gate and is
// on the right-hand row `rowIn` metres in; with `round`, it drives on up the row, round at the
// yard's turning place and into the left-hand row, back towards the gate.
struct YardWay {
  float laneIn = 3.0f;
  float rowIn = kNearBay;
  bool round = false;
};

// Into a yard from the street before its spur (the first city's market street eastbound, the
// harbour road southbound): left up the spur, through the gate, onto the right-hand row.
std::vector<engine::Vec3> IntoYard1(const YardWay& way = {});
std::vector<engine::Vec3> IntoYard2(const YardWay& way = {});

// A point on a yard's right-hand row, `in` metres from its gate.
engine::Vec3 Row1(float in);
engine::Vec3 Row2(float in);

// The spur, one-way towards the yard's gate.
void SpurOneWay1();
void SpurOneWay2();
// The stop sign before the gate.
void GateStop1();
void GateStop2();

}  // namespace content::levels::yards
