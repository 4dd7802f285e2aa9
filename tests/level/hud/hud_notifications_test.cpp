/*
 * Checks what the HUD tells the player during a level: the notification panel, the coin pop-up,
 * the health bar, and the speed, time and medal displays. The tests write the inputs into gm, car
 * or ui, call the ui method that reads them, and move time on with tw; display times are checked
 * just before and just after the expected end. The notification panel carries state from call to
 * call: the message on screen, whether it is important, and one waiting text. The coin pop-up is a
 * separate object with its own three-second timer, and so it still works in free drive.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "game/state/CarData.h"
#include "game/state/ChapterConfig.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/hud/HudTestScene.h"

namespace hud_test {
namespace {

using game::CharacterFaceType;
using game::VornGameConstants;

class NotificationTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    LoadHud();
  }

  // Builds the resource name from the first intro character of chapter 1 and the face, for example
  // that character's name followed by "_Angry". Tests compare the result by pointer with the
  // sprite on screen, so both must be the same loaded object.
  std::shared_ptr<engine::Sprite> Face(const char* face) const {
    auto chapter = game::ChapterConfig::Load(game::GameMode::Chapter1);
    return engine::Resources::Load<engine::Sprite>(chapter->GetIntroChar(1) + "_" + face);
  }
  bool PanelShown() const { return Shown(ui->notificationPanel); }
  std::string Message() const { return Text(ui->notificationText); }
};

TEST_F(NotificationTest, DisplayTimesFollowTheNotificationTime) {
  struct Case {
    int notificationTime;
    bool important;
    float shownFor;
  };
  // An important message stays for one second less than the notification time and a normal one for
  // two less: 6 gives 5 and 4, 5 gives 4 and 3.
  const Case cases[] = {{6, true, 5.0f}, {6, false, 4.0f}, {5, true, 4.0f}, {5, false, 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.notificationTime << (c.important ? " important" : ""));
    gm->notificationTime = c.notificationTime;
    ui->ShowNotificationPanel("Mind the kerb", c.important, CharacterFaceType::Happy);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Message(), "Mind the kerb");
    // The two steps look 0.1 seconds before and 0.1 seconds after the end, for example at 4.9 and
    // 5.1 for a five-second message.
    tw.StepSeconds(c.shownFor - 0.1f);
    EXPECT_TRUE(PanelShown());
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(PanelShown());
  }
}

// A time of 2 leaves a normal message 2 - 2 = 0 seconds. The panel still opens within the call and
// closes when the next frame runs.
TEST_F(NotificationTest, ADisplayTimeOfZeroOrLessHidesAtTheNextFrame) {
  gm->notificationTime = 2;
  ui->ShowNotificationPanel("Quick one", false, CharacterFaceType::Happy);
  EXPECT_TRUE(PanelShown());
  tw.Step(1);
  EXPECT_FALSE(PanelShown());
}

TEST_F(NotificationTest, ANormalOneWaitsBehindAnImportantOneTheNewestWinning) {
  // Without this check two missing sprites would compare as equal further down and the face tests
  // would prove nothing.
  ASSERT_NE(Face("Angry"), nullptr);
  ui->ShowNotificationPanel("Stop at the sign!", true, CharacterFaceType::Angry);
  tw.StepSeconds(1.0f);
  ui->ShowNotificationPanel("First remark", false, CharacterFaceType::Sad);
  ui->ShowNotificationPanel("Second remark", false, CharacterFaceType::Sad);
  // The important one and its face stay.
  EXPECT_EQ(Message(), "Stop at the sign!");
  EXPECT_EQ(ui->CharacterImage->sprite(), Face("Angry"));
  // There is one waiting slot and no queue, so the second remark overwrites the first, which is
  // not shown at all.
  EXPECT_EQ(ui->pendingNotification, "Second remark");

  tw.StepSeconds(4.1f);  // the important one's five seconds are over
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Message(), "Second remark");
  // Only the text waits, not the face: the remark was sent with Sad but appears with Happy.
  EXPECT_EQ(ui->CharacterImage->sprite(), Face("Happy"));
  EXPECT_TRUE(ui->pendingNotification.empty());
  // The waiting remark gets its own four seconds from the moment it appears, about 5.0 on the
  // test's clock. It is still there at 8.9 and gone by 9.2.
  tw.StepSeconds(3.8f);
  EXPECT_TRUE(PanelShown());
  tw.StepSeconds(0.3f);
  EXPECT_FALSE(PanelShown());
}

// The normal message would end at 4 seconds. The important one arrives at 3 and must last until 8,
// so the looks at 7.8 and 8.1 tell a restarted timer from one that kept running.
TEST_F(NotificationTest, AnImportantOneReplacesANormalOneAndRestartsTheTimer) {
  ui->ShowNotificationPanel("Nice and steady", false, CharacterFaceType::Happy);
  tw.StepSeconds(3.0f);
  ui->ShowNotificationPanel("Red light!", true, CharacterFaceType::Angry);
  EXPECT_EQ(Message(), "Red light!");
  EXPECT_EQ(ui->CharacterImage->sprite(), Face("Angry"));
  tw.StepSeconds(4.8f);  // past the normal one's end, inside the important one's five seconds
  EXPECT_TRUE(PanelShown());
  tw.StepSeconds(0.3f);
  EXPECT_FALSE(PanelShown());
}

// Even an important message is dropped in this mode, and so is the remark that a car down to one
// life would earn elsewhere.
TEST_F(NotificationTest, FreeDriveShowsNoNotificationButCoinPopUps) {
  VornGameConstants::gameMode(game::GameMode::FREE_DRIVE);
  ui->ShowNotificationPanel("Hello", true, CharacterFaceType::Happy);
  EXPECT_FALSE(PanelShown());
  gm->currentDamage = 1;
  ui->UpdateDamage();
  tw.Step(1);
  EXPECT_FALSE(PanelShown());
  ui->ShowRewardPenaltyNotification(20, "Star collected");
  EXPECT_TRUE(Shown(ui->rewardPenaltyObj));
}

TEST_F(NotificationTest, CoinPopUpTextsAndColours) {
  struct Case {
    int reward;
    const char* text;
    bool red;
  };
  // Zero counts as a gain, with a plus sign and the green colour. A loss brings its own minus sign
  // from the number.
  const Case cases[] = {{-10, "-10 coins lost!!", true},
                        {0, "+0 coins added!!", false},
                        {250, "+250 coins added!!", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    ui->ShowRewardPenaltyNotification(c.reward, "Because");
    EXPECT_TRUE(Shown(ui->rewardPenaltyObj));
    EXPECT_EQ(Text(ui->coinsRewardText), c.text);
    EXPECT_EQ(Text(ui->rewardText), "Because");
    EXPECT_EQ(ui->coinsRewardText->color(), c.red ? ui->redCoinsColor : ui->greenCoinsColor);
    tw.StepSeconds(2.9f);
    EXPECT_TRUE(Shown(ui->rewardPenaltyObj));
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(Shown(ui->rewardPenaltyObj));
  }
}

// The second pop-up starts at 2 seconds and must last until 5. The look at 4.9 is well past 3,
// where the first one's timer would have closed it.
TEST_F(NotificationTest, ASecondCoinPopUpGetsItsFullThreeSeconds) {
  ui->ShowRewardPenaltyNotification(10, "First");
  tw.StepSeconds(2.0f);
  ui->ShowRewardPenaltyNotification(-5, "Second");
  tw.StepSeconds(2.9f);
  EXPECT_TRUE(Shown(ui->rewardPenaltyObj));
  EXPECT_EQ(Text(ui->rewardText), "Second");
  tw.StepSeconds(0.2f);
  EXPECT_FALSE(Shown(ui->rewardPenaltyObj));
}

// currentDamage holds the lives left, not the damage taken. Two lives give a yellow bar, one gives
// red, and other whole numbers give green, zero included. One life left brings the last-damage
// remark, even when it is also the first loss, as in 1 of 2. The first loss of a car with 3 to 6
// lives brings the first-damage remark. A fraction such as 2.5 matches no case and changes
// nothing.
TEST_F(NotificationTest, HealthBarAndRemarksByLives) {
  const auto& data = *ui->carData;
  struct Case {
    int most;
    float lives;
    float bar;  // -1: the bar does not move
    const char* fill;
    const std::vector<std::string>* remarks;  // null: no remark
    const char* face;
  };
  const Case cases[] = {
      {3, 2.0f, 2, "healthYellow", &data.firstDamageText, "Happy"},
      {3, 1.0f, 1, "healthRed", &data.lastDamageText, "Sad"},
      {2, 1.0f, 1, "healthRed", &data.lastDamageText, "Sad"},
      {4, 3.0f, 3, "healthGreen", &data.firstDamageText, "Happy"},
      {5, 4.0f, 4, "healthGreen", &data.firstDamageText, "Happy"},
      {6, 5.0f, 5, "healthGreen", &data.firstDamageText, "Happy"},
      {7, 1.0f, 1, "healthRed", &data.lastDamageText, "Sad"},
      {4, 2.0f, 2, "healthYellow", nullptr, nullptr},
      {3, 0.0f, 0, "healthGreen", nullptr, nullptr},
      {3, 2.5f, -1, nullptr, nullptr, nullptr},
      // A first loss with no remark written for it, and the only life of a one-life car.
      {7, 6.0f, 6, "healthGreen", nullptr, nullptr},
      {1, 0.0f, 0, "healthGreen", nullptr, nullptr},
  };
  auto* fill = ui->healthSlider->fillRect()->gameObject().GetComponent<engine::Image>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lives << " of " << c.most);
    // Clears what the previous row left behind. The value 9 is above the highest maximum in the
    // table and the sprite is null, so an untouched bar can be told from an updated one, and the
    // old text cannot pass for a remark.
    ui->HideNotificationPanel();
    ui->notificationText->text("Earlier instruction");
    ui->healthSlider->maxValue(9);
    ui->healthSlider->value(9);
    fill->sprite(nullptr);
    gm->maxDamage = c.most;
    gm->currentDamage = c.lives;
    ui->UpdateDamage();
    if (c.bar < 0) {
      EXPECT_EQ(ui->healthSlider->value(), 9.0f);
      EXPECT_EQ(fill->sprite(), nullptr);
    } else {
      EXPECT_EQ(ui->healthSlider->maxValue(), static_cast<float>(c.most));
      EXPECT_EQ(ui->healthSlider->value(), c.bar);
      ASSERT_NE(fill->sprite(), nullptr);
      EXPECT_EQ(fill->sprite()->name(), c.fill);
    }
    EXPECT_EQ(PanelShown(), c.remarks != nullptr);
    if (!c.remarks) continue;
    const auto& lines = *c.remarks;
    // The remark may be any line of the list, so the test accepts whichever was picked.
    EXPECT_NE(std::find(lines.begin(), lines.end(), Message()), lines.end()) << Message();
    EXPECT_EQ(ui->CharacterImage->sprite(), Face(c.face));
    // The remarks are normal messages, so they stay for four seconds.
    tw.StepSeconds(3.9f);
    EXPECT_TRUE(PanelShown());
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(PanelShown());
  }
}

TEST_F(NotificationTest, ACarWithoutRemarkLinesShowsNoRemark) {
  // Changes a copy, so the car data that the HUD loaded keeps its remark lines.
  auto bare = std::make_shared<game::CarData>(*ui->carData);
  bare->firstDamageText.clear();
  bare->lastDamageText.clear();
  ui->carData = bare;
  const std::pair<int, float> losses[] = {{3, 2.0f}, {3, 1.0f}};
  for (const auto& [most, lives] : losses) {
    SCOPED_TRACE(lives);
    // A new capture per pass means that each loss has to log its own warning.
    engine::LogCapture log;
    gm->maxDamage = most;
    gm->currentDamage = lives;
    ui->UpdateDamage();
    tw.Step(1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(ui->healthSlider->value(), lives);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "remark; none shown"));
  }
}

// The HUD shows twice the given value, held between 0 and maxSpeed. The limit applies to the
// doubled number: 30 shows 60, while 80 would show 160 and is cut to 100.
TEST_F(NotificationTest, SpeedTextStaysWithinZeroAndTheCarsTopSpeed) {
  car->maxSpeed = 100;
  const std::pair<short, const char*> cases[] = {
      {-3, "0"}, {0, "0"}, {30, "60"}, {50, "100"}, {80, "100"}};
  for (const auto& [value, text] : cases) {
    ui->UpdateSpeed(value);
    EXPECT_EQ(Text(ui->speedText), text) << value;
  }
}

TEST_F(NotificationTest, OverSpeedRemarksOncePerCrossingAndTwiceALevel) {
  ui->RashDrivingTexts = {"Too fast!"};
  gm->notificationTime = 20;  // keep every remark on screen while the test looks
  int shown = 0;
  // Plays one frame at the given speed. The waiting text and the panel are cleared first, so a
  // panel found open afterwards must come from this UpdateSpeed call.
  auto frame = [&](float speed) {
    car->speed = speed;
    ui->pendingNotification.clear();
    ui->HideNotificationPanel();
    ui->UpdateSpeed(static_cast<short>(speed));
    if (PanelShown()) ++shown;
  };
  // Above 50 (100 on the HUD) is over the limit.
  for (float speed : {40.0f, 51.0f, 60.0f, 70.0f}) frame(speed);
  EXPECT_EQ(shown, 1);
  // Exactly 50 is not over the limit, so it ends the first stretch and 55 counts as the second
  // crossing. Falling to 20 and rising to 80 makes a third, which stays silent.
  for (float speed : {50.0f, 55.0f, 20.0f, 80.0f}) frame(speed);
  // The third crossing finds the level's two remarks used.
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(ui->_rashDrivePopupCounter, 2);
}

TEST_F(NotificationTest, TimeTextsAndTheMedalByLives) {
  const std::pair<int, const char*> times[] = {
      {0, "00:00"}, {65, "01:05"}, {425, "07:05"}, {600, "10:00"}, {750, "12:30"}};
  for (const auto& [seconds, text] : times) {
    // levelTime is a static count of seconds, and raising the medal event is what refreshes the
    // text. 425 seconds are 7 * 60 + 5, shown as 07:05 with both parts padded to two digits.
    game::GameManager::levelTime = seconds;
    game::UIManager::updateMedalEvent.Invoke();
    EXPECT_EQ(Text(ui->levelTime), text);
  }
  // Silver needs exactly two lives: 2.5 does not round or fall to it but ends up with bronze.
  const std::pair<float, const char*> medals[] = {{4, "medalGold"},
                                                  {3, "medalGold"},
                                                  {2, "medalSilver"},
                                                  {1, "medalBronze"},
                                                  {2.5f, "medalBronze"}};
  for (const auto& [lives, medal] : medals) {
    gm->currentDamage = lives;
    ui->UpdateMedal();
    EXPECT_EQ(ui->medalImage->sprite()->name(), medal) << lives;
  }
}

}  // namespace
}  // namespace hud_test
