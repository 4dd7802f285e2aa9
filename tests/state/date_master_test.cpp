/*
 * Checks the count of days since the first launch, which is kept as encoded text under
 * "DateString". The fixture replaces the device clock with a field, so a test moves time by
 * assigning it and stepping one frame. A keeper reads or creates the stored day when it starts,
 * and later counts are taken through the shared instance.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "game/state/DateMaster.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using Time = std::chrono::system_clock::time_point;

// A day clock on a device clock of the test's own.
class DateMasterTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::LogCapture log;
  // 2027-01-04 23:00 UTC.
  const Time install = Time(seconds(1799103600));
  // Declared after install because members are initialised in order of declaration. The clock
  // reads this field at each call, so assigning it moves the device time.
  Time now = install;

  DateMasterTest() {
    engine::Device::SetClock([this] { return now; });
  }
  // The step lets the new component start. When another keeper is already in charge the new one is
  // gone by then, so the returned pointer must not be used in that case.
  DateMaster* Keeper() {
    auto* d = engine::GameObject::Create("Keeper")->AddComponent<DateMaster>();
    tw.Step();
    return d;
  }
  // Needs a living keeper, since the count is read through the instance.
  double DaysAt(Time t) {
    now = t;
    tw.Step();
    return DateMaster::instance->returnDays();
  }
};

// The day is the number of full 24-hour spans since install plus 1, not a calendar date: 48 hours
// less a minute holds one full span and gives 2, and 30 days give 31.
TEST_F(DateMasterTest, AFirstLaunchAtElevenIsDayOneUntilElevenTheNextDay) {
  Keeper();
  ASSERT_TRUE(engine::Prefs::HasKey("DateString"));
  EXPECT_EQ(DateMaster::DecodeDate(engine::Prefs::GetString("DateString", "")), install);
  struct Case {
    Time at;
    double days;
  };
  for (const Case& c : {Case{install, 1}, Case{install + hours(1), 1},  // past midnight
                        Case{install + hours(24) - seconds(1), 1}, Case{install + hours(24), 2},
                        Case{install + hours(48) - minutes(1), 2}, Case{install + hours(48), 3},
                        Case{install + hours(24 * 30), 31}}) {
    SCOPED_TRACE((c.at - install).count());
    EXPECT_EQ(DaysAt(c.at), c.days);
  }
}

TEST_F(DateMasterTest, ALaterLaunchCountsFromTheStoredDay) {
  // 50 hours hold two full days, so the count is 3.
  engine::Prefs::SetString("DateString", DateMaster::EncodeDate(install - hours(50)));
  Keeper();
  EXPECT_EQ(DaysAt(install), 3);
  // A second keeper goes and leaves the first in charge.
  DateMaster* first = DateMaster::instance.get();
  Keeper();
  EXPECT_EQ(DateMaster::instance.get(), first);
  EXPECT_EQ(engine::FindObjectsOfType<DateMaster>().size(), 1u);
}

TEST_F(DateMasterTest, AnUnreadableDayIsLoggedAndTheCountStartsToday) {
  for (const char* stored : {"yesterday", "", "12ab", "99999999999999999999"}) {
    SCOPED_TRACE(stored);
    log.Clear();
    engine::Prefs::SetString("DateString", stored);
    // The last round's keeper has to be gone before the next is made; otherwise the new one would
    // give way to it and the bad text would not be read.
    if (DateMaster::instance) engine::Destroy(&DateMaster::instance->gameObject());
    tw.Step();
    Keeper();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "DateString"));
    EXPECT_EQ(DaysAt(install + hours(23)), 1);
    EXPECT_EQ(DaysAt(install + hours(24)), 2);
    // The stored value is a readable day again.
    EXPECT_EQ(DateMaster::DecodeDate(engine::Prefs::GetString("DateString", "")), install);
    // Undoes the 24 hours added above, so the next round again starts its count at install.
    now = install;
  }
}

// The epoch is 621355968000000000 ticks of 100 ns; the local flag is the top bit, so the signed
// reading is that number less 2^63.
TEST_F(DateMasterTest, TheStoredDayRoundTripsInTheLocalBinaryForm) {
  const Time epoch{};
  // Ticks since 0001-01-01 with the local-kind flag, read as a signed number.
  EXPECT_EQ(DateMaster::EncodeDate(epoch), "-8602016068854775808");
  for (Time t : {epoch, install, install + std::chrono::microseconds(123457),
                 epoch - hours(24 * 365 * 30)}) {
    SCOPED_TRACE(t.time_since_epoch().count());
    const std::string text = DateMaster::EncodeDate(t);
    ASSERT_EQ(DateMaster::DecodeDate(text), t) << text;
  }
  // A value without the local flag (the universal-time kind) reads as the same instant.
  EXPECT_EQ(DateMaster::DecodeDate("621355968000000000"), epoch);
  // This is 2^62 plus the epoch's ticks, so the flag bit has to be masked off before the ticks are
  // read.
  EXPECT_EQ(DateMaster::DecodeDate("5233041986427387904"), epoch);  // with the UTC-kind flag
  // The whole text must be one plain decimal number: spaces, a hex prefix or a second sign are
  // refused, not skipped.
  for (const char* bad : {"", " 1", "1 ", "0x10", "--1"}) {
    EXPECT_FALSE(DateMaster::DecodeDate(bad)) << bad;
  }
}

}  // namespace
}  // namespace game
