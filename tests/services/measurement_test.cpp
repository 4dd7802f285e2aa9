/*
 * Runs the analytics client and its resend queue against an HTTP server on this machine and checks
 * the form bodies that arrive. The fixture points the collector setting at that server; a test
 * then reports something, steps the world until the hit is in and splits the body into ordered
 * fields. The client's state is static, so a test that needs a clean client makes another test
 * world and must point the settings at the server again. After Start, the game-start hit is at
 * index 0 and a test's own hits follow. That something was not sent is shown by stepping a while
 * longer and counting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "game/services/quenda/KitConfig.h"
#include "game/services/quenda/StorePref.h"
#include "game/services/tavish/GoogleAnalytics.h"
#include "game/services/tavish/LogQueue.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Reachability.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TestWorld.h"

namespace {

using game::Quenda::KitConfig;
using game::Tavish::GoogleAnalytics;
using game::Tavish::LogQueue;
using testing_support::HttpTestServer;
using testing_support::Online;
using testing_support::StepUntil;
using Response = HttpTestServer::Response;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Undoes form encoding: "a%20b+c" becomes "a b c". A "%" with fewer than two characters after it
// is kept as it is.
std::string Decode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size()) {
      // Works byte by byte, so a UTF-8 character sent as several escapes is put together again in
      // the output.
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A form body's fields in the order sent.
Fields Form(const std::string& body) {
  Fields out;
  size_t start = 0;
  // An empty body gives no fields instead of one empty field. The "<=" lets a trailing "&" count:
  // "a=1&" gives the field a and then one with an empty name, so a stray separator shows in the
  // order checks.
  while (start <= body.size() && !body.empty()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(start, end - start);
    const size_t eq = pair.find('=');
    // Splitting comes before decoding, so an encoded "&" or "=" inside a value cannot be taken for
    // a separator. Only the first "=" divides the pair.
    out.emplace_back(Decode(pair.substr(0, eq)),
                     eq == std::string::npos ? "" : Decode(pair.substr(eq + 1)));
    start = end + 1;
  }
  return out;
}

// Keeps order and repeats, so a comparison with a literal list also catches a moved or doubled
// field.
std::vector<std::string> Names(const Fields& fields) {
  std::vector<std::string> out;
  for (const auto& f : fields) out.push_back(f.first);
  return out;
}

// Returns the first match. An absent field gives nullopt and a field sent without text gives an
// empty string, a difference several tests depend on.
std::optional<std::string> Value(const Fields& fields, const std::string& name) {
  for (const auto& f : fields) {
    if (f.first == name) return f.second;
  }
  return std::nullopt;
}

// Whether `text` matches `pattern`, where 'd' stands for a decimal digit or '.', 'x' for a
// lower-case hex digit, '+' for one or more of the previous class, and any other character for
// itself.
bool Matches(const std::string& text, const std::string& pattern) {
  // The dot belongs to class 'd', so "Game-d+" accepts a time such as "Game-0.35".
  auto fits = [](char cls, char c) {
    if (cls == 'd') return (c >= '0' && c <= '9') || c == '.';
    if (cls == 'x') return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    return c == cls;
  };
  size_t t = 0;
  for (size_t p = 0; p < pattern.size(); ++p) {
    // The character before the plus has already matched once, which makes it one or more. The run
    // takes all it can and never gives any back, so "d+d" cannot match "12". A pattern must not
    // begin with a plus, as this looks one character back.
    if (pattern[p] == '+') {
      while (t < text.size() && fits(pattern[p - 1], text[t])) ++t;
      continue;
    }
    if (t >= text.size() || !fits(pattern[p], text[t])) return false;
    ++t;
  }
  // Text left over after the pattern is a mismatch, so the match covers the whole string.
  return t == text.size();
}

// A world with a collector on this machine.
class MeasurementTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the server has its address. The test
  // world must come before the settings change, as a new world resets the settings.
  MeasurementTest() {
    PointAtServer();
    server.Route("/collect", Response::Ok("", "image/gif"));
  }
  // Each test world reads the shipped settings afresh, with no collector.
  void PointAtServer() {
    KitConfig config = KitConfig::Get();
    config.gaCollectUrl = server.Url("/collect");
    KitConfig::Set(config);
  }

  // The hits the collector received, oldest first.
  std::vector<Fields> Hits() const {
    // Parses again from the server's list on each call, so the result is a snapshot and a test
    // must call it again after new hits.
    std::vector<Fields> out;
    for (const auto& r : server.Requests()) {
      if (r.path == "/collect") out.push_back(Form(r.body));
    }
    return out;
  }
  // Waits for at least this many and says nothing about extra ones; a test that forbids extras
  // adds Linger and an exact count.
  bool WaitForHits(int count) {
    return StepUntil(tw, [&] { return server.RequestCount("/collect") >= count; });
  }
  // Steps a little longer for hits that should not come.
  void Linger() {
    // The condition is never true, so the stepping runs for its full limit of 0.3.
    StepUntil(
        tw, [] { return false; }, 0.3);
  }
  void Start(bool logger = true) {
    // Passes the id directly, so the stored setting plays no part. An ASSERT that fails in here
    // leaves only Start, and the test body goes on.
    GoogleAnalytics::InitSDK("UA-1234-5", logger);
    ASSERT_TRUE(GoogleAnalytics::initialized);
    ASSERT_TRUE(WaitForHits(1));
    Linger();  // its reply is in
  }

  testing_support::TestWorld tw;
  HttpTestServer server;
};

// The stored id is trimmed before it is judged: " disable " keeps the client off, and " UA-1234-5
// " is sent as "UA-1234-5". A missing or empty id also keeps it off.
TEST_F(MeasurementTest, TheStoredIdDecidesWhetherTheClientStartsAndTheFirstHitIsTheGameStart) {
  struct Case {
    const char* what;
    std::optional<std::string> id;
    bool starts;
  };
  const std::vector<Case> cases = {
      {"no setting", std::nullopt, false},
      {"empty", "", false},
      {"\" disable \"", " disable ", false},
      {"an id with spaces", " UA-1234-5 ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row needs a client that was never started and an empty store, hence a world of its own
    // beside the fixture's.
    testing_support::TestWorld world;
    PointAtServer();
    // The server outlives the rows, so its count is compared and not taken as an absolute number.
    const int before = server.RequestCount();
    if (c.id) engine::Prefs::SetString(game::Quenda::StorePref::kGaSdkId, *c.id);
    world.Step(3);
    // Called without an id, so that the client takes the one in the store.
    GoogleAnalytics::InitSDK();
    EXPECT_EQ(GoogleAnalytics::initialized, c.starts);
    if (!c.starts) {
      // Written out because Linger steps the fixture's world and not this one.
      StepUntil(
          world, [] { return false; }, 0.3);
      EXPECT_EQ(server.RequestCount(), before);
      continue;
    }
    ASSERT_TRUE(StepUntil(world, [&] { return server.RequestCount() > before; }));
    const auto requests = server.Requests();
    EXPECT_EQ(requests.back().method, "POST");
    EXPECT_EQ(requests.back().Header("Content-Type").value_or(""),
              "application/x-www-form-urlencoded");
    const Fields hit = Form(requests.back().body);
    // The order is part of the check: the event's own fields, then the ones shared by the hits,
    // then the session mark.
    EXPECT_EQ(Names(hit), (std::vector<std::string>{"t", "ec", "ea", "el", "ev", "v", "tid", "cid",
                                                    "an", "av", "sr", "vp", "ul", "sc"}));
    EXPECT_EQ(*Value(hit, "t"), "event");
    EXPECT_TRUE(Matches(*Value(hit, "ec"), "Game-d+")) << *Value(hit, "ec");
    EXPECT_EQ(*Value(hit, "ea"), "Start");
    EXPECT_EQ(*Value(hit, "el"), "GStart");
    EXPECT_EQ(*Value(hit, "ev"), "0");
    EXPECT_EQ(*Value(hit, "v"), "1");
    EXPECT_EQ(*Value(hit, "tid"), "UA-1234-5");
    EXPECT_EQ(*Value(hit, "an"), "Tollmere");
    EXPECT_EQ(*Value(hit, "av"), "Android-1.0");
    EXPECT_EQ(*Value(hit, "sr"),
              fmt::format("{}x{}", engine::Screen::width(), engine::Screen::height()));
    EXPECT_EQ(*Value(hit, "vp"), "1920x1080");
    EXPECT_EQ(*Value(hit, "ul"), "English");
    EXPECT_EQ(*Value(hit, "sc"), "start");
  }
}

// The client id is random, kept for the install, and never a device fact.
TEST_F(MeasurementTest, TheClientIdIsARandomIdKeptForTheInstall) {
  Start();
  const std::string cid = *Value(Hits()[0], "cid");
  // The fixed 4 is the version digit of a random UUID. Position 19 opens the fourth group, after
  // 8+1+4+1+4+1 characters, and holds the variant, which is one of 8, 9, a or b.
  EXPECT_TRUE(Matches(cid, "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx")) << cid;
  EXPECT_NE(std::string("89ab").find(cid[19]), std::string::npos) << cid;
  // The store holds the same id that was sent, which is how a later launch can go on using it.
  EXPECT_EQ(engine::Prefs::GetString(GoogleAnalytics::kClientIdKey), cid);
  EXPECT_NE(cid, KitConfig::Get().maxIdfa);
  GoogleAnalytics::LogEvent("Menu");
  ASSERT_TRUE(WaitForHits(2));
  EXPECT_EQ(*Value(Hits()[1], "cid"), cid);
  // The session mark goes with the first hit only.
  EXPECT_FALSE(Value(Hits()[1], "sc"));

  // Another install draws another id.
  testing_support::TestWorld other;
  // The new world starts with an empty store, so ClientId finds nothing and draws an id. The
  // client need not be started for that.
  EXPECT_NE(GoogleAnalytics::ClientId(), cid);
}

// The kinds share one tail but have different heads. Each row lists its head without "ec", and the
// check then demands "v" directly after it, so an additional field in the head fails as well.
TEST_F(MeasurementTest, EachHitKindCarriesItsOwnFieldsFirst) {
  struct Case {
    const char* what;
    std::function<void()> report;
    Fields own;
  };
  // Longer than the limit, so the exception row can show the cut from 200 to 150 characters.
  const std::string desc200(200, 'e');
  const std::vector<Case> cases = {
      {"event",
       [] { GoogleAnalytics::LogEvent("Shop", "Buy", "car", 7); },
       {{"t", "event"}, {"ea", "Buy"}, {"el", "car"}, {"ev", "7"}}},
      {"ads event",
       [] { GoogleAnalytics::LogAdsEvent("inter_show"); },
       {{"t", "event"}, {"ea", "inter_show"}, {"el", ""}, {"ev", "0"}}},
      {"win",
       [] { GoogleAnalytics::Win(4); },
       {{"t", "event"}, {"ea", "Win"}, {"el", "4"}, {"ev", "0"}}},
      {"timing",
       [] { GoogleAnalytics::LogTiming("Load", "Scene", 250); },
       {{"t", "timing"}, {"utc", "Load"}, {"utv", "Scene"}, {"utl", ""}, {"utt", "250"}}},
      {"screen view",
       [] { GoogleAnalytics::LogScreenView("Hub"); },
       {{"t", "screenview"}, {"cd", "Hub"}}},
      {"exception cut to 150",
       [&] { GoogleAnalytics::LogException(desc200, true); },
       {{"t", "exception"}, {"exd", std::string(150, 'e')}, {"exf", "1"}}},
  };
  Start();
  // Starts at 1 for the game-start hit, so each row waits for one more.
  int count = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.report();
    ASSERT_TRUE(WaitForHits(++count));
    const Fields hit = Hits().back();
    // Makes sure the indexing below stays inside the hit: the own fields, a possible "ec" and the
    // "v" after them take at most two more places.
    ASSERT_GE(hit.size(), c.own.size() + 5);
    size_t at = 0;
    for (const auto& field : c.own) {
      // For the event row the head is t, ec, ea, el, ev. After t the index stands on ec and is
      // moved on to ea, so it ends at 5, where v is. Kinds without a category are not affected.
      if (hit[at].first == "ec") ++at;  // the category carries the time
      EXPECT_EQ(hit[at], field);
      ++at;
    }
    EXPECT_EQ(hit[at].first, "v");
  }
}

// Metric indexes run from 1 to 200, and dimension 0 is refused by the same range. Removing
// something that was never set is a warning and has no other effect.
TEST_F(MeasurementTest, RefusedReportsSendNothingAndSayWhy) {
  struct Case {
    const char* what;
    std::function<void()> report;
    const char* warning;
  };
  const std::vector<Case> cases = {
      {"negative value", [] { GoogleAnalytics::LogEvent("Game", "Die", "1", -1); },
       "UA: Event value must be non-negative for logging events."},
      {"metric 0", [] { GoogleAnalytics::AddMetric(0, 5); },
       "UA: Metric index has to be between 1 and 200."},
      {"metric 201", [] { GoogleAnalytics::AddMetric(201, 5); },
       "UA: Metric index has to be between 1 and 200."},
      {"dimension 0", [] { GoogleAnalytics::SetDimension(0, "x"); },
       "UA: Dimension index has to be between 1 and 200."},
      {"unset dimension", [] { GoogleAnalytics::UnsetDimension(9); },
       "UA: Set dimensions does not contain an index 9 to unset."},
      {"unset metric", [] { GoogleAnalytics::UnsetMetric(9); },
       "UA: Set metric does not contain an index 9 to unset."},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each row, because two metric rows expect the same text and the first could
    // otherwise cover for the second.
    engine::LogCapture log;
    c.report();
    EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Warning, c.warning));
  }
  // A refused metric or dimension is not on the next hit either.
  GoogleAnalytics::LogEvent("Next");
  ASSERT_TRUE(WaitForHits(2));
  Linger();
  // Exactly two hits, the start and "Next", prove that the event with the negative value was not
  // sent.
  ASSERT_EQ(Hits().size(), 2u);
  for (const char* name : {"cm0", "cm201", "cd0"}) EXPECT_FALSE(Value(Hits()[1], name));

  // The warnings belong to the logger.
  GoogleAnalytics::IsLogger = false;
  engine::LogCapture quiet;
  GoogleAnalytics::LogEvent("Game", "Die", "1", -1);
  GoogleAnalytics::AddMetric(201, 1);
  EXPECT_TRUE(quiet.Entries().empty());
}

// Values from the Add calls are used up by one hit; those from the Set calls and the user id stay
// until they are removed.
TEST_F(MeasurementTest, OneShotValuesGoWithTheNextHitAndSetOnesWithEvery) {
  Start();
  GoogleAnalytics::AddDimension(3, "x");
  GoogleAnalytics::AddMetric(1, 5);
  GoogleAnalytics::AddMetric(200, 6);
  GoogleAnalytics::SetDimension(4, "kept");
  GoogleAnalytics::SetMetric(2, 9);
  GoogleAnalytics::userId("player-7");
  GoogleAnalytics::LogEvent("A");
  ASSERT_TRUE(WaitForHits(2));
  GoogleAnalytics::LogEvent("B");
  ASSERT_TRUE(WaitForHits(3));
  const auto hits = Hits();
  const std::vector<std::string> names = Names(hits[1]);
  // Skips the ten leading fields t, ec, ea, el, ev, v, tid, cid, an and av. After the screen and
  // language fields come the one-shot values, then the lasting ones, then the user id.
  const std::vector<std::string> tail(names.begin() + 10, names.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"sr", "vp", "ul", "cd3", "cm1", "cm200", "cd4", "cm2",
                                            "uid"}));
  EXPECT_EQ(*Value(hits[1], "cd3"), "x");
  EXPECT_EQ(*Value(hits[1], "cm200"), "6");
  EXPECT_EQ(*Value(hits[1], "uid"), "player-7");
  EXPECT_FALSE(Value(hits[2], "cd3"));
  EXPECT_FALSE(Value(hits[2], "cm1"));
  EXPECT_EQ(*Value(hits[2], "cd4"), "kept");
  EXPECT_EQ(*Value(hits[2], "cm2"), "9");

  // One index as both: the one-shot value wins for its hit, once.
  GoogleAnalytics::AddDimension(4, "once");
  GoogleAnalytics::LogEvent("C");
  ASSERT_TRUE(WaitForHits(4));
  // Without this call "kept" would be back on the next hit, so the missing cd4 there shows that
  // the lasting value was really removed.
  GoogleAnalytics::UnsetDimension(4);
  // Marks the next hit only; the mark travels with event "D" and sends no hit of its own.
  GoogleAnalytics::EndSessionOnNextHit();
  GoogleAnalytics::LogEvent("D");
  ASSERT_TRUE(WaitForHits(5));
  const auto later = Hits();
  int cd4 = 0;
  // The comparison gives a bool that adds as 0 or 1, so this counts the fields with that name.
  for (const auto& f : later[3]) cd4 += f.first == "cd4";
  EXPECT_EQ(cd4, 1);
  EXPECT_EQ(*Value(later[3], "cd4"), "once");
  EXPECT_FALSE(Value(later[4], "cd4"));
  EXPECT_EQ(*Value(later[4], "sc"), "end");
}

// Before the start each call must be without effect, even those with bad arguments that would
// otherwise warn.
TEST_F(MeasurementTest, BeforeInitialisationNothingIsSentOrLogged) {
  // With the logger on, the silence can only come from the client not having been started.
  GoogleAnalytics::IsLogger = true;
  engine::LogCapture log;
  GoogleAnalytics::LogEvent("Game", "Die", "1", -1);
  GoogleAnalytics::LogEvent("Game", "Start", 1);
  GoogleAnalytics::LogEvent("Game");
  GoogleAnalytics::LogAdsEvent("x");
  GoogleAnalytics::Win(1);
  GoogleAnalytics::Die(1);
  GoogleAnalytics::LogTiming("a", "b", "c", 1);
  GoogleAnalytics::LogScreenView("s");
  GoogleAnalytics::LogException(std::string(300, 'x'), true);
  GoogleAnalytics::AddDimension(0, "x");
  GoogleAnalytics::AddMetric(201, 1);
  GoogleAnalytics::SetDimension(3, "x");
  GoogleAnalytics::UnsetMetric(5);
  GoogleAnalytics::StartSessionOnNextHit();
  GoogleAnalytics::HandleException("boom", "at x", game::Tavish::LogType::Exception);
  // Quitting sends a timing and an end hit for a running client, so this shows that an idle one
  // stays quiet.
  tw.world().ApplicationQuit();
  Linger();
  EXPECT_EQ(server.RequestCount(), 0);
  EXPECT_TRUE(log.Entries().empty());
  // The session request made above was dropped, not saved for a later start.
  EXPECT_EQ(GoogleAnalytics::sessionAction, game::Tavish::SessionAction::None);
  // No id is drawn or stored for an install whose client never runs.
  EXPECT_FALSE(engine::Prefs::HasKey(GoogleAnalytics::kClientIdKey));
}

TEST_F(MeasurementTest, OnlyHttpsOrThisMachineIsACollector) {
  struct Case {
    std::string url;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {"https://www.google-analytics.com/collect", true},
      {"http://www.google-analytics.com/collect", false},
      {"http://127.0.0.1:8080/collect", true},
      {"http://localhost:8080/collect", true},
      {"http://127.0.0.1.example.com/collect", false},
      {"http://localhost.example.com/collect", false},
      {"ftp://www.google-analytics.com/collect", false},
      {"https://", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GoogleAnalytics::CollectorAllowed(c.url), c.allowed) << c.url;
  }

  // A plain-http collector from the settings keeps the client off, with a line saying so.
  KitConfig config = KitConfig::Get();
  config.gaCollectUrl = "http://www.google-analytics.com/collect";
  KitConfig::Set(config);
  engine::LogCapture log;
  // The id is a good one, so the collector address is the only reason for the client to stay off.
  GoogleAnalytics::InitSDK("UA-1234-5");
  EXPECT_FALSE(GoogleAnalytics::initialized);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not https"));
  GoogleAnalytics::LogEvent("Game");
  Linger();
  EXPECT_EQ(server.RequestCount(), 0);
}

// A 400 is a proper answer and is logged at Info, while a reply that is not HTTP is a failed
// request and a Warning.
TEST_F(MeasurementTest, RepliesAreLoggedByWhatTheyMean) {
  struct Case {
    const char* what;
    Response reply;
    engine::LogLevel level;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"accepted", Response::Ok("", "image/gif"), engine::LogLevel::Info,
       "UA: Successfully sent Google Analytics hit."},
      {"rejected", Response::Status(400), engine::LogLevel::Info,
       "UA: Google Analytics hit request rejected with status code 400"},
      {"no HTTP", Response::Garbage("nonsense"), engine::LogLevel::Warning,
       "UA: Google Analytics hit request failed with error "},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.Route("/collect", c.reply);
    engine::LogCapture log;
    const int before = server.RequestCount();
    GoogleAnalytics::LogEvent("Game");
    // Waits for the line as well as the request, because the server has counted the hit before the
    // client has read the reply.
    ASSERT_TRUE(StepUntil(
        tw, [&] { return server.RequestCount() > before && log.Contains(c.level, c.line); }));
    Linger();
    EXPECT_EQ(server.RequestCount(), before + 1);  // sent once, no retry without the queue
  }
}

// With queueing on, a failed hit goes again with its queue time, a bounded number of times.
TEST_F(MeasurementTest, TheQueueResendsWithQueueTimeAndGivesUp) {
  Start();
  // Switched on after the start hit has been answered, so the queue begins empty.
  GoogleAnalytics::queueLogs(true);
  ASSERT_TRUE(GoogleAnalytics::_logQueuer);
  EXPECT_EQ(GoogleAnalytics::_logQueuer->gameObject().name(), LogQueue::kObjectName);
  // A 503 counts as a failure worth another try, unlike the 400 further down.
  server.Route("/collect", Response::Status(503));
  engine::LogCapture log;
  GoogleAnalytics::LogEvent("Queued");
  // The first attempt is included in kMaxSends, so the total is that number plus the start hit.
  ASSERT_TRUE(WaitForHits(1 + LogQueue::kMaxSends));
  ASSERT_TRUE(StepUntil(tw, [] { return GoogleAnalytics::_logQueuer->logs.empty(); }));
  Linger();
  const auto hits = Hits();
  ASSERT_EQ(hits.size(), 1u + LogQueue::kMaxSends);
  // The first attempt is not late and so carries no queue time.
  EXPECT_FALSE(Value(hits[1], "qt"));
  int lastQt = -1;
  for (size_t i = 2; i < hits.size(); ++i) {
    SCOPED_TRACE(i);
    // The category contains the time of the event. An unchanged value shows that the saved hit is
    // sent again and not built anew.
    EXPECT_EQ(*Value(hits[i], "ec"), *Value(hits[1], "ec"));
    // One qt, replaced on each resend, in whole seconds times 1000.
    int qts = 0;
    for (const auto& f : hits[i]) qts += f.first == "qt";
    EXPECT_EQ(qts, 1);
    const int qt = std::stoi(*Value(hits[i], "qt"));
    EXPECT_EQ(qt % 1000, 0);
    // Equal times are allowed, since two resends may fall into the same whole second.
    EXPECT_GE(qt, lastQt);
    lastQt = qt;
  }
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "UA: WWW request failed, queueing log."));
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "UA: Sending queued messages."));

  // A rejection is final: it is not queued.
  server.Route("/collect", Response::Status(400));
  // Taken after the earlier resends have ended, so one of those cannot be mistaken for the new
  // hit.
  const int before = server.RequestCount();
  GoogleAnalytics::LogEvent("Rejected");
  ASSERT_TRUE(WaitForHits(before + 1));
  Linger();
  EXPECT_EQ(server.RequestCount(), before + 1);
  EXPECT_TRUE(GoogleAnalytics::_logQueuer->logs.empty());
}

// While offline, hits collect up to kMaxEntries and the oldest give way to new ones. Of the events
// numbered 0 to 99, the one with 99 must therefore be last in the list.
TEST_F(MeasurementTest, TheQueueIsBoundedAndOutlivesSceneLoads) {
  Start();
  GoogleAnalytics::queueLogs(true);
  Online(false);
  for (int i = 0; i < 100; ++i) GoogleAnalytics::LogEvent("Offline", "hit", i);
  tw.Step(1);
  // Kept as a plain pointer, so that after the scene load the test can tell the same queue from a
  // new one in its place.
  LogQueue* queue = GoogleAnalytics::_logQueuer.get();
  ASSERT_NE(queue, nullptr);
  EXPECT_EQ(queue->logs.size(), LogQueue::kMaxEntries);
  // The newest are kept.
  EXPECT_EQ(*Value(queue->logs.back().postData.map, "ev"), "99");

  // An empty scene is enough: loading it removes what belongs to the previous scene, and the
  // client and its queue have to survive that.
  engine::SceneManager::Register("MeasurementEmpty", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("MeasurementEmpty");
  tw.Step(1);
  ASSERT_TRUE(engine::SceneManager::IsLoaded("MeasurementEmpty"));
  ASSERT_EQ(GoogleAnalytics::_logQueuer.get(), queue);
  EXPECT_FALSE(queue->logs.empty());
  ASSERT_TRUE(GoogleAnalytics::_instance);

  // Back online, what is left still goes out.
  Online(true);
  const int before = server.RequestCount();
  // An empty queue alone could also mean that hits were dropped, so the next line asks for one to
  // arrive, and its queue time shows that it came from the queue.
  ASSERT_TRUE(StepUntil(tw, [&] { return queue->logs.empty(); }));
  ASSERT_TRUE(WaitForHits(before + 1));
  EXPECT_TRUE(Value(Hits().back(), "qt"));
}

TEST_F(MeasurementTest, QuitSendsTheTimingAndTheEndHitWithTheInstallsIds) {
  Start();
  const std::string cid = *Value(Hits()[0], "cid");
  // Gives the game some running time, so the reported duration can be told from zero.
  tw.Step(30);
  tw.world().ApplicationQuit();
  ASSERT_TRUE(WaitForHits(3));
  Linger();
  const auto hits = Hits();
  // The start hit and two from quitting; the pause before lets a third one show itself.
  ASSERT_EQ(hits.size(), 3u);
  const Fields* timing = nullptr;
  const Fields* end = nullptr;
  // The two may arrive in either order, so they are told apart by kind. The std::cref wrappers
  // make the loop refer to the elements of hits; a list of plain Fields would hold copies, and the
  // pointers kept here would dangle after the loop.
  for (const Fields& hit : {std::cref(hits[1]), std::cref(hits[2])}) {
    (Value(hit, "t") == "timing" ? timing : end) = &hit;
  }
  // Both being set means there was one of each, since two of a kind would leave the other pointer
  // null.
  ASSERT_TRUE(timing && end);
  EXPECT_EQ(*Value(*timing, "utc"), "Game");
  EXPECT_EQ(*Value(*timing, "utv"), "TimeSinceStartup");
  EXPECT_EQ(*Value(*timing, "utl"), "GEnd");
  const int ms = std::stoi(*Value(*timing, "utt"));
  EXPECT_GT(ms, 900);
  EXPECT_EQ(*Value(*timing, "cid"), cid);

  // The end hit is laid out differently: the session mark comes first, the event fields last, and
  // the application and screen fields are missing. Its category is the plain "Game", without a
  // time.
  EXPECT_EQ(Names(*end),
            (std::vector<std::string>{"sc", "v", "tid", "cid", "t", "ec", "ea", "el", "ev"}));
  EXPECT_EQ(*Value(*end, "sc"), "end");
  EXPECT_EQ(*Value(*end, "tid"), "UA-1234-5");
  EXPECT_EQ(*Value(*end, "cid"), cid);
  EXPECT_EQ(*Value(*end, "ec"), "Game");
  EXPECT_EQ(*Value(*end, "ea"), "End");
  EXPECT_EQ(*Value(*end, "el"), "GEnd");
  // Both hits report the same running time. The timing has whole milliseconds and this one may
  // have a fraction, hence the tolerance of 1.
  EXPECT_NEAR(std::stof(*Value(*end, "ev")), static_cast<float>(ms), 1.0f);
}

// An empty id is refused but does not block a proper start later. Once started, the client keeps
// its first id, and another InitSDK call only warns.
TEST_F(MeasurementTest, ASecondStartOrAnEmptyIdChangesNothing) {
  engine::LogCapture log;
  GoogleAnalytics::InitSDK("", true);
  EXPECT_TRUE(
      log.ContainsExact(engine::LogLevel::Warning,
                        "No tracking code set for 'Other' platforms - hits will not be set"));
  EXPECT_FALSE(GoogleAnalytics::initialized);
  Start();
  GoogleAnalytics::InitSDK("UA-9-9", true);
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Warning, "GoogleAnalytics inited."));
  Linger();
  // One request in total: neither the empty id nor the second start sent a game-start hit.
  EXPECT_EQ(server.RequestCount(), 1);
  EXPECT_EQ(GoogleAnalytics::trackingId, "UA-1234-5");
}

}  // namespace
