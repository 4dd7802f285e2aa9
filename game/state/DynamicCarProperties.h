#pragma once

#include <string>
#include <vector>

#include "game/state/Color32.h"
#include "game/state/GameEnums.h"

namespace game {

// One car of the catalogue. A plain value: lists hold copies, so a screen that edits its copy
// changes nothing else. A default record (zeros, empty, false) stands for "no such car".
struct _DynamicCarProperties {
  std::string _CarName;  // every per-car key ends with it; "CurrentCar" holds it
  std::string _CarAssetName;
  int _CarNumbInGarage = 0;  // garage order; number 1 is the starter car
  int _Health = 0;           // hits the car takes in a level
  int _Speed = 0;            // top speed in a level
  float _GarageCamMargin = 0.0f;
  float _heightOffset = 0.0f;
  VehicleTypes _CarType = VehicleTypes::CAR;
  VehicleColorTypes _ColorOption = VehicleColorTypes::ALL_COLOR;
  Color32 _PalleteColor_1;
  Color32 _PalleteColor_2;
  Color32 _PalleteColor_3;
  Color32 _PalleteColor_4;
  int _SelectedColor = 0;
  bool _IsCarUnlocked = false;  // the catalogue's own flag; the live state is "CarIsUnlock_"
  bool _UnlockByCoin = false;
  bool _UnlockByXP = false;
  int _CoinValue = 0;  // 0: not sold for coins
  int _XPValue = 0;    // XP level at which it unlocks
  bool _IsAssetBundle = false;
  VehicleCategory _CarCategory = VehicleCategory::Vehicle_Cat_1;
  int _CarFuel = 0;          // fuel capacity, and the fuel a new car starts with
  int _CarBonus = 0;         // coins added to a won level
  int _ChapterAssigned = 0;  // chapter from 1 (GameMode value + 1); 0 for none

  bool operator==(const _DynamicCarProperties&) const = default;

  // Palette entry 0 to 3.
  const Color32& PalleteColor(int index) const;
};

// The cars of one garage category, in garage order.
struct _SortedCarsPerCategory {
  std::string _categoryName;  // the VehicleCategory name
  std::vector<_DynamicCarProperties> _SortedCarsList;
};

}  // namespace game
