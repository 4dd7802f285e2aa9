/*
 * Checks which widget a finger reaches and which events it gets, by building small layered UIs,
 * sending presses, drags and releases, and comparing recorded names with an expected list.
 * UiTestDriver runs the frames its gestures need, so most tests check the result right after the
 * call. Tests that need several fingers in one frame queue touches on InputModule and then Step
 * once. The parameterized suites build one scene per test body and let each case alter it through
 * a function or a few values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Two layers, each with a button over the screen centre: "Low" (sorting order 0) and "High"
// (order 5, created first, so creation order cannot be what puts it on top). High's button has
// a text label.
struct Layers {
  // High holds HighButton and its label, Low holds LowButton. These pointers only refer to objects
  // of the test's world, so a Layers must not outlive it.
  Canvas* high;
  Canvas* low;
  Button* highButton;
  Button* lowButton;
  Text* label;
};

struct RoutingCase {
  const char* name;
  // Applied after the scene is built but before its first frame.
  std::function<void(Layers&)> change;
  // The names of the clicked buttons; an empty list means that the press reached no click listener
  // at all.
  std::vector<std::string> clicks;
};
// Prints the case name in failure messages instead of the raw bytes of the struct.
void PrintTo(const RoutingCase& c, std::ostream* os) { *os << c.name; }

class RoutingTest : public UiTest, public testing::WithParamInterface<RoutingCase> {};

// Both buttons are centred on their canvases and the tap lands on the screen centre, so position
// never decides the winner; only order, state and raycast settings do.
TEST_P(RoutingTest, APressGoesToTheTopMostTargetOfTheHighestLayer) {
  Layers l;
  l.high = MakeCanvas("High", 5);
  l.low = MakeCanvas("Low", 0);
  l.highButton = MakeButton("HighButton", &l.high->transform());
  l.lowButton = MakeButton("LowButton", &l.low->transform());
  GameObject* label = CreateUiObject("Label", &l.highButton->transform());
  // The label is a child of the button and therefore lies above the button's image, which makes it
  // the first thing a press meets.
  l.label = label->AddComponent<Text>();
  GetParam().change(l);
  tw.Step();
  finger.TapAt(ScreenCentre());
  EXPECT_EQ(clicks, GetParam().clicks);
}

// Blocking and letting through are different outcomes. A button that is merely not interactable
// still stops the press, so its list is empty, while an inactive object or layer is passed over
// and LowButton is clicked. With equal orders of 5, Low wins because it was created after High.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutingTest,
    testing::Values(RoutingCase{"HigherSortingOrderWins", [](Layers&) {}, {"HighButton"}},
                    RoutingCase{"LowerLayerWinsOnceRaisedAbove",
                                [](Layers& l) { l.low->sortingOrder(6); },
                                {"LowButton"}},
                    RoutingCase{"EqualOrdersPutTheLaterLayerOnTop",
                                [](Layers& l) { l.low->sortingOrder(5); },
                                {"LowButton"}},
                    RoutingCase{"NonInteractableButtonGetsNothingAndShieldsWhatIsBelow",
                                [](Layers& l) { l.highButton->interactable(false); },
                                {}},
                    RoutingCase{"InactiveObjectGetsNothing",
                                [](Layers& l) { l.highButton->gameObject().SetActive(false); },
                                {"LowButton"}},
                    RoutingCase{"InactiveLayerGetsNothing",
                                [](Layers& l) { l.high->gameObject().SetActive(false); },
                                {"LowButton"}},
                    RoutingCase{"GraphicThatIsNoTargetLetsThePressThrough",
                                [](Layers& l) {
                                  // Both graphics must be switched off. If the label stayed a
                                  // target, the press would climb from it to HighButton, as the
                                  // label case below shows.
                                  l.highButton->GetComponent<Image>()->raycastTarget(false);
                                  l.label->raycastTarget(false);
                                },
                                {"LowButton"}},
                    RoutingCase{"LayerWithRaycastingOffLetsThePressThrough",
                                [](Layers& l) { l.high->raycastEnabled(false); },
                                {"LowButton"}},
                    RoutingCase{"PressOnALabelClimbsToItsButton",
                                [](Layers& l) {
                                  // Leaves the label as the only thing to hit. It has no click
                                  // handler, so the click goes to its parent button.
                                  l.highButton->GetComponent<Image>()->raycastTarget(false);
                                },
                                {"HighButton"}},
                    RoutingCase{"LaterSiblingIsOnTop",
                                [](Layers& l) {
                                  // LowButton becomes the last child of High, after HighButton,
                                  // and so lies on top within the same canvas. The sorting orders
                                  // no longer matter.
                                  l.lowButton->transform().SetParent(&l.high->transform(), false);
                                },
                                {"LowButton"}},
                    RoutingCase{"UnsubscribedListenerHearsNothing",
                                [](Layers& l) { l.highButton->onClick().Clear(); },
                                {}}),
    [](const testing::TestParamInfo<RoutingCase>& i) { return std::string(i.param.name); });

TEST_F(UiTest, AClickNeedsTheReleaseOverThePressedButton) {
  Canvas* c = MakeCanvas("UI");
  // The buttons are 200 wide, so Left spans -400 to -200 and Right 200 to 400 from the centre,
  // with a gap of 400 between them.
  MakeButton("Left", &c->transform(), {-300, 0});
  MakeButton("Right", &c->transform(), {300, 0});
  tw.Step();
  ASSERT_TRUE(finger.Press("UI/Left"));
  // The release happens over a button that was never pressed, so neither of the two may click.
  finger.DragTo(*UiTestDriver::CenterOf("UI/Right"), 3);
  finger.Release();
  EXPECT_TRUE(clicks.empty());

  // Sliding off and back on before the release still clicks: no drag handler took the finger.
  ASSERT_TRUE(finger.Press("UI/Left"));
  // Takes the finger from -300 to 0, into the gap, where it is over neither button; the next drag
  // brings it back to Left.
  finger.DragBy({300, 0}, 2);
  finger.DragBy({-300, 0}, 2);
  finger.Release();
  EXPECT_THAT(clicks, ElementsAre("Left"));
}

TEST_F(UiTest, DriverReportsAMissingWidget) {
  LogCapture cap;
  MakeCanvas("UI");
  tw.Step();
  // The false result lets callers assert on a gesture, and the log names the path that failed.
  EXPECT_FALSE(finger.Tap("UI/Nowhere"));
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "no active widget at 'UI/Nowhere'"));
}

// A copy of the event fields under test, taken inside the handler so that they can be compared
// after the gesture has ended.
struct Received {
  std::string what;
  Vec2 position, delta, pressPosition;
};

TEST_F(UiTest, EventTriggerEntriesAddedAtRunTimeGetScreenPoints) {
  // Scale factor 2: canvas units and screen points differ, and the trigger reports points.
  Screen::SetResolution(1600, 1200);
  Canvas* c = MakeCanvas("HUD");
  c->referenceResolution({800, 600});
  // Anchored to the bottom right corner. At scale 2 the offset of 137 units is 274 points, which
  // puts the centre at (1326, 274) on the 1600x1200 screen.
  RectTransform* wheel = Rect("Wheel", &c->transform(), {1, 0}, {-137, 137}, {200, 200});
  wheel->gameObject().AddComponent<Image>();
  tw.Step();

  // Added after the first frame on purpose: listeners that arrive later must be heard as well.
  auto* trigger = wheel->gameObject().AddComponent<EventTrigger>();
  std::vector<Received> got;
  for (auto type : {EventTriggerType::PointerDown, EventTriggerType::Drag,
                    EventTriggerType::PointerUp, EventTriggerType::PointerEnter,
                    EventTriggerType::PointerExit, EventTriggerType::PointerClick}) {
    // Indexed by the numeric value of the event type, so the order must match EventTriggerType.
    // "begin" and "end" only hold their places, as no listener is added for them.
    static const char* names[] = {"enter", "exit", "down", "up", "click", "begin", "drag", "end"};
    // `type` is captured by value because it changes with each round of the loop, `got` by
    // reference because it outlives the gesture.
    trigger->AddListener(type, [&got, type](PointerEventData& e) {
      got.push_back({names[static_cast<int>(type)], e.position, e.delta, e.pressPosition});
    });
  }

  const Vec2 centre = *UiTestDriver::CenterOf("HUD/Wheel");
  EXPECT_EQ(centre, Vec2(1600 - 274, 274));
  finger.PressAt(centre);
  // Three moves of 12 points each. The wheel reaches 200 points to each side of its centre, so the
  // finger stays on it and the release still clicks.
  finger.DragBy({36, 0}, 3);
  finger.Release();

  std::vector<std::string> order;
  for (const Received& r : got) order.push_back(r.what);
  // The first move of 12 points is past the drag threshold of 10.
  EXPECT_THAT(order, ElementsAre("enter", "down", "drag", "drag", "drag", "up", "click", "exit"));
  // Stops here on a wrong count, since the checks below index into the list.
  ASSERT_EQ(got.size(), 8u);
  EXPECT_EQ(got[1].position, centre);
  for (int i = 0; i < 3; ++i) {
    // Entries 2 to 4 are the drags, at 12, 24 and 36 points from the press.
    EXPECT_EQ(got[2 + i].position, centre + Vec2(12.0f * (i + 1), 0));
    // The delta covers one move and not the way since the press, which pressPosition gives.
    EXPECT_EQ(got[2 + i].delta, Vec2(12, 0));
    EXPECT_EQ(got[2 + i].pressPosition, centre);
  }
  // Entry 5 is the release, reported where the finger was lifted.
  EXPECT_EQ(got[5].position, centre + Vec2(36, 0));
}

TEST_F(UiTest, DragWaitsForTheThresholdUnlessTheHandlerWaivesIt) {
  Canvas* c = MakeCanvas("UI");
  RectTransform* pad = Rect("Pad", &c->transform(), {0.5f, 0.5f}, {0, 0}, {400, 400});
  pad->gameObject().AddComponent<Image>();
  auto* trigger = pad->gameObject().AddComponent<EventTrigger>();
  int drags = 0;
  trigger->AddListener(EventTriggerType::Drag, [&](PointerEventData&) { ++drags; });
  tw.Step();
  finger.PressAt(ScreenCentre());
  // The distance adds up from the press: 4 and 8 points stay below the threshold of 10, and the
  // third move reaches 12.
  finger.DragBy({4, 0});
  finger.DragBy({4, 0});
  EXPECT_EQ(drags, 0);
  finger.DragBy({4, 0});
  EXPECT_EQ(drags, 1);
  finger.Release();

  // The threshold belongs to the event system, so this affects whatever is dragged next. At 0 a
  // single point of movement counts as a drag, and the count goes from 1 to 2.
  EventSystem::current().pixelDragThreshold(0);
  finger.PressAt(ScreenCentre());
  finger.DragBy({1, 0});
  EXPECT_EQ(drags, 2);
  finger.Release();
}

TEST_F(UiTest, TwoFingersHoldTwoControlsAtOnce) {
  Canvas* c = MakeCanvas("HUD");
  std::vector<std::string> log;
  for (const char* name : {"Accelerator", "Wheel"}) {
    // The controls are 150 wide and 600 apart, so neither finger can touch the other's control.
    RectTransform* r = Rect(name, &c->transform(), {0.5f, 0.5f},
                            {std::string(name) == "Wheel" ? -300.0f : 300.0f, 0}, {150, 150});
    r->gameObject().AddComponent<Image>();
    auto* t = r->gameObject().AddComponent<EventTrigger>();
    // `name` points to a string literal, so copying the pointer is enough for the handler to use
    // it later.
    t->AddListener(EventTriggerType::PointerDown, [&log, name](PointerEventData& e) {
      log.push_back(std::string(name) + " down " + std::to_string(e.pointerId));
    });
    t->AddListener(EventTriggerType::PointerUp, [&log, name](PointerEventData& e) {
      log.push_back(std::string(name) + " up " + std::to_string(e.pointerId));
    });
  }
  tw.Step();
  // Each driver has its own pointer id, and the ids in the log tie every release to the finger
  // that made the press.
  UiTestDriver left(1), right(2);
  left.Press("HUD/Wheel");
  right.Press("HUD/Accelerator");
  // Lifting finger 1 must release the wheel alone; the accelerator stays held until finger 2 goes.
  left.Release();
  right.Release();
  EXPECT_THAT(log,
              ElementsAre("Wheel down 1", "Accelerator down 2", "Wheel up 1", "Accelerator up 2"));
}

TEST_F(UiTest, PressedButtonShowsThePressedTintUntilReleased) {
  Canvas* c = MakeCanvas("UI");
  Button* b = MakeButton("Engine", &c->transform());
  ColorBlock colors;
  // Grey at half strength, so that the multiplication by the image's own colour shows in the
  // result.
  colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
  b->colors(colors);
  Image* image = b->GetComponent<Image>();
  image->color(Color::Red());
  tw.Step();
  finger.Press("UI/Engine");
  // Red (1, 0, 0, 1) times (0.5, 0.5, 0.5, 1) gives (0.5, 0, 0, 1).
  EXPECT_EQ(image->DrawColor(), Color(0.5f, 0, 0, 1));
  // The tint is kept apart from the colour, so releasing the button can restore the look without
  // remembering the old colour.
  EXPECT_EQ(image->color(), Color::Red());
  finger.Release();
  b->interactable(false);
  // No Step lies between the change and the check: the disabled tint is set at once.
  EXPECT_EQ(image->tint(), colors.disabledColor);
}

// How a finger held on a button ends: lifted, or cancelled when the window loses focus.
struct EndingCase {
  const char* name;
  // Zero means that the finger does not move at all.
  Vec2 dragBy;
  // True ends the touch through InputModule, false lifts the finger normally.
  bool cancel;
  // Compared in order, so "up" has to come before "end drag".
  std::vector<std::string> events;
  std::vector<std::string> clicks;
};
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class EndingTest : public UiTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTest, ACancelledFingerLetsGoWithoutAClick) {
  const EndingCase& c = GetParam();
  Canvas* canvas = MakeCanvas("HUD");
  // At 400 points square the button still lies under the finger after a move of 50, so a missing
  // click comes from the cancellation and not from leaving the button.
  Button* b = MakeButton("Horn", &canvas->transform(), {0, 0}, {400, 400});
  auto* trigger = b->gameObject().AddComponent<EventTrigger>();
  std::vector<std::string> events;
  for (auto [type, what] : {std::pair{EventTriggerType::PointerUp, "up"},
                            std::pair{EventTriggerType::EndDrag, "end drag"}}) {
    trigger->AddListener(type,
                         [&events, what = what](PointerEventData&) { events.push_back(what); });
  }
  tw.Step();
  ASSERT_TRUE(finger.Press("HUD/Horn"));
  // Skipped for zero, so those cases see a press with no move in it; 50 points is well past the
  // drag threshold.
  if (c.dragBy != Vec2(0.0f)) finger.DragBy(c.dragBy);
  if (c.cancel) {
    // Goes around the driver and drops every touch at once. The Step after it gives the event
    // system a frame to pass the cancellation on.
    tw.world().Module<InputModule>().ReleaseAll();
    tw.Step();
  } else {
    finger.Release();
  }
  EXPECT_EQ(events, c.events);
  EXPECT_EQ(clicks, c.clicks);
}

// A cancelled finger still sends "up", so a held control is let go, but no click follows. A drag
// that was under way gets its end as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndingTest,
    testing::Values(EndingCase{"LiftedClicks", {0, 0}, false, {"up"}, {"Horn"}},
                    EndingCase{"CancelledReleasesOnly", {0, 0}, true, {"up"}, {}},
                    EndingCase{"CancelledDragEnds", {50, 0}, true, {"up", "end drag"}, {}}),
    [](const testing::TestParamInfo<EndingCase>& i) { return std::string(i.param.name); });

// Two fingers land in one frame; the first one's press shows a cover over the second's button,
// so the second finger must meet the cover, not the button.
TEST_F(UiTest, AHandlerRunForOneFingerChangesWhatTheNextFingerHits) {
  Canvas* c = MakeCanvas("HUD");
  RectTransform* menu = Rect("Menu", &c->transform(), {0.5f, 0.5f}, {-300, 0}, {150, 150});
  menu->gameObject().AddComponent<Image>();
  RectTransform* horn = Rect("Horn", &c->transform(), {0.5f, 0.5f}, {300, 0}, {150, 150});
  horn->gameObject().AddComponent<Image>();
  // Last child of the canvas, so it lies above Horn. It spans 100 to 500 from the centre and
  // leaves Menu, at -375 to -225, free for the first finger.
  RectTransform* cover = Rect("Cover", &c->transform(), {0.5f, 0.5f}, {300, 0}, {400, 400});
  Image* coverImage = cover->gameObject().AddComponent<Image>();
  // Disabled, it cannot be hit; the press on Menu enables it.
  coverImage->enabled(false);
  menu->gameObject().AddComponent<EventTrigger>()->AddListener(
      EventTriggerType::PointerDown, [&](PointerEventData&) { coverImage->enabled(true); });
  std::vector<std::string> hornDowns;
  horn->gameObject().AddComponent<EventTrigger>()->AddListener(
      EventTriggerType::PointerDown,
      [&](PointerEventData& e) { hornDowns.push_back(std::to_string(e.pointerId)); });
  tw.Step();

  InputModule& input = tw.world().Module<InputModule>();
  // Both touches are queued before the single Step, so they are handled in one frame, and the one
  // on Menu comes first.
  input.TouchDown(0, *UiTestDriver::CenterOf("HUD/Menu"));
  input.TouchDown(1, *UiTestDriver::CenterOf("HUD/Horn"));
  tw.Step();
  EXPECT_TRUE(coverImage->enabled());
  // Had both targets been looked up before any handler ran, Horn would have received finger 1.
  EXPECT_TRUE(hornDowns.empty());
  // The cover is the hit and not just an obstacle: the raycast returns its object.
  EXPECT_EQ(EventSystem::current().Raycast(*UiTestDriver::CenterOf("HUD/Horn")),
            &cover->gameObject());
}

// A change to the UI, and what a press then meets at the two points of the fixture below: the
// old spot of "Horn" and a point to its right where nothing is ("" for nothing).
struct Widgets {
  // Handles to the scene that SetUp builds, through which a case makes its change.
  Canvas* front;
  Canvas* back;
  RectTransform* bar;
  RectTransform* horn;
  RectTransform* panel;
};
struct ChangeCase {
  const char* name;
  // Runs between frames in one test and inside a press handler in the other, so it must work in
  // both places.
  std::function<void(Widgets&)> change;
  // Names of the objects expected under the two points after the change.
  std::string atOldSpot, atPoint;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// "Horn" on the front layer (sorting order 5), anchored to the left end of a "Bar", covers
// "Lights" on the back layer (order 0), left of the screen centre; an empty "Panel" on the
// front layer has its left edge on the point. Presses and pointer entries on Horn and Lights are
// written into `log`.
class ChangeTest : public UiTest, public testing::WithParamInterface<ChangeCase> {
 protected:
  Widgets w{};
  std::vector<std::string> log;
  Vec2 oldSpot, point;

  // Horizontal distances from the screen centre: Bar -300 to 300, Horn and Lights -400 to -200,
  // Panel 300 to 310. Bar and Panel have no graphic, so neither can be hit and the point at 300
  // starts out empty.
  void SetUp() override {
    w.front = MakeCanvas("Front", 5);
    w.back = MakeCanvas("Back", 0);
    w.bar = Rect("Bar", &w.front->transform(), {0.5f, 0.5f}, {0, 0}, {600, 100});
    // Anchored to Bar's left end, so moving or resizing Bar carries Horn along.
    w.horn = Rect("Horn", &w.bar->transform(), {0, 0.5f}, {0, 0}, {200, 100});
    // Its left edge lies at 305 - 5 = 300. Horn keeps its left anchor when moved under Panel, so
    // its centre then falls exactly on the point.
    w.panel = Rect("Panel", &w.front->transform(), {0.5f, 0.5f}, {305, 0}, {10, 10});
    RectTransform* lights =
        Rect("Lights", &w.back->transform(), {0.5f, 0.5f}, {-300, 0}, {200, 100});
    for (RectTransform* r : {w.horn, lights}) {
      r->gameObject().AddComponent<Image>();
      auto* trigger = r->gameObject().AddComponent<EventTrigger>();
      const std::string name = r->gameObject().name();
      trigger->AddListener(EventTriggerType::PointerDown,
                           [this, name](PointerEventData&) { log.push_back(name); });
      trigger->AddListener(EventTriggerType::PointerEnter,
                           [this, name](PointerEventData&) { log.push_back("enter " + name); });
    }
    oldSpot = ScreenCentre() + Vec2(-300, 0);
    point = ScreenCentre() + Vec2(300, 0);
  }

  // Turns a raycast that hit nothing into the empty string that the cases use.
  static std::string NameOf(const GameObject* go) { return go ? go->name() : ""; }
  // Lists the expected presses in the order in which the tests touch the points, old spot first,
  // and leaves out a point where nothing is.
  static std::vector<std::string> Presses(const ChangeCase& c) {
    std::vector<std::string> out;
    for (const std::string& name : {c.atOldSpot, c.atPoint}) {
      if (!name.empty()) out.push_back(name);
    }
    return out;
  }
};

TEST_P(ChangeTest, AChangeBetweenFramesIsHitWhereTheWidgetNowIs) {
  const ChangeCase& c = GetParam();
  tw.Step();
  // A finger held still on the empty point since before the change.
  UiTestDriver held(7);
  held.PressAt(point);
  // Checks the starting state, without which a "Lights" result after the change would prove
  // nothing.
  ASSERT_EQ(NameOf(EventSystem::current().Raycast(oldSpot)), "Horn");
  // Removes what the setup and the held finger have logged, so the list below holds only effects
  // of the change.
  log.clear();

  c.change(w);
  // The raycast reads the UI as it is at once; the routing from the next frame on.
  EXPECT_EQ(NameOf(EventSystem::current().Raycast(oldSpot)), c.atOldSpot);
  EXPECT_EQ(NameOf(EventSystem::current().Raycast(point)), c.atPoint);
  tw.Step();
  // The held finger has not moved, yet a widget that arrives under it must get an enter. It gets
  // no press, since the finger was already down.
  EXPECT_EQ(log, c.atPoint.empty() ? std::vector<std::string>{}
                                   : std::vector<std::string>{"enter " + c.atPoint});
  log.clear();
  finger.TapAt(oldSpot);
  finger.TapAt(point);
  // The taps enter the widgets too, and only the presses are compared here.
  std::erase_if(log, [](const std::string& e) { return e.starts_with("enter "); });
  EXPECT_EQ(log, Presses(c));
}

// The same change made by the press of one finger: fingers landing later in the same frame
// already meet it.
TEST_P(ChangeTest, AChangeMadeByAPressIsHitByTheNextFingerInTheSameFrame) {
  const ChangeCase& c = GetParam();
  // Spans 200 to 300 below the centre, clear of both points and of every place that Horn reaches
  // in the cases.
  RectTransform* menu = Rect("Menu", &w.front->transform(), {0.5f, 0.5f}, {0, -250}, {200, 100});
  menu->gameObject().AddComponent<Image>();
  // Finger 0 triggers the change, so it takes effect in the middle of the frame's input.
  menu->gameObject().AddComponent<EventTrigger>()->AddListener(
      EventTriggerType::PointerDown, [&](PointerEventData&) { c.change(w); });
  tw.Step();

  InputModule& input = tw.world().Module<InputModule>();
  // This touch has to be queued first, because the other two are meant to meet the UI it leaves
  // behind.
  input.TouchDown(0, ScreenCentre() + Vec2(0, -250));
  input.TouchDown(1, oldSpot);
  input.TouchDown(2, point);
  tw.Step();
  std::erase_if(log, [](const std::string& e) { return e.starts_with("enter "); });
  // With no frame between the change and fingers 1 and 2, stale rectangles or a stale layer order
  // would show up as a wrong name.
  EXPECT_EQ(log, Presses(c));
}

// Each case alters one property that decides a hit: rectangle, parent, visibility, target flag or
// layer order. When Back is raised to 6, Horn stays where it is but Lights now covers it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeTest,
    testing::Values(
        ChangeCase{"Moved",
                   [](Widgets& w) {
                     // Measured from Bar's left end at -300, so the centre goes to 300, right on
                     // the point.
                     w.horn->anchoredPosition({600, 0});
                   },
                   "Lights", "Horn"},
        ChangeCase{"ParentResized",
                   [](Widgets& w) {
                     // Bar's left end moves to -900 and takes Horn to -1000 to -800, away from
                     // both points.
                     w.bar->sizeDelta({1800, 100});
                   },
                   "Lights", ""},
        ChangeCase{"Resized",
                   [](Widgets& w) {
                     // Horn grows around its centre at -300 and spans -950 to 350, which covers
                     // both points.
                     w.horn->sizeDelta({1300, 100});
                   },
                   "Horn", "Horn"},
        ChangeCase{"MovedThroughItsTransform",
                   [](Widgets& w) {
                     // Local position counts from the middle of Bar and not from the anchor, so
                     // 300 here is the same place as an anchored 600.
                     w.horn->transform().localPosition({300, 0, 0});
                   },
                   "Lights", "Horn"},
        ChangeCase{"ScaledThroughItsTransform",
                   [](Widgets& w) {
                     // The width becomes 7 * 200 = 1400, from -1000 to 400, though sizeDelta is
                     // unchanged.
                     w.horn->transform().localScale({7, 1, 1});
                   },
                   "Horn", "Horn"},
        ChangeCase{"Reparented",
                   [](Widgets& w) { w.horn->transform().SetParent(&w.panel->transform(), false); },
                   "Lights", "Horn"},
        ChangeCase{"Hidden", [](Widgets& w) { w.horn->gameObject().SetActive(false); }, "Lights",
                   ""},
        ChangeCase{"GraphicDisabled",
                   [](Widgets& w) { w.horn->GetComponent<Image>()->enabled(false); }, "Lights", ""},
        ChangeCase{"NoLongerATarget",
                   [](Widgets& w) { w.horn->GetComponent<Image>()->raycastTarget(false); },
                   "Lights", ""},
        ChangeCase{"BackLayerReSortedOnTop", [](Widgets& w) { w.back->sortingOrder(6); }, "Lights",
                   ""}),
    [](const testing::TestParamInfo<ChangeCase>& i) { return std::string(i.param.name); });

}  // namespace
