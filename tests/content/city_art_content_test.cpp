// How the cities look: buildings drawn where they stand solid, one material per look; road
// paint that nothing collides with; sign faces that read from the driver's seat, one texture per
// kind; lettering that draws every character the signs write.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "content/Content.h"
#include "content/roads/Artwork.h"
#include "content/roads/Signs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/TestWorld.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

class CityArtTest : public ::testing::TestWithParam<const char*> {
 protected:
  testing_support::TestWorld tw;
  CityArtTest() { RegisterAll(); }

  std::vector<GameObject*> Load(const std::string& scene) {
    engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Single);
    tw.Step(1);
    std::vector<GameObject*> out;
    if (engine::Scene* s = engine::SceneManager::GetSceneByName(scene)) {
      for (GameObject* root : s->GetRootGameObjects()) out.push_back(root);
    }
    return out;
  }
};

bool IsBuilding(const std::string& name) {
  for (const char* prefix : {"HouseWest", "HouseEast", "StreetHouse", "HarbourHouse", "HarbourShop",
                             "Warehouse", "Shed", "Depot"}) {
    if (StartsWith(name, prefix)) return true;
  }
  return false;
}

// Each building stops the car with its old box and is drawn over that box: walls on the box's
// sides, standing on the ground, a roof or awning reaching out a little at most. Buildings of a
// look and colour share one textured material, and by night one glowing material per look
// lights their windows.
TEST_P(CityArtTest, BuildingsAreDrawnOverTheirBoxesInSharedMaterials) {
  const std::string city = GetParam();
  const bool night = EndsWith(city, "_Night");
  int buildings = 0;
  std::set<const engine::Material*> walls, lit;
  for (GameObject* go : Load(city)) {
    if (!IsBuilding(go->name())) continue;
    ++buildings;
    SCOPED_TRACE(go->name());
    auto* box = go->GetComponent<engine::BoxCollider>();
    auto* filter = go->GetComponent<engine::MeshFilter>();
    auto* renderer = go->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(box && filter && filter->sharedMesh() && renderer);
    ASSERT_TRUE(renderer->sharedMaterial()->mainTexture());
    walls.insert(renderer->sharedMaterial().get());
    const Vec3 half = box->size() * 0.5f;
    const engine::Bounds& drawn = filter->sharedMesh()->bounds();
    for (int axis : {0, 2}) {
      EXPECT_NEAR(drawn.min()[axis], -half[axis], 1.5f) << "axis " << axis;
      EXPECT_LE(drawn.min()[axis], -half[axis] + 0.01f) << "axis " << axis;
      EXPECT_NEAR(drawn.max()[axis], half[axis], 1.5f) << "axis " << axis;
      EXPECT_GE(drawn.max()[axis], half[axis] - 0.01f) << "axis " << axis;
    }
    EXPECT_NEAR(drawn.min().y, -half.y, 0.01f);
    EXPECT_GE(drawn.max().y, half.y - 0.01f);

    GameObject* windows = go->transform().Find("LitWindows")
                              ? &go->transform().Find("LitWindows")->gameObject()
                              : nullptr;
    EXPECT_EQ(windows != nullptr, night);
    if (windows) {
      auto* r = windows->GetComponent<engine::MeshRenderer>();
      ASSERT_TRUE(r);
      lit.insert(r->sharedMaterial().get());
      EXPECT_FALSE(windows->GetComponent<engine::Collider>());
    }
  }
  EXPECT_GT(buildings, 10);
  EXPECT_LT(walls.size(), static_cast<size_t>(buildings)) << "materials shared by look";
  EXPECT_LE(lit.size(), 4u);
}

// The lines, gutters, kerb stones, the streets' pavements and zebra stripes are drawn only: a wheel
// that crosses them meets the road beneath, never a step.
TEST_P(CityArtTest, RoadPaintIsDrawnWithoutColliders) {
  int paint = 0;
  for (GameObject* go : Load(GetParam())) {
    const std::string& n = go->name();
    if (!(EndsWith(n, "Lines") || EndsWith(n, "Gutters") || EndsWith(n, "Kerbs") ||
          EndsWith(n, "Pavements") || StartsWith(n, "Zebra"))) {
      continue;
    }
    ++paint;
    EXPECT_TRUE(go->GetComponent<engine::MeshRenderer>()) << n;
    EXPECT_FALSE(go->GetComponentInChildren<engine::Collider>()) << n;
  }
  EXPECT_GT(paint, 4);
}

INSTANTIATE_TEST_SUITE_P(Cities, CityArtTest,
                         ::testing::Values("City1_Day", "City1_Night", "City2_Day", "City2_Night"));

class SignFaceTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;

  // The painted plate of a sign built under `root`.
  static engine::MeshRenderer* Face(GameObject* root) {
    for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>()) {
      if (r->gameObject().name() == "Face") return r;
    }
    return nullptr;
  }
};

// A northbound driver sees the face: its front looks south, and the picture runs left to right
// as the driver sees it, so words and arrows are not mirrored.
TEST_F(SignFaceTest, TheFaceLooksAtTheDriverAndReadsLeftToRight) {
  for (float heading : {0.0f, 90.0f}) {
    SCOPED_TRACE(heading);
    GameObject* sign = roads::StopSign("Stop", {.at = Vec3(0, 0, 0), .heading = heading});
    engine::MeshRenderer* face = Face(sign);
    ASSERT_TRUE(face);
    const auto& mesh = *face->GetComponent<engine::MeshFilter>()->sharedMesh();
    const engine::Transform& t = face->transform();
    const Vec3 travel(std::sin(glm::radians(heading)), 0, std::cos(glm::radians(heading)));
    const Vec3 driversRight(travel.z, 0, -travel.x);
    int front = 0;
    for (size_t i = 0; i < mesh.vertices().size(); ++i) {
      const Vec3 n = t.TransformDirection(mesh.normals()[i]);
      if (glm::dot(n, -travel) < 0.99f) continue;
      ++front;
      // Across the face, the texture's u grows towards the driver's right.
      const Vec3 p = t.TransformPoint(mesh.vertices()[i]) - t.position();
      const float u = mesh.uv()[i].x - 0.5f;
      if (std::abs(u) > 0.1f) {
        EXPECT_GT(u * glm::dot(p, driversRight), 0.0f) << "vertex " << i;
      }
    }
    EXPECT_GT(front, 8);
  }
}

// Every sign of a kind shows the same texture; a limit of another number has its own, with the
// number drawn in black on the white field inside the red ring.
TEST_F(SignFaceTest, OneTexturePerKindAndNumber) {
  const auto limit = [](const char* name, float x, int value) {
    return Face(roads::SpeedLimitZone(name, Vec3(x, 0, 0), Vec3(x, 0, 30), value))
        ->sharedMaterial();
  };
  const auto forty = limit("A", 0, 40), fortyAgain = limit("B", 20, 40),
             thirty = limit("C", 40, 30);
  EXPECT_EQ(forty, fortyAgain);
  EXPECT_NE(forty->mainTexture(), thirty->mainTexture());
  EXPECT_EQ(Face(roads::StopSign("S1", {.at = Vec3(0, 0, 50)}))->sharedMaterial(),
            Face(roads::StopSign("S2", {.at = Vec3(20, 0, 50)}))->sharedMaterial());

  const engine::Texture& tex = *thirty->mainTexture();
  const int w = tex.width(), h = tex.height();
  const engine::Color ring = tex.GetPixel(w / 2, static_cast<int>(h * 0.94f));
  EXPECT_GT(ring.r, 0.6f);
  EXPECT_LT(ring.g, 0.3f);
  int ink = 0, field = 0;
  for (int y = h / 3; y < 2 * h / 3; ++y) {
    for (int x = w / 4; x < 3 * w / 4; ++x) {
      const engine::Color c = tex.GetPixel(x, y);
      ink += c.r < 0.2f && c.g < 0.2f && c.b < 0.2f;
      field += c.r > 0.9f && c.g > 0.9f;
    }
  }
  EXPECT_GT(ink, 200);
  EXPECT_GT(field, 200);
}

// Each character the signs write leaves ink, and no two digits look alike.
TEST(PictureText, EveryCharacterOfTheSignsHasItsOwnInk) {
  std::map<std::string, std::vector<uint8_t>> drawn;
  for (char c : std::string("0123456789STOPAIN")) {
    art::Picture p(32, 32, engine::Color::Black());
    p.Text(std::string(1, c), engine::Vec2(0.5f), 0.8f, engine::Color::White());
    const auto pixels = p.Texture("Glyph")->pixels();
    int ink = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) ink += pixels[i] > 128;
    EXPECT_GT(ink, 30) << c;
    if (c >= '0' && c <= '9') {
      for (const auto& [other, seen] : drawn) EXPECT_NE(seen, pixels) << c << " and " << other;
      drawn[std::string(1, c)] = pixels;
    }
  }
}

}  // namespace
}  // namespace content
