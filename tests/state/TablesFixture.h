#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Resources.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace game::testing {

// A test world whose text resources and data folder are temp folders of the test's own, with
// every log line captured.
class TablesTest : public ::testing::Test {
 protected:
  TablesTest() : previousFolder_(engine::Resources::TextFolder()) {
    engine::Resources::SetTextFolder(resources.Path().string());
    engine::SetDataFolderOverride(data.Path());
  }
  ~TablesTest() override {
    engine::Resources::SetTextFolder(previousFolder_);
    engine::SetDataFolderOverride({});
  }

  void WriteResource(const std::string& name, const std::string& text) {
    std::ofstream(resources.Path() / (name + ".json"), std::ios::binary) << text;
  }

  testing_support::TestWorld tw;
  testing_support::TempDir resources;
  testing_support::TempDir data;
  engine::LogCapture log;

 private:
  std::string previousFolder_;
};

}  // namespace game::testing
