/*
 * Checks the order and timing of the hooks an object receives from creation to destruction, and
 * that refused requests and throwing callbacks leave the frame running. Most tests attach Recorder
 * components that write to the fixture's log, step the world by a chosen delta and compare the
 * lines. Awake and OnEnable of an active object are logged during creation, so tests that care
 * about a later frame empty the log first. The delta decides how many fixed steps a frame runs:
 * here 0.02 gives one, 0.04 two and 0.01 none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "tests/core/Recorder.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct LifecycleTest : testing::Test {
  // Declared before the world: the world's teardown still records OnDisable / OnDestroy.
  std::vector<std::string> log;
  testing_support::TestWorld tw;

  // For an object that is active in the hierarchy, Awake and OnEnable are already in the log when
  // this returns. Under an inactive parent both wait until the parent is activated.
  Recorder* Make(const std::string& name, Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    return go->AddComponent<Recorder>(&log);
  }
  // Leaves the log empty, so the next check sees only what was recorded after this call.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST_F(LifecycleTest, EveryAwakeOfALoadRunsBeforeAnyStart) {
  // The builder runs inside Step, when the queued load is carried out. Both objects wake there,
  // ahead of the Start phase of that same frame.
  SceneManager::Register("TwoObjects", [this](Scene&) {
    Make("A");
    Make("B");
  });
  SceneManager::LoadScene("TwoObjects");
  tw.Step(1, 0.02f);
  // The frame goes on to its updates, so the log holds more than the six lines compared. The
  // assertion also keeps begin() + 6 within the vector.
  ASSERT_GE(log.size(), 6u);
  EXPECT_THAT(std::vector<std::string>(log.begin(), log.begin() + 6),
              ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start"));
}

TEST_F(LifecycleTest, FrameRunsItsPhasesInOrder) {
  struct Phases : Recorder {
    using Recorder::Recorder;
    void Start() override {
      Recorder::Start();
      // A delay of 0 still goes through the invoke phase: the callback comes after this frame's
      // Update, not from inside Start.
      Invoke("inv", 0.0f, [this] { Add("Invoke"); });
      // The body runs at once up to its first co_await, which is why RoutineBegin follows Start
      // directly and precedes FixedUpdate.
      StartCoroutine(Body());
    }
    Routine Body() {
      Add("RoutineBegin");
      // Resumes in the next frame, between Update and LateUpdate. The wait for the end of the
      // frame then finishes in that same frame, after LateUpdate.
      co_await NextFrame();
      Add("RoutineNextFrame");
      co_await EndOfFrame();
      Add("RoutineEndOfFrame");
    }
  };
  auto* go = GameObject::Create("P");
  go->AddComponent<Phases>(&log);
  // Drops Awake and OnEnable, which were logged when the component was added.
  Take();
  tw.Step(1, 0.02f);  // exactly one fixed step
  tw.Step(1, 0.02f);
  EXPECT_THAT(log, ElementsAre("P.Start", "P.RoutineBegin", "P.FixedUpdate", "P.Update", "P.Invoke",
                               "P.LateUpdate",  // frame 1
                               "P.FixedUpdate", "P.Update", "P.RoutineNextFrame", "P.LateUpdate",
                               "P.RoutineEndOfFrame"));  // frame 2
}

// A component made in the middle of a frame starts right before its first call, which may come
// later in that same frame.
TEST_F(LifecycleTest, AComponentMadeDuringTheFrameStartsBeforeItsFirstCall) {
  // Creates one object from whichever phase the case picks, so the cases differ only in how much
  // of the frame is left for the newcomer.
  struct Spawner : Behaviour {
    std::vector<std::string>* log = nullptr;
    bool inFixedUpdate = false;
    bool done = false;
    void Spawn() {
      // Both hooks run again in later steps and frames; without this guard a delta of 0.04 would
      // create a second object in the second fixed step.
      if (done) return;
      done = true;
      GameObject::Create("New")->AddComponent<Recorder>(log);
    }
    void FixedUpdate() override {
      if (inFixedUpdate) Spawn();
    }
    void Update() override {
      if (!inFixedUpdate) Spawn();
    }
  };
  struct Case {
    const char* name;
    bool inFixedUpdate;
    float dt;
    std::vector<std::string> frame1, frame2;
  };
  const std::vector<Case> cases = {
      // Two fixed steps: the second one is the new component's first call.
      {"in the first of two fixed steps",
       true,
       0.04f,
       {"New.Awake", "New.OnEnable", "New.Start", "New.FixedUpdate", "New.Update",
        "New.LateUpdate"},
       {"New.FixedUpdate", "New.FixedUpdate", "New.Update", "New.LateUpdate"}},
      // One fixed step: Update comes first.
      {"in the only fixed step",
       true,
       0.02f,
       {"New.Awake", "New.OnEnable", "New.Start", "New.Update", "New.LateUpdate"},
       {"New.FixedUpdate", "New.Update", "New.LateUpdate"}},
      // The Update pass has gone by, and LateUpdate waits for Start: it starts next frame.
      {"in Update",
       false,
       0.02f,
       {"New.Awake", "New.OnEnable"},
       {"New.Start", "New.FixedUpdate", "New.Update", "New.LateUpdate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    // Setting the fields after AddComponent is early enough, because Spawner overrides no hook
    // that runs before the Step below.
    spawner->log = &log;
    spawner->inFixedUpdate = c.inFixedUpdate;
    tw.Step(1, c.dt);
    EXPECT_EQ(Take(), c.frame1);
    tw.Step(1, c.dt);
    EXPECT_EQ(Take(), c.frame2);
    Destroy(&spawner->gameObject());
    // The newcomer must go too, or its lines would mix into the next case's log. The step with
    // delta 0 carries out both destroys, and Take discards what they recorded.
    Destroy(GameObject::Find("New"));
    tw.Step(1, 0.0f);
    Take();
  }
}

TEST_F(LifecycleTest, SetActiveTakesEffectAtOnceAndNeverRepeatsAwakeOrStart) {
  Recorder* r = Make("A");
  tw.Step();
  Take();
  // The hook runs inside the SetActive call, so its line is there without a step.
  r->gameObject().SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("A.OnDisable"));
  tw.Step();
  EXPECT_TRUE(log.empty()) << "an inactive object gets no updates";
  r->gameObject().SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("A.OnEnable"));
  // No fixed step is due at 0.01, so FixedUpdate is absent. The missing Start line shows that
  // being enabled again does not start the component a second time.
  tw.Step(1, 0.01f);
  EXPECT_THAT(Take(), ElementsAre("A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, ObjectCreatedUnderAnInactiveParentWakesOnActivation) {
  auto* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  Make("Child", &parent->transform());
  tw.Step();
  EXPECT_TRUE(log.empty());
  // The first activation brings the Awake that creation held back, followed by OnEnable, both
  // before SetActive returns.
  parent->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("Child.Awake", "Child.OnEnable"));
}

TEST_F(LifecycleTest, DisablingABehaviourStopsItsHooksButNotItsObject) {
  Recorder* r = Make("A");
  tw.Step();
  Take();
  // Switches off this one component and leaves the object active; OnDisable again comes before the
  // call returns.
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
      // The second request adds nothing: OnDisable and OnDestroy still appear once each in the
      // expected log.
      Destroy(&gameObject());
      // The object can still be used here because it is removed only at the end of the frame.
      Add(gameObject().name() + "-still-here");
    }
  };
  auto* go = GameObject::Create("A");
  go->AddComponent<SelfDestroyInUpdate>(&log);
  Ref<GameObject> ref(go);
  Take();
  tw.Step(1, 0.01f);
  EXPECT_FALSE(ref);
  // LateUpdate is missing although the object still exists during that phase: once marked for
  // destruction it gets no more frame hooks, only OnDisable and OnDestroy.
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
  // Awake runs inside AddComponent, so the object is already marked for destruction before its
  // first frame.
  go->AddComponent<DieInAwake>(&log);
  tw.Step(3);
  // OnDestroy comes because Awake ran, while OnDisable is left out because OnEnable never did.
  // Three steps show that nothing arrives late.
  EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndTheirHandles) {
  Recorder* parent = Make("P");
  Recorder* child = Make("C", &parent->transform());
  // A Ref reads as false once its target is gone, so these can be tested after the destroy, when
  // the raw pointers may no longer be used.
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
  // Passing the component, not its object, removes the component alone.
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
  // 0.9 s is short of the delay of 1 s, and the next 0.2 s brings the total to 1.1 s, past it.
  tw.StepSeconds(0.9f);
  EXPECT_TRUE(ref);
  tw.StepSeconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, HooksThatThrowAreLoggedAndTheFrameGoesOn) {
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  // Created before the recorder, so its Update throws first; the line After.Update then proves
  // that the walk went on past the exception.
  GameObject::Create("T")->AddComponent<Thrower>();
  Make("After");
  LogCapture capture;
  tw.Step();
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
  EXPECT_THAT(log, testing::Contains("After.Update"));
}

// A user callback may throw anything; it is logged where it happened and the frame goes on.
TEST_F(LifecycleTest, CallbacksThatThrowANonStandardValueAreLoggedAndTheFrameGoesOn) {
  // An int is not a std::exception, so a catch clause for that type alone would let these values
  // through.
  struct Throws : Behaviour {
    bool resumed = false;
    void OnApplicationPause(bool) override { throw 7; }
    void OnApplicationFocus(bool) override { throw 7; }
    void OnApplicationQuit() override { throw 7; }
    Routine BadCondition() {
      co_await Until([]() -> bool { throw 7; });
      resumed = true;
    }
  };
  SceneManager::Register("ThrowsInt", [](Scene&) { throw 7; });
  Resources::RegisterTemplate("Test/ThrowsInt", []() -> GameObject* { throw 7; });
  auto* t = GameObject::Create("T")->AddComponent<Throws>();
  t->RegisterMessage("Boom", [](const std::any&) { throw 7; });
  // This object has no part in the failures. Its Update line after each case shows that the frame
  // still reached the others.
  Make("After");
  tw.Step();

  struct Case {
    const char* name;
    std::function<void()> call;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"invoke", [t] { t->Invoke("Boom", 0.0f, [] { throw 7; }); }, "Invoke Boom failed"},
      {"SendMessage", [t] { t->gameObject().SendMessage("Boom"); },
       "SendMessage Boom on 'T' failed"},
      {"scene builder", [] { SceneManager::LoadScene("ThrowsInt", LoadSceneMode::Additive); },
       "Building scene 'ThrowsInt' failed"},
      {"template builder", [] { Instantiate(Resources::LoadTemplate("Test/ThrowsInt")); },
       "Building template 'Test/ThrowsInt' failed"},
      {"pause hook", [this] { tw.world().SetApplicationPaused(true); },
       "OnApplicationPause of 'T' failed"},
      {"focus hook", [this] { tw.world().SetApplicationFocus(false); },
       "OnApplicationFocus of 'T' failed"},
      {"quit hook", [this] { tw.world().ApplicationQuit(); }, "OnApplicationQuit of 'T' failed"},
      {"routine condition", [t] { t->StartCoroutine(t->BadCondition()); },
       "routine wait condition failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Take();
    LogCapture capture;
    c.call();
    // Some cases throw inside the call itself, but the invoke, the additive load and the routine
    // condition are reached only when a frame runs, so every case gets a step before its check.
    tw.Step();
    // The whole line must match, so the failure has to be reported with the right hook or request
    // and the right name.
    EXPECT_TRUE(capture.ContainsExact(LogLevel::Error, c.line));
    EXPECT_THAT(log, testing::Contains("After.Update"));
  }
  EXPECT_TRUE(t->resumed) << "a condition that throws ends the wait";
}

// Each of these is refused with one log line, and the object carries on as before.
TEST_F(LifecycleTest, RefusedRequestsAreLoggedAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(Recorder*)> request;
    LogLevel level;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"repeating invoke with period 0",
       [](Recorder* r) { r->InvokeRepeating("Tick", 0.0f, 0.0f, [r] { r->Add("Tick"); }); },
       LogLevel::Error, "InvokeRepeating 'Tick' needs a period above 0"},
      {"repeating invoke with a negative period",
       [](Recorder* r) { r->InvokeRepeating("Tick", 0.5f, -1.0f, [r] { r->Add("Tick"); }); },
       LogLevel::Error, "InvokeRepeating 'Tick' needs a period above 0"},
      {"destroying a Transform", [](Recorder* r) { Destroy(&r->transform()); }, LogLevel::Error,
       "Can't destroy the Transform of 'A'; destroy the object instead"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder* r = Make("A");
    Ref<Recorder> ref(r);
    Ref<Transform> transform(&r->transform());
    tw.Step();
    Take();
    LogCapture capture;
    c.request(r);
    // One second is longer than the 0.5 s delay in the second case, so a repeating invoke accepted
    // by mistake would have time to log a Tick line.
    tw.StepSeconds(1.0f);
    // Exactly one entry is required before Entries()[0] is read, which also catches a refusal that
    // is logged twice.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, c.level);
    EXPECT_EQ(capture.Entries()[0].text, c.line);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(transform);
    // Nothing may stay scheduled after a refusal, even if it has not fired yet.
    EXPECT_FALSE(r->IsInvoking());
    const std::vector<std::string> after = Take();
    EXPECT_THAT(after, testing::Contains("A.Update"));
    EXPECT_THAT(after, testing::Not(testing::Contains("A.Tick")));
    EXPECT_THAT(after, testing::Not(testing::Contains("A.OnDestroy")));
    Destroy(&r->gameObject());
    tw.Step();
  }
}

TEST_F(LifecycleTest, SendMessageReachesEveryRegisteredHandler) {
  auto* go = GameObject::Create("M");
  int sum = 0;
  for (int i = 0; i < 2; ++i) {
    auto* c = go->AddComponent<Behaviour>();
    // The argument travels as std::any, and any_cast throws unless the type is exactly int. Two
    // components receive 5 each, which gives the sum of 10.
    c->RegisterMessage("Add", [&sum](const std::any& a) { sum += std::any_cast<int>(a); });
  }
  go->SendMessage("Add", 5);
  EXPECT_EQ(sum, 10);
  LogCapture capture;
  go->SendMessage("Nobody");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Nobody"));
  // This option silences the warning for a message without a receiver, so the count stays at the
  // one from the call before.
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
  // A leading slash ties the path to a root object. A is a child of Root, so nothing matches,
  // whereas a bare name is found at any depth.
  EXPECT_EQ(GameObject::Find("/A/B"), nullptr);
  EXPECT_EQ(root->transform().Find("A/B"), &b->transform());
  EXPECT_EQ(GameObject::FindWithTag("Car"), b);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), b->GetComponent<Recorder>());
  // The search starts at the object itself, so B's own Transform is returned and not that of its
  // parent A.
  EXPECT_EQ(b->GetComponentInParent<Transform>(), &b->transform());
  // B itself is not switched off; an inactive parent is enough to hide it from the searches unless
  // they are told to include inactive objects.
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("B"), nullptr) << "inactive objects are not found";
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), b->GetComponent<Recorder>());
}

}  // namespace
