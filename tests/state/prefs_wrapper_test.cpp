/*
 * Writes through the wrapper and reads the engine preferences underneath, or the reverse, so that
 * both the answers and the stored form are pinned. Text reads drop the caller's default while
 * integer and float reads honour it, booleans live as integers, and none of the setters saves.
 */
#include "game/state/PrefsWrapper.h"
#include "tests/state/StateFixture.h"

namespace game::testing {
namespace {

using engine::Prefs;

class PrefsWrapperTest : public StateTest {};

TEST_F(PrefsWrapperTest, TextReadIgnoresTheCallersDefault) {
  EXPECT_EQ(PrefsWrapper::GetString("CurrentCar", "ts_bus_017"), "");
  PrefsWrapper::SetString("CurrentCar", "hm_hbk_003");
  EXPECT_EQ(PrefsWrapper::GetString("CurrentCar", "ts_bus_017"), "hm_hbk_003");
}

TEST_F(PrefsWrapperTest, NumbersPassTheirDefaultOn) {
  EXPECT_EQ(PrefsWrapper::GetInt("i", 5), 5);
  EXPECT_EQ(PrefsWrapper::GetFloat("f", 2.5f), 2.5f);
  PrefsWrapper::SetInt("i", -3);
  PrefsWrapper::SetFloat("f", 0.25f);
  EXPECT_EQ(Prefs::GetInt("i"), -3);
  EXPECT_EQ(Prefs::GetFloat("f"), 0.25f);
}

TEST_F(PrefsWrapperTest, BooleansAreOneAndZeroAndOnlyOneIsTrue) {
  EXPECT_FALSE(PrefsWrapper::GetBool("b"));
  PrefsWrapper::SetBool("b", true);
  EXPECT_EQ(Prefs::GetInt("b", -1), 1);
  EXPECT_TRUE(PrefsWrapper::GetBool("b"));
  PrefsWrapper::SetBool("b", false);
  EXPECT_EQ(Prefs::GetInt("b", -1), 0);
  // Goes past the wrapper to store 2: the read compares with 1 and does not take any nonzero value
  // as true.
  Prefs::SetInt("b", 2);
  EXPECT_FALSE(PrefsWrapper::GetBool("b"));
}

TEST_F(PrefsWrapperTest, NeverSaves) {
  PrefsWrapper::SetInt("i", 1);
  PrefsWrapper::SetFloat("f", 1.0f);
  PrefsWrapper::SetString("s", "x");
  PrefsWrapper::SetBool("b", true);
  EXPECT_EQ(store.SaveCount(), 0);
}

}  // namespace
}  // namespace game::testing
