/*
 * Checks where the HUD puts its controls and which of them it shows for the stored hand, the
 * control scheme and the gearbox. Most tests write a setting, call UpdateDrive, which applies it
 * to the HUD already loaded, and then read anchors, visibility or screen rectangles. The settings
 * persist from one loop pass to the next, so a case has to write those it depends on. The last
 * test leaves layout aside and checks the values the arrow buttons steer by.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/store/Store.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/level/hud/Steering.h"
#include "game/level/vehicle/CarTurnData.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/hud/HudTestScene.h"
#include "tests/support/ShownControls.h"

namespace hud_test {
namespace {

using engine::Vec2;
using game::AllDrives;
using game::AllDrivesLocal;
using game::VornGameConstants;

class LayoutTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    LoadHud();
  }
  // Dereferences without a check, so the object must exist and carry a RectTransform.
  static engine::RectTransform& Rect(const engine::Ref<engine::GameObject>& go) {
    return *go->GetComponent<engine::RectTransform>();
  }
  // Equal minimum and maximum anchors pin the control to one point of its parent, and the position
  // is the offset from that point. The small tolerance absorbs float rounding in values such as
  // 80.7.
  void ExpectAt(const engine::Ref<engine::GameObject>& go, Vec2 anchor, Vec2 pos) {
    SCOPED_TRACE(go->name());
    EXPECT_EQ(Rect(go).anchorMin(), anchor);
    EXPECT_EQ(Rect(go).anchorMax(), anchor);
    EXPECT_NEAR(Rect(go).anchoredPosition().x, pos.x, 1e-4f);
    EXPECT_NEAR(Rect(go).anchoredPosition().y, pos.y, 1e-4f);
  }
};

TEST_F(LayoutTest, TheStoredDriveChoosesTheHand) {
  using Control = engine::Ref<engine::GameObject> game::UIManager::*;
  // A pointer to member, so one table can name the controls and each pass reads them from the
  // current ui.
  struct Spot {
    Control control;
    Vec2 rightAnchor, rightAt, leftAnchor, leftAt;
  };
  using U = game::UIManager;
  // Anchor {1, 0} with {-137, 137} is 137 units left of and above the parent's bottom right
  // corner. The hands are not plain mirror images: the left blinker goes from -120 to 45 and the
  // right one from -45 to 120, so the left one stays on the left.
  const Spot spots[] = {
      {&U::steeringWheel, {1, 0}, {-137, 137}, {0, 0}, {137, 137}},
      {&U::acc, {0, 0}, {80.7f, 109.2f}, {1, 0}, {-72.2f, 109.2f}},
      {&U::brakes, {0, 0}, {203.4f, 92.8f}, {1, 0}, {-195.1f, 92.8f}},
      {&U::leftBlinkerButton, {1, 0.5f}, {-120, 75}, {0, 0.5f}, {45, 75}},
      {&U::rightBlinkerButton, {1, 0.5f}, {-45, 75}, {0, 0.5f}, {120, 75}},
      {&U::seatBeltButton, {1, 1}, {-33, -168.2f}, {0, 1}, {50.8f, -168}},
      {&U::engineStartButton, {1, 1}, {-102, -168.2f}, {0, 1}, {119.8f, -168}},
      {&U::headlightButton, {0, 0.5f}, {202, -48}, {1, 0.5f}, {-179, -48}},
      {&U::manualGearButton, {0, 0.5f}, {41, -21}, {1, 0.5f}, {-48, -21}},
      {&U::FrontCamButton, {0, 0.5f}, {45, 75}, {1, 0.5f}, {-120, 75}},
      {&U::RearCamButton, {0, 0.5f}, {120, 75}, {1, 0.5f}, {-45, 75}},
      // Inside the right edge, mirroring the left-hand spot.
      {&U::honkButton, {1, 0.5f}, {-45, 160}, {0, 0.5f}, {45, 160}},
  };
  ui->ShowOnScreenUI();
  // 2 is the right hand; every other value, stored, is the left hand.
  const std::pair<std::optional<int>, bool> cases[] = {
      {std::nullopt, true}, {2, true}, {1, false}, {3, false}, {4, false}, {0, false}};
  for (const auto& [drive, right] : cases) {
    SCOPED_TRACE(drive ? std::to_string(*drive) : "missing");
    // Deleting first gives the case without a value a truly missing key, not the number stored by
    // the case before.
    engine::Prefs::DeleteKey("drive");
    if (drive) engine::Prefs::SetInt("drive", *drive);
    ui->UpdateDrive();
    EXPECT_EQ(gm->currentDrive, right ? AllDrives::RIGHT_HAND : AllDrives::LEFT_HAND);
    EXPECT_EQ(Shown(ui->RHIntroPanel), right);
    EXPECT_EQ(Shown(ui->LHIntroPanel), !right);
    const engine::Vec3 wheelScale = ui->steeringWheel->transform().localScale();
    EXPECT_EQ(wheelScale, engine::Vec3(2.1f, 2.1f, 0.0f));
    for (const Spot& spot : spots) {
      const auto& go = ui->*spot.control;
      ASSERT_TRUE(go);
      if (right) {
        ExpectAt(go, spot.rightAnchor, spot.rightAt);
      } else {
        ExpectAt(go, spot.leftAnchor, spot.leftAt);
      }
    }
    // The notification of the other hand is hidden by a zero scale, not by deactivating it. The
    // right one is shown with x scaled by -1, which flips it.
    EXPECT_EQ(ui->leftStartEngineNotification->transform().localScale(),
              right ? engine::Vec3(0.0f) : engine::Vec3(1.0f));
    EXPECT_EQ(ui->rightStartEngineNotification->transform().localScale(),
              right ? engine::Vec3(-1.0f, 1.0f, 1.0f) : engine::Vec3(0.0f));
  }
}

TEST_F(LayoutTest, EveryControlOfBothHandsLiesOnTheScreen) {
  ui->ShowOnScreenUI();
  for (int drive : {1, 2}) {
    engine::Prefs::SetInt("drive", drive);
    ui->UpdateDrive();
    for (const auto& go :
         {ui->steeringWheel, ui->acc, ui->brakes, ui->leftBlinkerButton, ui->rightBlinkerButton,
          ui->seatBeltButton, ui->engineStartButton, ui->headlightButton, ui->manualGearButton,
          ui->FrontCamButton, ui->RearCamButton, ui->honkButton}) {
      // Only the centre is tested here, against a 1280 by 720 screen; the test after this one
      // measures whole rectangles.
      const Vec2 c = Rect(go).WorldCenter();
      EXPECT_TRUE(c.x > 0 && c.x < 1280 && c.y > 0 && c.y < 720)
          << go->name() << " of drive " << drive << " at " << c.x << ", " << c.y;
    }
  }
}

// lo is the lower left corner and hi the upper right one, in screen units.
struct ScreenRect {
  Vec2 lo, hi;
};

// Where a control draws: its own rectangle and those of its shown parts (a caption may hang
// outside it).
void Extend(const engine::Transform& t, ScreenRect& r) {
  const engine::GameObject& go = t.gameObject();
  // Ends the walk for this branch, so hidden parts and everything below them add nothing.
  if (!go.activeInHierarchy()) return;
  const auto* text = go.GetComponent<engine::Text>();
  // A text counts only when it has words, since an empty one has a rectangle but draws nothing.
  // Anything else counts when it has a Graphic.
  const bool draws = text ? !text->text().empty() : go.GetComponent<engine::Graphic>() != nullptr;
  if (draws) {
    for (const engine::Vec3& c : go.GetComponent<engine::RectTransform>()->GetWorldCorners()) {
      r.lo = glm::min(r.lo, Vec2(c));
      r.hi = glm::max(r.hi, Vec2(c));
    }
  }
  // Runs even when the object itself draws nothing, because a bare container may hold parts that
  // do.
  for (int i = 0; i < t.childCount(); ++i) Extend(*t.GetChild(i), r);
}

ScreenRect RectOf(const engine::RectTransform& rt) {
  // Starts inside out, so the first corner replaces both ends. A control that draws nothing keeps
  // these values and passes both the screen check and the overlap check.
  ScreenRect r{Vec2(1e9f), Vec2(-1e9f)};
  Extend(rt.transform(), r);
  return r;
}

TEST_F(LayoutTest, NoShownControlCoversAnotherInEitherHandOnWideAndSquareScreens) {
  OpenTheLevel();
  struct Case {
    int width, height, drive, control;
  };
  // Two screens, two hands and three schemes make twelve cases.
  std::vector<Case> cases;
  for (Vec2 screen : {Vec2(1280, 720), Vec2(1024, 768)}) {
    for (int drive : {1, 2}) {
      for (int control : {0, 1, 2}) {
        cases.push_back({static_cast<int>(screen.x), static_cast<int>(screen.y), drive, control});
      }
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", drive " << c.drive
                                    << ", control " << c.control);
    engine::Screen::SetResolution(c.width, c.height);
    engine::Prefs::SetInt("drive", c.drive);
    VornGameConstants::CurrentControl(c.control);
    ui->UpdateDrive();
    // Lets a frame pass under the new resolution and settings before any corner is read.
    tw.Step(1);
    std::vector<engine::GameObject*> shown;
    testing_support::ShownControls(ui->transform(), shown);
    std::vector<engine::RectTransform*> controls;
    for (auto* go : shown) controls.push_back(go->GetComponent<engine::RectTransform>());
    // Guards against an empty or incomplete list, with which the loops below would pass without
    // comparing anything.
    for (const auto& go : {ui->acc, ui->seatBeltButton, ui->honkButton}) {
      ASSERT_NE(std::find(controls.begin(), controls.end(), &Rect(go)), controls.end())
          << go->name() << " is one of them";
    }
    for (size_t i = 0; i < controls.size(); ++i) {
      const ScreenRect a = RectOf(*controls[i]);
      const std::string nameA = controls[i]->gameObject().name();
      EXPECT_TRUE(a.lo.x >= 0 && a.lo.y >= 0 && a.hi.x <= c.width && a.hi.y <= c.height)
          << nameA << " runs off the screen";
      // Starting at i + 1 compares each pair once and never a control with itself.
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const ScreenRect b = RectOf(*controls[j]);
        // The comparisons are strict, so controls that merely touch do not overlap: one ending at
        // x = 100 and one starting there are fine.
        const bool overlap =
            a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
        EXPECT_FALSE(overlap) << nameA << " (" << a.lo.x << "," << a.lo.y << " to " << a.hi.x << ","
                              << a.hi.y << ") and " << controls[j]->gameObject().name() << " ("
                              << b.lo.x << "," << b.lo.y << " to " << b.hi.x << "," << b.hi.y
                              << ") overlap";
      }
    }
  }
}

TEST_F(LayoutTest, TheSchemeChoosesTheSteeringInput) {
  struct Case {
    int control, drive;
    bool wheel, leftArrows, rightArrows;
    AllDrivesLocal local;
  };
  // Scheme 0 is the wheel, 1 the arrows and 2 tilting. Only the arrows depend on the hand here:
  // the right set for drive 2, the left set for drive 1.
  const Case cases[] = {
      {0, 2, true, false, false, AllDrivesLocal::STEERING},
      {1, 2, false, false, true, AllDrivesLocal::BUTTONS},
      {1, 1, false, true, false, AllDrivesLocal::BUTTONS},
      {2, 2, false, false, false, AllDrivesLocal::ACCELEROMETER},
      {2, 1, false, false, false, AllDrivesLocal::ACCELEROMETER},
  };
  ui->ShowOnScreenUI();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "control " << c.control << ", drive " << c.drive);
    VornGameConstants::CurrentControl(c.control);
    engine::Prefs::SetInt("drive", c.drive);
    // Resets what the previous case left, so BUTTONS or ACCELEROMETER can only come from the
    // UpdateDrive call below.
    gm->currentDriveLocal = AllDrivesLocal::STEERING;
    ui->UpdateDrive();
    EXPECT_EQ(Shown(ui->steeringWheel), c.wheel);
    EXPECT_EQ(Shown(ui->touchButtonsLeft), c.leftArrows);
    EXPECT_EQ(Shown(ui->touchButtonsRight), c.rightArrows);
    EXPECT_EQ(gm->currentDriveLocal, c.local);
  }
  // Tilt: the pedals take the two bottom corners.
  VornGameConstants::CurrentControl(2);
  engine::Prefs::SetInt("drive", 2);
  ui->UpdateDrive();
  // The offsets belong to the corners, not to the pedals: bottom right is {-58.8, 91.5} and bottom
  // left {67, 79.6} for whichever pedal the hand puts there.
  ExpectAt(ui->brakes, {1, 0}, {-58.8f, 91.5f});
  ExpectAt(ui->acc, {0, 0}, {67, 79.6f});
  engine::Prefs::SetInt("drive", 1);
  ui->UpdateDrive();
  ExpectAt(ui->acc, {1, 0}, {-58.8f, 91.5f});
  ExpectAt(ui->brakes, {0, 0}, {67, 79.6f});

  // An unknown scheme leaves the wheel hidden and the arrows as they were.
  VornGameConstants::CurrentControl(7);
  ui->UpdateDrive();
  EXPECT_FALSE(Shown(ui->steeringWheel));
}

TEST_F(LayoutTest, TheGearButtonShowsWithTheManualGearbox) {
  ui->ShowOnScreenUI();
  // On first, then off, so both the showing and the hiding are seen; the car's own gear mode has
  // to follow in the same call.
  for (bool manual : {true, false}) {
    VornGameConstants::IsManualTransmission(manual);
    ui->UpdateDrive();
    EXPECT_EQ(Shown(ui->manualGearButton), manual);
    EXPECT_EQ(car->manualGearDrive, manual);
  }
}

TEST_F(LayoutTest, ArrowButtonsSteerByTheTurnValue) {
  ui->TurnLeftButton(1.0f);  // the argument is ignored
  // The size comes from the turn value, 0.5 at the start, and the sign from the button: passing 1
  // to the left one still gives -0.5.
  EXPECT_FLOAT_EQ(gm->buttonSensitivity, -0.5f);
  ui->ResetValue();
  EXPECT_EQ(gm->buttonSensitivity, 0.0f);
  ui->TurnRightButton(-1.0f);
  EXPECT_FLOAT_EQ(gm->buttonSensitivity, 0.5f);

  ui->IncreaseTurnValue();
  EXPECT_FLOAT_EQ(ui->carTurnData->turnValue, 0.6f);
  EXPECT_EQ(Text(ui->carTurnValueText), "0.6");
  // More reductions than it takes to get from 0.6 to zero, so the last ones run against the lower
  // limit.
  for (int i = 0; i < 10; ++i) ui->ReduceTurnValue();
  EXPECT_EQ(ui->carTurnData->turnValue, 0.0f);  // never below zero
  EXPECT_EQ(Text(ui->carTurnValueText), "0.0");
  ui->TurnLeftButton(1.0f);
  // With a turn value of 0 the arrow no longer steers; a negated zero compares equal to 0 as well.
  EXPECT_EQ(gm->buttonSensitivity, 0.0f);
}

}  // namespace
}  // namespace hud_test
