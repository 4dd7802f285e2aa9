/*
 * Checks loading, unloading and creating scenes, moving objects between them, and the templates
 * and assets they draw on. Load and unload calls queue a request, so tests step the world before
 * they look at the scenes or their objects, while IsLoaded already answers as the queue will leave
 * things. Creating a scene or moving an object to one takes effect without a step. The fixture
 * registers three scenes whose builders create one object named after the scene, which shows
 * whether a scene was built.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

struct SceneTest : testing::Test {
  testing_support::TestWorld tw;
  SceneTest() {
    for (const char* n : {"Alone", "Extra1", "Extra2"}) {
      // The builder runs later, during a step, so it keeps n by value; n points to a string
      // literal, which lives as long as the program.
      SceneManager::Register(n, [n](Scene&) { GameObject::Create(std::string(n) + "Object"); });
    }
  }
  std::vector<std::string> Loaded() {
    std::vector<std::string> out;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
      out.push_back(SceneManager::GetSceneAt(i)->name());
    }
    return out;
  }
};

TEST_F(SceneTest, LoadAloneThenTwoAdditiveInOneFrameLeavesExactlyThoseInOrder) {
  SceneManager::LoadScene("Extra1");
  tw.Step();
  // The load alone removes the Extra1 from the previous step, and the additive request behind it
  // builds Extra1 again. Its place after Alone shows that it is the new one.
  SceneManager::LoadScene("Alone");
  SceneManager::LoadScene("Extra1", LoadSceneMode::Additive);
  SceneManager::LoadScene("Extra2", LoadSceneMode::Additive);
  EXPECT_TRUE(SceneManager::IsLoaded("Extra2")) << "loaded from the request on";
  tw.Step();
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Alone", "Extra1", "Extra2"}));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alone");
  EXPECT_NE(GameObject::Find("Extra2Object"), nullptr);
}

TEST_F(SceneTest, IsLoadedFollowsTheQueueInOrder) {
  SceneManager::LoadScene("Alone");
  SceneManager::LoadScene("Extra1", LoadSceneMode::Additive);
  SceneManager::UnloadSceneAsync("Extra1");
  EXPECT_TRUE(SceneManager::IsLoaded("Alone"));
  // The unload stands behind the load in the queue, so the answer is already false although
  // neither has been carried out.
  EXPECT_FALSE(SceneManager::IsLoaded("Extra1"));
  tw.Step();
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Alone"}));
}

TEST_F(SceneTest, UnloadingASceneTurnsItsHandlesToNone) {
  SceneManager::LoadScene("Alone");
  SceneManager::LoadScene("Extra1", LoadSceneMode::Additive);
  tw.Step();
  Ref<GameObject> extra(GameObject::Find("Extra1Object"));
  Ref<GameObject> alone(GameObject::Find("AloneObject"));
  ASSERT_TRUE(extra);
  SceneManager::UnloadSceneAsync("Extra1");
  tw.Step();
  EXPECT_FALSE(extra);
  EXPECT_TRUE(alone);
}

TEST_F(SceneTest, AnUnknownSceneIsRefusedWithAnError) {
  LogCapture capture;
  AsyncOperation op = SceneManager::LoadScene("Nowhere");
  EXPECT_TRUE(op.isDone());
  EXPECT_FALSE(SceneManager::IsLoaded("Nowhere"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Nowhere"));
}

// The routine has no end of its own, so its count goes on growing only while its owner and the
// routine survive.
struct Ticker : Behaviour {
  int ticks = 0;
  Routine Run() {
    for (;;) {
      co_await Wait(0.1f);
      ++ticks;
    }
  }
};

TEST_F(SceneTest, ASurvivingObjectKeepsItsRoutinesAcrossALoadAlone) {
  SceneManager::LoadScene("Alone");
  tw.Step();
  auto* go = GameObject::Create("Keeper");
  auto* t = go->AddComponent<Ticker>();
  // Keeps the object out of the scenes that a load alone clears; AloneObject, which lacks this
  // call, is gone afterwards.
  DontDestroyOnLoad(go);
  t->StartCoroutine(t->Run());
  Ref<GameObject> aloneObject(GameObject::Find("AloneObject"));
  tw.StepSeconds(0.35f);
  const int before = t->ticks;
  SceneManager::LoadScene("Extra1");
  tw.StepSeconds(0.5f);
  EXPECT_FALSE(aloneObject);
  ASSERT_NE(GameObject::Find("Keeper"), nullptr);
  // Waits of 0.1 s fit about five times into 0.5 s. Asking for four leaves room for waits that end
  // on a frame boundary.
  EXPECT_GE(t->ticks, before + 4);
}

TEST_F(SceneTest, ARunTimeSceneTakesMovedObjectsAndItsChildren) {
  SceneManager::LoadScene("Alone");
  tw.Step();
  Scene* traffic = SceneManager::CreateScene("traffic");
  auto* car = GameObject::Create("TrafficCar");
  auto* wheel = GameObject::Create("Wheel", &car->transform());
  // Only the root is passed, and its child changes scene with it.
  SceneManager::MoveGameObjectToScene(car, traffic);
  EXPECT_EQ(wheel->scene(), traffic);
  EXPECT_TRUE(SceneManager::IsLoaded("traffic"));
  Ref<GameObject> ref(car);
  SceneManager::LoadScene("Extra1");
  tw.Step();
  EXPECT_FALSE(ref) << "a run-time scene goes with a load alone";
}

// Every object with its scene and parent, to show that a refused request moved nothing.
std::vector<std::string> Layout() {
  std::vector<std::string> out;
  for (GameObject* go : World::Current().AllObjects()) {
    const Transform* parent = go->transform().parent();
    out.push_back(go->name() + "@" + go->scene()->name() + "<" +
                  (parent ? parent->gameObject().name() : ""));
  }
  return out;
}

TEST_F(SceneTest, RefusedSceneRequestsAreLoggedAndChangeNothing) {
  SceneManager::LoadScene("Alone");
  tw.Step();
  Scene* traffic = SceneManager::CreateScene("traffic");
  auto* car = GameObject::Create("Car");
  GameObject::Create("Wheel", &car->transform());

  struct Case {
    const char* name;
    std::function<void()> request;
    LogLevel level;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"moving a child to another scene",
       [traffic] { SceneManager::MoveGameObjectToScene(GameObject::Find("Wheel"), traffic); },
       LogLevel::Error, "Only root objects can move to another scene ('Wheel')"},
      {"a second run-time scene of one name",
       [traffic] { EXPECT_EQ(SceneManager::CreateScene("traffic"), traffic); }, LogLevel::Error,
       "A scene named 'traffic' is already loaded"},
      {"unloading a scene that is not loaded", [] { SceneManager::UnloadSceneAsync("Extra2"); },
       LogLevel::Warning, "Scene 'Extra2' can't be unloaded: it is not loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for every case, so each request is compared with the state just before it.
    const std::vector<std::string> scenes = Loaded();
    const std::vector<std::string> layout = Layout();
    LogCapture capture;
    c.request();
    // A request that was queued by mistake would be carried out here and show up in the
    // comparisons below.
    tw.Step();
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, c.level);
    EXPECT_EQ(capture.Entries()[0].text, c.line);
    EXPECT_EQ(Loaded(), scenes);
    EXPECT_EQ(Layout(), layout);
  }
}

TEST_F(SceneTest, TemplatesBuildWholeHierarchiesBeforeAwake) {
  struct SeesChild : Behaviour {
    bool sawChild = false;
    // Finds the child although it is created after this component is added: Awake waits until the
    // builder has returned the whole hierarchy.
    void Awake() override { sawChild = transform().Find("Child") != nullptr; }
  };
  Resources::RegisterTemplate("Test/Thing", [] {
    auto* root = GameObject::Create("Thing");
    root->AddComponent<SeesChild>();
    GameObject::Create("Child", &root->transform());
    return root;
  });
  GameObject* a =
      Instantiate(Resources::LoadTemplate("Test/Thing"), Vec3(1, 2, 3), Quaternion::identity);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->GetComponent<SeesChild>()->sawChild);
  EXPECT_EQ(a->transform().position(), Vec3(1, 2, 3));
  LogCapture capture;
  EXPECT_FALSE(Resources::LoadTemplate("Test/Missing"));
  EXPECT_EQ(Instantiate(Resources::LoadTemplate("Test/Missing")), nullptr);
  // Two lookups of the missing template and one Instantiate without a template log a single error
  // between them.
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(SceneTest, AssetsAndTextResourcesAreNoneWhenMissing) {
  struct Config {
    int value = 7;
  };
  Resources::RegisterAsset("Test/Config", std::make_shared<Config>());
  ASSERT_NE(Resources::Load<Config>("Test/Config"), nullptr);
  EXPECT_EQ(Resources::Load<Config>("Test/Config")->value, 7);
  EXPECT_EQ(Resources::Load<int>("Test/Config"), nullptr) << "wrong type reads as none";
  EXPECT_EQ(Resources::Load<Config>("Test/Nothing"), nullptr);
  EXPECT_FALSE(Resources::LoadText("no_such_table").has_value());
}

// The scene events are static: what one world subscribed must not fire in the next.
TEST(SceneEventsTest, HandlersEndWithTheirWorld) {
  SceneManager::Register("Events", [](Scene&) {});
  // Declared outside the block, so the references held by the handlers outlive the first world.
  int loads = 0, unloads = 0;
  {
    testing_support::TestWorld first;
    SceneManager::sceneLoaded().Subscribe([&loads](Scene*, LoadSceneMode) { ++loads; });
    SceneManager::sceneUnloaded().Subscribe([&unloads](const std::string&) { ++unloads; });
    SceneManager::LoadScene("Events");
    first.Step();
    ASSERT_EQ(loads, 1);
    ASSERT_EQ(unloads, 1) << "the load alone unloads the first scene";
  }
  testing_support::TestWorld second;
  SceneManager::LoadScene("Events");
  second.Step();
  // Both counts stay at 1, so neither the end of the first world nor the load in the second
  // reached the old handlers.
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(unloads, 1);
}

}  // namespace
