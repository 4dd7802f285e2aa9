/*
 * Checks which components a frame calls and in what order, how destroying objects affects those
 * walks and the lists of children, and what the profile counts. Components that override different
 * hooks write to one shared log, and its lines show that calls follow creation order within a
 * phase. Destroyed objects are skipped from the request on, but leave the lists at the end of the
 * frame. Deltas pick the number of fixed steps: 0 gives none, 0.02 one and 0.04 two.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/core/Recorder.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct SchedulerTest : testing::Test {
  // Declared before the world so that it is destroyed after it; hooks that run during teardown
  // still write here.
  std::vector<std::string> log;
  testing_support::TestWorld tw;

  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

// Records the hooks it overrides, and only those.
struct Logs : Behaviour {
  explicit Logs(std::vector<std::string>* l) : log(l) {}
  void Add(const char* hook) { log->push_back(gameObject().name() + "." + hook); }
  std::vector<std::string>* log;
};
struct WakesOnly : Logs {
  using Logs::Logs;
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
};
struct StartsOnly : Logs {
  using Logs::Logs;
  void Start() override { Add("Start"); }
};
// Awake and OnEnable are not frame hooks, so a type that overrides only these has an empty mask,
// worked out at compile time.
static_assert(Component::FrameHooksOf<WakesOnly>() == 0, "a data holder costs nothing per frame");

// The ways a type may come to override Update; each must be called.
struct UpdateBase : Logs {
  using Logs::Logs;
  void Update() override { Add("Update"); }
};
struct InheritsUpdate : UpdateBase {
  using UpdateBase::UpdateBase;
};
// Access is checked where a name is used, not when a virtual call is dispatched, so a call through
// the base class still reaches this override.
struct PrivateUpdate : Logs {
  using Logs::Logs;

 private:
  void Update() override { Add("Update"); }
};
template <typename Base>
struct ThroughTemplate : Base {
  using Base::Base;
};

TEST_F(SchedulerTest, HooksReachEveryOverriderAndOnlyThoseAreWalked) {
  Recorder* a = GameObject::Create("A")->AddComponent<Recorder>(&log);
  auto* wakes = GameObject::Create("W")->AddComponent<WakesOnly>(&log);
  // Overrides neither Update nor FixedUpdate: still starts in phase 2, in creation order.
  GameObject::Create("S")->AddComponent<StartsOnly>(&log);
  GameObject::Create("I")->AddComponent<InheritsUpdate>(&log);
  GameObject::Create("P")->AddComponent<PrivateUpdate>(&log);
  GameObject::Create("T")->AddComponent<ThroughTemplate<UpdateBase>>(&log);
  // S, I, P and T are missing because they override neither of the two hooks that run at creation.
  EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable", "W.Awake", "W.OnEnable"));

  tw.Step(1, 0.02f);
  EXPECT_THAT(Take(), ElementsAre("A.Start", "S.Start", "A.FixedUpdate", "A.Update", "I.Update",
                                  "P.Update", "T.Update", "A.LateUpdate"));

  // A data holder's own hooks still come on time.
  wakes->gameObject().SetActive(false);
  wakes->gameObject().SetActive(true);
  // With a delta of 0 no fixed step is due, but Update and LateUpdate still run.
  tw.Step(1, 0.0f);
  EXPECT_THAT(Take(), ElementsAre("W.OnEnable", "A.Update", "I.Update", "P.Update", "T.Update",
                                  "A.LateUpdate"));
  EXPECT_TRUE(a->started());
}

// Destroying in the middle of a phase: the destroyed get no more calls that frame, the others
// keep their creation order in every phase afterwards, newcomers go last.
TEST_F(SchedulerTest, DestroyingDuringAPhaseKeepsTheOrderAndSkipsTheDestroyed) {
  struct Killer : Recorder {
    using Recorder::Recorder;
    std::vector<Object*> victims;
    void Update() override {
      Recorder::Update();
      // The list is emptied before the destroys, so the next frame's Update does not pass pointers
      // to objects that are already gone.
      for (Object* v : std::exchange(victims, {})) Destroy(v);
    }
  };
  std::vector<Recorder*> r;
  Killer* killer = nullptr;
  // Enough objects that the lists close their gaps at the end of the frame.
  for (int i = 0; i < 12; ++i) {
    r.push_back(GameObject::Create("R" + std::to_string(i))->AddComponent<Recorder>(&log));
    // Placed second, right after R0, so that the walk has one victim behind it and the others
    // still ahead.
    if (i == 0) killer = GameObject::Create("K")->AddComponent<Killer>(&log);
  }
  tw.Step(1, 0.0f);
  // Objects on both sides of the killer in the walk, and one component alone.
  for (size_t i : {0, 1, 3, 4, 5, 6, 7, 8, 10}) killer->victims.push_back(&r[i]->gameObject());
  killer->victims.push_back(r[2]);
  Take();
  tw.Step(1, 0.0f);
  // R0 had its Update before the killer ran, but gets no LateUpdate. R9 and R11 alone are spared.
  // The destroys follow the order of the requests, which is why R2, added last, comes after R10.
  EXPECT_THAT(Take(), ElementsAre("R0.Update", "K.Update", "R9.Update", "R11.Update",
                                  "K.LateUpdate", "R9.LateUpdate", "R11.LateUpdate", "R0.OnDisable",
                                  "R0.OnDestroy", "R1.OnDisable", "R1.OnDestroy", "R3.OnDisable",
                                  "R3.OnDestroy", "R4.OnDisable", "R4.OnDestroy", "R5.OnDisable",
                                  "R5.OnDestroy", "R6.OnDisable", "R6.OnDestroy", "R7.OnDisable",
                                  "R7.OnDestroy", "R8.OnDisable", "R8.OnDestroy", "R10.OnDisable",
                                  "R10.OnDestroy", "R2.OnDisable", "R2.OnDestroy"));
  ASSERT_NE(GameObject::Find("R2"), nullptr) << "a destroyed component leaves its object";

  // Joins after the gaps are closed, and must come last in every phase, behind K, R9 and R11.
  GameObject::Create("New")->AddComponent<Recorder>(&log);
  Take();
  tw.Step(1, 0.02f);
  EXPECT_THAT(Take(),
              ElementsAre("New.Start", "K.FixedUpdate", "R9.FixedUpdate", "R11.FixedUpdate",
                          "New.FixedUpdate", "K.Update", "R9.Update", "R11.Update", "New.Update",
                          "K.LateUpdate", "R9.LateUpdate", "R11.LateUpdate", "New.LateUpdate"));
}

// Siblings destroyed together leave their parent's list in one pass; what stays keeps its order.
TEST_F(SchedulerTest, DestroyedSiblingsLeaveTheRestInOrder) {
  auto* parent = GameObject::Create("Parent");
  std::vector<GameObject*> kids;
  for (int i = 0; i < 8; ++i) {
    kids.push_back(GameObject::Create("C" + std::to_string(i), &parent->transform()));
  }
  // Takes out the first child, two neighbours and a later one, so C1, C4, C5 and C7 move up to
  // indices 0 to 3.
  for (int i : {0, 2, 3, 6}) Destroy(kids[static_cast<size_t>(i)]);
  tw.Step();
  Transform& p = parent->transform();
  std::vector<std::string> names;
  for (Transform* c : p.children()) names.push_back(c->gameObject().name());
  EXPECT_THAT(names, ElementsAre("C1", "C4", "C5", "C7"));
  EXPECT_EQ(p.childCount(), 4);
  EXPECT_EQ(p.GetChild(2)->gameObject().name(), "C5");
  EXPECT_EQ(kids[7]->transform().GetSiblingIndex(), 3);
  EXPECT_EQ(p.Find("C4"), &kids[4]->transform());

  // The order becomes C7, C1, C4, C5; without C1 it is C7, C4, C5, which puts C5 at index 2.
  kids[7]->transform().SetAsFirstSibling();
  Destroy(kids[1]);
  tw.Step();
  names.clear();
  for (Transform* c : p.children()) names.push_back(c->gameObject().name());
  EXPECT_THAT(names, ElementsAre("C7", "C4", "C5"));
  EXPECT_EQ(kids[5]->transform().GetSiblingIndex(), 2);
}

// A module that overrides two of its hooks.
struct ProbeModule : WorldModule {
  int steps = 0;
  void OnFixedStep(float) override { ++steps; }
  void OnFrameEnd() override {}
};

TEST_F(SchedulerTest, TheProfileTimesEveryPhaseAndEachModuleHookByName) {
  // The mask has one bit for each overridden hook, so the two overrides must give exactly these
  // two bits.
  static_assert(WorldModule::HooksOf<ProbeModule>() ==
                ((1 << WorldModule::kFixedStep) | (1 << WorldModule::kFrameEnd)));
  tw.world().Module<ProbeModule>();
  // Starts the counts from zero, so that they cover just the three frames below.
  tw.world().ResetProfile();
  tw.Step(3, 0.04f);  // two fixed steps a frame

  std::map<std::string, uint64_t> counts;
  for (const ProfileRow& row : tw.world().Profile()) counts[row.name] = row.stat.count;
  for (const char* phase : {"frame", "scene requests", "Start", "Update", "invokes", "routines",
                            "LateUpdate", "end-of-frame routines", "destroys"}) {
    // Every phase counts once a frame even when it has nothing to do, as with invokes and routines
    // here. A name missing from the profile reads as 0 and fails the check.
    EXPECT_EQ(counts[phase], 3u) << phase;
  }
  // Three frames of 0.04 with two fixed steps each give 6.
  EXPECT_EQ(counts["FixedUpdate"], 6u);
  // Compares only the two ends of a row's name, the hook and the type, so whatever qualifies the
  // type name between them does not matter.
  const auto named = [&](const std::string& prefix) {
    for (const auto& [name, count] : counts) {
      if (name.starts_with(prefix) && name.ends_with("ProbeModule")) return count;
    }
    return uint64_t{0};
  };
  EXPECT_EQ(named("OnFixedStep "), 6u);
  EXPECT_EQ(named("OnFrameEnd "), 3u);
  EXPECT_EQ(named("OnDraw "), 0u) << "a hook the module leaves alone is not timed";

  const std::string table = tw.world().ProfileTable();
  EXPECT_THAT(table, testing::HasSubstr("end-of-frame routines"));
  EXPECT_THAT(table, testing::HasSubstr("ProbeModule"));
}

}  // namespace
