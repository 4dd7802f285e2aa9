/*
 * Turns on the car object at the stored index; an index outside the list or an unset entry is
 * logged and nothing is activated.
 */
#include "game/state/CarChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace game {

void CarChanger::Start() {
  const int index = engine::Prefs::GetInt("Car", 0);
  if (index < 0 || index >= static_cast<int>(cars.size()) || !cars[index]) {
    engine::Log::Error("CarChanger: no car object at index {} of {}", index, cars.size());
    return;
  }
  cars[index]->SetActive(true);
}

}  // namespace game
