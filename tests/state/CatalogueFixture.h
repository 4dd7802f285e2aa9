#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/state/CarDynamicData.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace game::testing {

// One catalogue row with the given name, category, garage number and chapter; every other
// member has a plain value of its kind.
inline nlohmann::ordered_json CarJson(const std::string& name, int category, int garageNumber,
                                      int chapter = 0) {
  nlohmann::ordered_json row;
  row["CarName"] = name;
  row["CarAssetName"] = name + "_v1_0";
  row["CarNumbInGarage"] = garageNumber;
  row["Health"] = 3;
  row["Speed"] = 90;
  row["GarageCamMargin"] = 1.25;
  row["HeightOffset"] = 0.5;
  row["CarType"] = "BUS";
  row["ColorOption"] = "ALL_COLOR";
  row["PalleteColor_1"] = "#FF0000";
  row["PalleteColor_2"] = "#00FF00";
  row["PalleteColor_3"] = "#0000FF";
  row["PalleteColor_4"] = "#FFFFFF";
  row["SelectedColor"] = 0;
  row["IsCarUnlocked"] = false;
  row["UnlockByCoin"] = true;
  row["UnlockByXP"] = false;
  row["CoinValue"] = 1000;
  row["XPValue"] = 2;
  row["IsAssetBundle"] = false;
  row["CarCategory"] = "Vehicle_Cat_" + std::to_string(category + 1);
  row["CarFuel"] = 5;
  row["CarBonus"] = 10;
  row["ChapterAssigned"] = chapter;
  return row;
}

// A catalogue root: "Version", the rows "1"... in order and, unless told otherwise, the extra
// member that lets the last row load.
inline nlohmann::ordered_json CatalogueJson(double version,
                                            const std::vector<nlohmann::ordered_json>& rows,
                                            bool extraMember = true) {
  nlohmann::ordered_json root;
  root["Version"] = version;
  for (size_t i = 0; i < rows.size(); ++i) root[std::to_string(i + 1)] = rows[i];
  if (extraMember) root["RowCount"] = rows.size();
  return root;
}

// A test world whose text resources come from a temp folder of the test's own, with every log
// line captured.
class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueTest() : previousFolder_(engine::Resources::TextFolder()) {
    engine::Resources::SetTextFolder(resources.Path().string());
  }
  ~CatalogueTest() override { engine::Resources::SetTextFolder(previousFolder_); }

  void WriteCatalogue(const std::string& text) {
    std::ofstream(resources.Path() / (VornGameConstants::OfflineGarageJsonFileName() + ".json"),
                  std::ios::binary)
        << text;
  }
  void WriteCatalogue(const nlohmann::ordered_json& root) { WriteCatalogue(root.dump()); }

  // A catalogue component as a scene would hold it, started.
  CarDynamicData* StartCatalogue() {
    auto* data = engine::GameObject::Create("CarDynamicData")->AddComponent<CarDynamicData>();
    tw.Step();
    return data;
  }

  static std::vector<std::string> NamesOf(const std::vector<_DynamicCarProperties>& cars) {
    std::vector<std::string> names;
    for (const auto& c : cars) names.push_back(c._CarName);
    return names;
  }

  testing_support::TestWorld tw;
  testing_support::TempDir resources;
  engine::LogCapture log;

 private:
  std::string previousFolder_;
};

}  // namespace game::testing
