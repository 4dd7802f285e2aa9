#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/core/Recorder.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct LifecycleTest : testing::Test {
  // Declared before the world: the world's teardown still records OnDisable / OnDestroy.
  std::vector<std::string> log;
  testing_support::TestWorld tw;

  Recorder* Make(const std::string& name, Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    return go->AddComponent<Recorder>(&log);
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST_F(LifecycleTest, EveryAwakeOfALoadRunsBeforeAnyStart) {
  SceneManager::Register("TwoObjects", [this](Scene&) {
    Make("A");
    Make("B");
  });
  SceneManager::LoadScene("TwoObjects");
  tw.Step(1, 0.02f);
  ASSERT_GE(log.size(), 6u);
  EXPECT_THAT(std::vector<std::string>(log.begin(), log.begin() + 6),
              ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start"));
}

TEST_F(LifecycleTest, FrameRunsItsPhasesInOrder) {
  struct Phases : Recorder {
    using Recorder::Recorder;
    void Start() override {
      Recorder::Start();
      Invoke("inv", 0.0f, [this] { Add("Invoke"); });
      StartCoroutine(Body());
    }
    Routine Body() {
      Add("RoutineBegin");
      co_await NextFrame();
      Add("RoutineNextFrame");
      co_await EndOfFrame();
      Add("RoutineEndOfFrame");
    }
  };
  auto* go = GameObject::Create("P");
  go->AddComponent<Phases>(&log);
  Take();
  tw.Step(1, 0.02f);  // exactly one fixed step
  tw.Step(1, 0.02f);
  EXPECT_THAT(log, ElementsAre("P.Start", "P.RoutineBegin", "P.FixedUpdate", "P.Update", "P.Invoke",
                               "P.LateUpdate",  // frame 1
                               "P.FixedUpdate", "P.Update", "P.RoutineNextFrame", "P.LateUpdate",
                               "P.RoutineEndOfFrame"));  // frame 2
}

TEST_F(LifecycleTest, SetActiveTakesEffectAtOnceAndNeverRepeatsAwakeOrStart) {
  Recorder* r = Make("A");
  tw.Step();
  Take();
  r->gameObject().SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("A.OnDisable"));
  tw.Step();
  EXPECT_TRUE(log.empty()) << "an inactive object gets no updates";
  r->gameObject().SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("A.OnEnable"));
  tw.Step(1, 0.01f);
  EXPECT_THAT(Take(), ElementsAre("A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, ObjectCreatedUnderAnInactiveParentWakesOnActivation) {
  auto* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  Make("Child", &parent->transform());
  tw.Step();
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("Child.Awake", "Child.OnEnable"));
}

TEST_F(LifecycleTest, DisablingABehaviourStopsItsHooksButNotItsObject) {
  Recorder* r = Make("A");
  tw.Step();
  Take();
  r->enabled(false);
  EXPECT_THAT(Take(), ElementsAre("A.OnDisable"));
  tw.Step();
  EXPECT_TRUE(log.empty());
  r->enabled(true);
  EXPECT_THAT(Take(), ElementsAre("A.OnEnable"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndIdempotent) {
  struct SelfDestroyInUpdate : Recorder {
    using Recorder::Recorder;
    void Update() override {
      Recorder::Update();
      Destroy(&gameObject());
      Destroy(&gameObject());
      Add(gameObject().name() + "-still-here");
    }
  };
  auto* go = GameObject::Create("A");
  go->AddComponent<SelfDestroyInUpdate>(&log);
  Ref<GameObject> ref(go);
  Take();
  tw.Step(1, 0.01f);
  EXPECT_FALSE(ref);
  EXPECT_THAT(Take(),
              ElementsAre("A.Start", "A.Update", "A.A-still-here", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifecycleTest, ObjectDestroyedInItsOwnAwakeGetsNoEnableOrStart) {
  struct DieInAwake : Recorder {
    using Recorder::Recorder;
    void Awake() override {
      Recorder::Awake();
      Destroy(&gameObject());
    }
  };
  auto* go = GameObject::Create("A");
  go->AddComponent<DieInAwake>(&log);
  tw.Step(3);
  EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndTheirHandles) {
  Recorder* parent = Make("P");
  Recorder* child = Make("C", &parent->transform());
  Ref<Recorder> childRef(child);
  Ref<GameObject> childObject(&child->gameObject());
  Destroy(&parent->gameObject());
  EXPECT_TRUE(childRef) << "still there until the end of the frame";
  tw.Step();
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(childObject);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  Recorder* r = Make("A");
  Ref<Recorder> ref(r);
  Ref<GameObject> go(&r->gameObject());
  Destroy(r);
  tw.Step();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(go);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
  Recorder* r = Make("A");
  Ref<Recorder> ref(r);
  Destroy(&r->gameObject(), 1.0f);
  tw.StepSeconds(0.9f);
  EXPECT_TRUE(ref);
  tw.StepSeconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, HooksThatThrowAreLoggedAndTheFrameGoesOn) {
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject::Create("T")->AddComponent<Thrower>();
  Make("After");
  LogCapture capture;
  tw.Step();
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
  EXPECT_THAT(log, testing::Contains("After.Update"));
}

TEST_F(LifecycleTest, SendMessageReachesEveryRegisteredHandler) {
  auto* go = GameObject::Create("M");
  int sum = 0;
  for (int i = 0; i < 2; ++i) {
    auto* c = go->AddComponent<Behaviour>();
    c->RegisterMessage("Add", [&sum](const std::any& a) { sum += std::any_cast<int>(a); });
  }
  go->SendMessage("Add", 5);
  EXPECT_EQ(sum, 10);
  LogCapture capture;
  go->SendMessage("Nobody");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Nobody"));
  go->SendMessage("Nobody", {}, SendMessageOptions::DontRequireReceiver);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST_F(LifecycleTest, FindsByNamePathTagAndType) {
  auto* root = GameObject::Create("Root");
  auto* a = GameObject::Create("A", &root->transform());
  auto* b = GameObject::Create("B", &a->transform());
  b->tag("Car");
  b->AddComponent<Recorder>(&log);
  EXPECT_EQ(GameObject::Find("B"), b);
  EXPECT_EQ(GameObject::Find("Root/A/B"), b);
  EXPECT_EQ(GameObject::Find("/A/B"), nullptr);
  EXPECT_EQ(root->transform().Find("A/B"), &b->transform());
  EXPECT_EQ(GameObject::FindWithTag("Car"), b);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), b->GetComponent<Recorder>());
  EXPECT_EQ(b->GetComponentInParent<Transform>(), &b->transform());
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("B"), nullptr) << "inactive objects are not found";
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), b->GetComponent<Recorder>());
}

}  // namespace
