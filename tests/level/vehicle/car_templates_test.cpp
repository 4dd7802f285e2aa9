// Every catalogue car has a template of the shape the level's rules rely on.
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/CustomPlayerController.h"
#include "tests/level/vehicle/DriveFixture.h"
#include "tests/support/TempDir.h"

namespace vehicle_test {
namespace {

// Returns the CarName of the catalogue's object rows in file order, or an empty list if the text
// can't be loaded. The parse throws on malformed text and at() throws on an object row without a
// CarName, so a damaged catalogue fails the test instead of quietly shortening the list.
std::vector<std::string> CatalogueNames() {
  std::vector<std::string> names;
  auto text = engine::Resources::LoadText(content::kCarCatalogue);
  if (!text) return names;
  const auto root = nlohmann::ordered_json::parse(*text);
  for (const auto& row : root) {
    if (row.is_object()) names.push_back(row.at("CarName").get<std::string>());
  }
  return names;
}

TEST(CarTemplates, EveryCatalogueCarHasAWholeTemplate) {
  testing_support::TestWorld tw;
  content::RegisterCarTemplates();
  const auto names = CatalogueNames();
  // Without this check an empty list would skip the loop and pass with nothing tested. The count
  // has to change along with the catalogue.
  ASSERT_EQ(names.size(), 24u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    engine::GameObject* root = engine::Instantiate(engine::Resources::LoadTemplate(name));
    ASSERT_NE(root, nullptr);
    auto* vc = root->GetComponent<game::VehicleControl>();
    // The null checks are ASSERTs because the lines below dereference these pointers; a failure
    // leaves the test at once.
    ASSERT_NE(vc, nullptr);
    ASSERT_NE(root->GetComponent<game::CustomPlayerController>(), nullptr);
    auto* cars = root->GetComponent<game::Cars>();
    ASSERT_NE(cars, nullptr);
    EXPECT_EQ(cars->carName, name);
    EXPECT_EQ(cars->myMaterials.size(), 5u);
    ASSERT_NE(root->GetComponent<engine::Rigidbody>(), nullptr);

    // The rules find the car from its "Car" collider's grandparent.
    int tagged = 0;
    // The tagged collider must sit exactly two levels below the root, since the rules climb a
    // fixed number of parents. Counting to one also rules out a second "Car" collider, which would
    // make one crash reach the rules twice.
    for (auto* c : root->GetComponentsInChildren<engine::Collider>(true)) {
      if (!c->CompareTag("Car")) continue;
      ++tagged;
      ASSERT_NE(c->transform().parent(), nullptr);
      EXPECT_EQ(c->transform().parent()->parent(), &root->transform());
    }
    EXPECT_EQ(tagged, 1);

    // Front right, front left, rear right, rear left.
    const auto& w = vc->carWheels.wheels;
    ASSERT_TRUE(w.frontRight && w.frontLeft && w.backRight && w.backLeft);
    // In the car's own space +x is right and +z is forward, so two wheels put in each other's
    // slots fail one of these comparisons.
    EXPECT_GT(w.frontRight->localPosition().x, 0.0f);
    EXPECT_LT(w.frontLeft->localPosition().x, 0.0f);
    EXPECT_GT(w.frontRight->localPosition().z, w.backRight->localPosition().z);
    EXPECT_GT(w.backRight->localPosition().x, 0.0f);
    EXPECT_LT(w.backLeft->localPosition().x, 0.0f);
    for (const auto& wheel : vc->wheels) EXPECT_TRUE(wheel.collider);

    EXPECT_EQ(vc->headLights.size(), 2u);
    EXPECT_EQ(vc->brakeLightsObj.size(), 2u);
    EXPECT_EQ(vc->reverseLights.size(), 2u);
    // The number of blinkers may differ between cars, so the two sides are compared with each
    // other. Zero on both sides would pass that, hence the check for empty.
    EXPECT_EQ(vc->leftBlinker.size(), vc->rightBlinker.size());
    EXPECT_FALSE(vc->leftBlinker.empty());
    engine::Destroy(root);
    tw.Step(1);
  }
}

TEST(CarTemplates, AnUnreadableCatalogueStillLeavesTheDefaultBus) {
  testing_support::TestWorld tw;
  testing_support::TempDir dir;
  // The stream is a temporary, closed at the end of this statement, so the broken text is on disk
  // before the registration reads it.
  std::ofstream(dir.File(std::string(content::kCarCatalogue) + ".json")) << "{ not json";
  const std::string previous = engine::Resources::TextFolder();
  engine::Resources::SetTextFolder(dir.Path().string());
  engine::LogCapture cap;
  content::RegisterCarTemplates();
  // The folder goes back before the first assertion, because a failed ASSERT would return early
  // and leave later tests reading the temporary one.
  engine::Resources::SetTextFolder(previous);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "catalogue cannot be read"));
  engine::GameObject* bus =
      engine::Instantiate(engine::Resources::LoadTemplate(game::VornGameConstants::defaultBus));
  ASSERT_NE(bus, nullptr);
  EXPECT_NE(bus->GetComponent<game::VehicleControl>(), nullptr);
  // Put the real templates back for the tests that follow in this program.
  content::RegisterCarTemplates();
}

}  // namespace
}  // namespace vehicle_test
