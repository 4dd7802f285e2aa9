#include <memory>
#include <string>
#include <vector>

#include "content/state/StateAssets.h"
#include "engine/scene/Resources.h"
#include "game/state/ChapterConfig.h"

namespace content {
namespace {

using game::ChapterConfig;
using C = game::CityScenes;
using S = game::SpecialScenes;
using I = game::IntroChars;

struct Intro {
  I who;
  const char* text;
};

struct ChapterDef {
  const char* name;
  const char* title;
  int cityIndex;
  const char* defaultCar;
  int category;
  const char* introText;
  std::vector<C> cities;
  std::vector<S> specials;
  std::vector<Intro> intros;
  std::vector<int> itsLevels;
};

// One chapter per GameMode. Level n uses entry n - 1 of each list; the default car is the
// chapter's first car in the catalogue, of the chapter's category.
const std::vector<ChapterDef>& Chapters() {
  static const std::vector<ChapterDef> chapters = {
      {"Chapter1",
       "City Drive",
       0,
       "ts_bus_017",
       0,
       "Learn the city roads behind the wheel of a city bus.",
       {C::City1_Day, C::City1_Day, C::City1_Day, C::City1_Day, C::City1_Day, C::City2_Day,
        C::City2_Day, C::City2_Day, C::City1_Night, C::City1_Night},
       {S::SubwayScene_Day, S::SubwayScene_Day, S::SubwayScene_Day, S::SubwayScene_Day,
        S::SubwayScene_Day, S::SubwayScene_Day, S::SubwayScene_Day, S::SubwayScene_Day,
        S::SubwayScene_Night, S::SubwayScene_Night},
       {{I::Dispatch1, "Welcome aboard! Drive to the depot gate and park in the marked bay."},
        {I::Dispatch1, "Stop at the stop sign, then pick up the passengers at the corner."},
        {I::Dispatch2, "Follow the arrows through the market street and mind the lights."},
        {I::Dispatch1, "Keep to the speed limit on the avenue and park at the station."},
        {I::Dispatch2, "Two stops today: the school and the library. Blink before you turn."},
        {I::Dispatch3, "New district! Take the bus across the bridge to the harbour."},
        {I::Dispatch2, "Rush hour. Give way at every crossing and reach the hospital."},
        {I::Dispatch3, "A one-way maze downtown. Find the way to the town hall."},
        {I::Dispatch1, "Night shift: headlights on, collect the late commuters."},
        {I::Dispatch3, "Final exam of the city: three stops, no scratches."}},
       {1, 3, 4, 5, 7}},
      {"Chapter2",
       "Shuttle Service",
       0,
       "hm_hbk_003",
       1,
       "Run a shuttle between the hotels, the station and the airport.",
       {C::City1_Day, C::City2_Day, C::City1_Day, C::City2_Day, C::City1_Day, C::City2_Day,
        C::City1_Night, C::City2_Night, C::City1_Day, C::City2_Day},
       {S::SubwayScene_Day, S::SubwayScene_Day, S::SubwayScene_Day, S::SubwayScene_Day,
        S::SubwayScene_Day, S::SubwayScene_Day, S::SubwayScene_Night, S::SubwayScene_Night,
        S::SubwayScene_Day, S::SubwayScene_Day},
       {{I::Dispatch2, "Your first guest waits at the hotel. Bring her to the station."},
        {I::Dispatch2, "Pick up two travellers and drop them at the terminal."},
        {I::Dispatch3, "The guest is late for a meeting. Hurry, but keep it legal."},
        {I::Dispatch2, "Park in the hotel's narrow drive without touching the kerb."},
        {I::Dispatch4, "A family with luggage: drive smoothly to the ferry."},
        {I::Dispatch3, "Shuttle loop: station, museum, station."},
        {I::Dispatch4, "Late arrivals tonight. Use the blinkers at every turn."},
        {I::Dispatch2, "Fog on the ring road. Slow and steady to the airport."},
        {I::Dispatch3, "A VIP guest: reverse into the reserved spot."},
        {I::Dispatch4, "The last run of the season. Every stop on time!"}},
       {}},
      {"Chapter3",
       "Tourist Drive",
       1,
       "ts_coach_011",
       2,
       "Show the visitors every sight of the city in a touring coach.",
       {C::City2_Day, C::City2_Day, C::City2_Day, C::City1_Day, C::City2_Day, C::City2_Day,
        C::City1_Day, C::City2_Day, C::City2_Night, C::City2_Night},
       {S::SubwayScene_Day, S::SubwayScene_Day, S::SubwayScene_Day, S::SubwayScene_Day,
        S::SubwayScene_Day, S::SubwayScene_Day, S::SubwayScene_Day, S::SubwayScene_Day,
        S::SubwayScene_Night, S::SubwayScene_Night},
       {{I::Dispatch3, "The tourists want the old lighthouse. Park at the viewpoint."},
        {I::Dispatch3, "Next stop: the cathedral square. Mind the pedestrians."},
        {I::Dispatch1, "Photo stop at the bridge, then on to the gardens."},
        {I::Dispatch3, "The group split up. Collect them at the two museums."},
        {I::Dispatch1, "A long coach in narrow lanes: take the corners wide."},
        {I::Dispatch4, "The market is busy today. Patience at the crossings."},
        {I::Dispatch3, "A school trip to the science park. No harsh braking!"},
        {I::Dispatch1, "Tour of the harbour: three stops along the quay."},
        {I::Dispatch4, "The night tour starts at the theatre."},
        {I::Dispatch3, "The grand tour: every sight before sunset."}},
       {}},
      {"Chapter4",
       "Crazy Bus Drive",
       0,
       "kr_bus_031",
       3,
       "A bus with a mind of its own and a timetable that never waits.",
       {C::City1_Day, C::City1_Night, C::City1_Day, C::City1_Night, C::City2_Day, C::City2_Night,
        C::City1_Day, C::City1_Night, C::City2_Day, C::City2_Night},
       {S::SubwayScene_Day, S::SubwayScene_Night, S::SubwayScene_Day, S::SubwayScene_Night,
        S::SubwayScene_Day, S::SubwayScene_Night, S::SubwayScene_Day, S::SubwayScene_Night,
        S::SubwayScene_Day, S::SubwayScene_Night},
       {{I::Dispatch4, "The crazy bus is yours. Try to keep it in one piece!"},
        {I::Dispatch4, "Beat the clock to the stadium."},
        {I::Dispatch2, "Slalom through the roadworks and park at the depot."},
        {I::Dispatch4, "Night race against the tram. Do not skip the red lights."},
        {I::Dispatch2, "The brakes are touchy today. Gentle on the pedal."},
        {I::Dispatch4, "Tight turns downtown with a full load."},
        {I::Dispatch2, "The passengers are cheering. Hit every stop!"},
        {I::Dispatch4, "Underground shortcut: through the subway tunnel."},
        {I::Dispatch2, "Jump the queue? No. Wait your turn at the junction."},
        {I::Dispatch4, "The crazy finale: five stops, one timer."}},
       {}},
      {"Chapter5",
       "Party Bus Drive",
       0,
       "pt_bus_006",
       4,
       "The city never sleeps, and neither does the party bus.",
       {C::City1_Night, C::City1_Night, C::City2_Night, C::City1_Night, C::City2_Night,
        C::City2_Night, C::City1_Night, C::City2_Night, C::City1_Night, C::City2_Night},
       {S::SubwayScene_Night, S::SubwayScene_Night, S::SubwayScene_Night, S::SubwayScene_Night,
        S::SubwayScene_Night, S::SubwayScene_Night, S::SubwayScene_Night, S::SubwayScene_Night,
        S::SubwayScene_Night, S::SubwayScene_Night},
       {{I::Dispatch1, "The party starts at the beach club. Pick up the guests!"},
        {I::Dispatch1, "Birthday crowd at the square. Bring them to the hall."},
        {I::Dispatch2, "The band's gear is on board. No sudden turns."},
        {I::Dispatch1, "Club hopping: three doors, one night."},
        {I::Dispatch3, "The wedding guests are waiting at the chapel."},
        {I::Dispatch2, "The music is loud; keep your eyes on the road."},
        {I::Dispatch1, "A surprise party. Reach the house before the guest of honour."},
        {I::Dispatch3, "The after-party moved across town."},
        {I::Dispatch2, "Dawn is near. Bring everyone home safely."},
        {I::Dispatch1, "The biggest party of the year. Every guest on time!"}},
       {}},
      {"Chapter6",
       "Celebrity Drive",
       1,
       "cl_sed_012",
       5,
       "Drive the stars to their premieres and away from the cameras.",
       {C::City2_Day, C::City2_Night, C::City2_Day, C::City2_Night, C::City1_Day, C::City1_Night,
        C::City2_Day, C::City2_Night, C::City1_Day, C::City2_Night},
       {S::SubwayScene_Day, S::SubwayScene_Night, S::SubwayScene_Day, S::SubwayScene_Night,
        S::SubwayScene_Day, S::SubwayScene_Night, S::SubwayScene_Day, S::SubwayScene_Night,
        S::SubwayScene_Day, S::SubwayScene_Night},
       {{I::Dispatch3, "A film star lands today. Meet her at the heliport."},
        {I::Dispatch3, "Red carpet tonight: park right at the entrance."},
        {I::Dispatch4, "Lose the photographers in the side streets."},
        {I::Dispatch3, "The singer forgot his guitar. Back to the hotel!"},
        {I::Dispatch4, "A quiet lunch spot, away from the crowds."},
        {I::Dispatch3, "Premiere night: the studio, then the cinema."},
        {I::Dispatch4, "An interview across town. Do not be late."},
        {I::Dispatch3, "The after-show: slip out through the back gate."},
        {I::Dispatch4, "A charity gala on the hill."},
        {I::Dispatch3, "The award night. Arrive in style!"}},
       {}},
      {"Chapter7",
       "Prisoner's Drive",
       0,
       "pr_bus_041",
       6,
       "Escort prisoners between the courthouse and the jail.",
       {C::City1_Day, C::City1_Day, C::City1_Night, C::City2_Day, C::City1_Night, C::City2_Day,
        C::City2_Night, C::City1_Day, C::City2_Night, C::City1_Night},
       {S::JailScene_Day, S::JailScene_Day, S::JailScene_Night, S::JailScene_Day,
        S::JailScene_Night, S::JailScene_Day, S::JailScene_Night, S::JailScene_Day,
        S::JailScene_Night, S::JailScene_Night},
       {{I::PoliceDispatch1, "Transfer day. Take the prisoners from the court to the jail."},
        {I::PoliceDispatch1, "Follow the escort car and stop where it stops."},
        {I::PoliceDispatch2, "A night transfer. Lights on, windows shut."},
        {I::PoliceDispatch1, "The judge wants the witness at the courthouse."},
        {I::PoliceDispatch2, "The jail gate is narrow. Reverse in slowly."},
        {I::PoliceDispatch1, "Two stops: the hospital wing, then the cell block."},
        {I::PoliceDispatch2, "Storm warning. Drive carefully to the jail."},
        {I::PoliceDispatch1, "A high-profile prisoner. Take the quiet route."},
        {I::PoliceDispatch2, "Midnight transfer across the river."},
        {I::PoliceDispatch1, "The big transfer: every prisoner delivered, no delays."}},
       {}},
      {"Chapter8",
       "Police Drive",
       1,
       "pl_suv_051",
       7,
       "Join the patrol and keep the streets of the city safe.",
       {C::City2_Day, C::City2_Night, C::City1_Day, C::City1_Night, C::City2_Day, C::City2_Night,
        C::City1_Day, C::City1_Night, C::City2_Day, C::City2_Night},
       {S::SubwayScene_Day, S::JailScene_Night, S::SubwayScene_Day, S::JailScene_Night,
        S::SubwayScene_Day, S::JailScene_Night, S::SubwayScene_Day, S::JailScene_Night,
        S::SubwayScene_Day, S::JailScene_Night},
       {{I::PoliceDispatch1, "First patrol, officer. Check in at the station car park."},
        {I::PoliceDispatch2, "Night patrol around the docks."},
        {I::PoliceDispatch1, "A road is blocked downtown. Reach the scene and park."},
        {I::PoliceDispatch2, "Escort the suspect to the holding cells."},
        {I::PoliceDispatch1, "School crossing duty: slow and watchful."},
        {I::PoliceDispatch2, "Reports of speeding on the ring road. Set the example."},
        {I::PoliceDispatch1, "The mayor's parade needs an escort."},
        {I::PoliceDispatch2, "A late call from the subway station."},
        {I::PoliceDispatch1, "Traffic lights are down. Drive through with care."},
        {I::PoliceDispatch2, "The chief's final test: the full night round."}},
       {}},
      {"FREE_DRIVE",
       "Free Drive",
       0,
       "ts_bus_017",
       0,
       "Drive anywhere, collect stars and coins.",
       {C::City1_Day, C::City1_Night, C::City2_Day, C::City2_Night, C::City1_Day, C::City1_Night,
        C::City2_Day, C::City2_Night, C::City1_Day, C::City2_Day},
       {S::SubwayScene_Day, S::SubwayScene_Night, S::SubwayScene_Day, S::SubwayScene_Night,
        S::SubwayScene_Day, S::SubwayScene_Night, S::SubwayScene_Day, S::SubwayScene_Night,
        S::SubwayScene_Day, S::SubwayScene_Day},
       {},
       {}},
  };
  return chapters;
}

std::shared_ptr<ChapterConfig> Build(const ChapterDef& def) {
  auto config = std::make_shared<ChapterConfig>();
  config->name = def.name;
  config->chapterName = def.title;
  config->cityIndex = def.cityIndex;
  config->cityScenes = def.cities;
  config->specialScenes = def.specials;
  config->DefaultVehiclePrefab = def.defaultCar;
  config->_vehicleCategory = def.category;
  config->ChapterIntroText = def.introText;
  for (size_t i = 0; i < def.intros.size() && i < config->IntroSettings.size(); ++i) {
    config->IntroSettings[i] = {def.intros[i].text, def.intros[i].who};
  }
  for (int level : def.itsLevels) {
    config->_ITSLevels.push_back(std::string(def.name) + "_Level_" + std::to_string(level));
  }
  return config;
}

}  // namespace

void RegisterChapterConfigs() {
  for (const ChapterDef& def : Chapters()) {
    engine::Resources::RegisterAsset<ChapterConfig>(def.name, Build(def));
  }
}

}  // namespace content
