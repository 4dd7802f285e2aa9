/*
 * Runs web requests against a small HTTP server inside the test process and checks the result each
 * one ends with. A test sets up a route, sends a request and steps the world until isDone, then
 * reads the result and what the server recorded. Failures arrive as an error kind and a status in
 * the result, not as exceptions. Offline, aborted and world-end cases are read without waiting,
 * because those requests must end at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/net/WebModule.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Device.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace engine {
// Lives in the enum's own namespace so that GoogleTest finds it by argument lookup and prints the
// kind's name when a check fails.
void PrintTo(WebErrorKind kind, std::ostream* os) { *os << ToString(kind); }
}  // namespace engine
using testing_support::HttpTestServer;

namespace {

using Response = HttpTestServer::Response;

struct WebRequestTest : testing::Test {
  testing_support::TestWorld tw;
  HttpTestServer server;

  // Steps the world until the request ends, since its completion is seen across frames. The
  // request is taken by reference so the caller can read its result afterwards. If it never
  // finishes, the ASSERT leaves this method only, and the message names the address.
  void Finish(WebRequest& r) {
    r.Send();
    ASSERT_TRUE(testing_support::StepUntil(tw, [&] { return r.isDone(); })) << r.url();
  }
};

// Waits for a request from a routine, as game code does.
struct Fetcher : Behaviour {
  std::string url;
  // Empty until the request has ended, which is how a test tells waiting from done.
  std::optional<WebResult> got;
  int framesWaited = 0;
  Routine Fetch() {
    uint64_t first = World::Current().frameCount();
    WebResult r = co_await WebRequest::Get(url);
    framesWaited = static_cast<int>(World::Current().frameCount() - first);
    // Filled last, so once a test sees a value here framesWaited is already set.
    got = std::move(r);
  }
};

TEST_F(WebRequestTest, GetReturnsStatusHeadersAndBodyAndSendsHeaders) {
  Response ok = Response::Ok("hello", "text/plain");
  ok.headers.emplace_back("X-Reply", "yes");
  server.Route("/hello", ok);

  // The route is registered and counted by path alone, while the recorded target must still carry
  // the query.
  WebRequest r = WebRequest::Get(server.Url("/hello?lang=en"));
  r.SetHeader("X-Game", "tollmere").timeout(5);
  Finish(r);

  const WebResult& res = r.result();
  EXPECT_TRUE(res.ok()) << res.errorText;
  EXPECT_EQ(res.status, 200);
  EXPECT_EQ(res.body, "hello");
  EXPECT_EQ(res.Header("x-reply"), "yes") << "header names compare without case";
  EXPECT_EQ(res.Header("Content-Type"), "text/plain");
  // Also guards the front() below, which needs at least one recorded request.
  ASSERT_EQ(server.RequestCount("/hello"), 1);
  const auto req = server.Requests().front();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.target, "/hello?lang=en");
  EXPECT_EQ(req.Header("X-Game"), "tollmere");
}

TEST_F(WebRequestTest, RoutineAwaitsTheRequestAcrossFrames) {
  server.Route("/data", Response::Ok("payload"));
  auto* f = GameObject::Create("F")->AddComponent<Fetcher>();
  f->url = server.Url("/data");
  f->StartCoroutine(f->Fetch());
  // Read straight after the start with no step between, so the routine must have paused at its
  // co_await and handed control back.
  EXPECT_FALSE(f->got) << "the routine must wait, not block";

  ASSERT_TRUE(testing_support::StepUntil(tw, [&] { return f->got.has_value(); }));
  EXPECT_TRUE(f->got->ok());
  EXPECT_EQ(f->got->body, "payload");
  EXPECT_GE(f->framesWaited, 1);
}

TEST_F(WebRequestTest, PostSendsFormAndRawBodies) {
  server.Route("/form", Response::Ok("ok"));
  server.Route("/raw", Response::Ok("ok"));

  WebRequest form = WebRequest::Post(server.Url("/form"), {{"v", "1"}, {"ea", "level up&go"}});
  WebRequest raw = WebRequest::PostRaw(server.Url("/raw"), R"({"a":1})", "application/json");
  Finish(form);
  Finish(raw);

  ASSERT_EQ(server.RequestCount(), 2);
  const auto reqs = server.Requests();
  // Picks the two requests by path, so the checks below do not depend on the order in which the
  // server recorded them.
  const auto& f = reqs[0].path == "/form" ? reqs[0] : reqs[1];
  const auto& r = reqs[0].path == "/raw" ? reqs[0] : reqs[1];
  EXPECT_EQ(f.method, "POST");
  // The space becomes %20 and the ampersand in the value %26; left bare, the ampersand would split
  // "level up&go" into two fields.
  EXPECT_EQ(f.body, "v=1&ea=level%20up%26go");
  EXPECT_EQ(f.Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(r.body, R"({"a":1})");
  EXPECT_EQ(r.Header("Content-Type"), "application/json");
}

struct FailureCase {
  const char* name;
  Response response;
  float timeout;
  size_t maxBody;
  WebErrorKind kind;
  // 0 when no valid HTTP status arrived, as with garbage or silence. The too-large case keeps 200:
  // its reply began well, but its 5000 bytes pass the limit of 1000.
  long status;
};

TEST_F(WebRequestTest, FailuresReportTheirKind) {
  const FailureCase cases[] = {
      {"not-found", Response::Status(404, "missing"), 5, WebRequest::kDefaultMaxBodyBytes,
       WebErrorKind::Protocol, 404},
      {"server-error", Response::Status(500), 5, WebRequest::kDefaultMaxBodyBytes,
       WebErrorKind::Protocol, 500},
      {"not-http", Response::Garbage("\x89garbage\r\n\r\n"), 5, WebRequest::kDefaultMaxBodyBytes,
       WebErrorKind::Connection, 0},
      {"no-answer", Response::Hang(), 0.3f, WebRequest::kDefaultMaxBodyBytes, WebErrorKind::Timeout,
       0},
      {"too-large", Response::Ok(std::string(5000, 'x')), 5, 1000, WebErrorKind::DataProcessing,
       200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has a path of its own, so no route replaces an earlier one.
    const std::string path = std::string("/") + c.name;
    server.Route(path, c.response);
    WebRequest r = WebRequest::Get(server.Url(path));
    r.timeout(c.timeout).maxBodyBytes(c.maxBody);
    Finish(r);
    EXPECT_EQ(r.result().error, c.kind) << r.result().errorText;
    EXPECT_EQ(r.result().status, c.status);
    EXPECT_FALSE(r.result().errorText.empty());
  }
  EXPECT_EQ(WebRequest::Get(server.Url("/x")).result().error, WebErrorKind::None)
      << "an unsent request has no error yet";
}

TEST_F(WebRequestTest, ProtocolErrorKeepsTheErrorPage) {
  server.Route("/gone", Response::Status(404, "no such image"));
  WebRequest r = WebRequest::Get(server.Url("/gone"));
  Finish(r);
  // A 404 is an error, yet its body stays readable next to the error kind.
  EXPECT_EQ(r.result().body, "no such image");
}

TEST_F(WebRequestTest, AddressesThatCannotBeFetchedFailWithoutReadingAnything) {
  // A port nobody listens on: take a free one from a server that is already gone.
  std::string closedUrl;
  {
    HttpTestServer gone;
    closedUrl = gone.Url("/x");
  }
  const char* urls[] = {"file:///etc/hostname", "not a url", closedUrl.c_str()};
  for (const char* url : urls) {
    SCOPED_TRACE(url);
    WebRequest r = WebRequest::Get(url);
    r.timeout(5);
    Finish(r);
    EXPECT_EQ(r.result().error, WebErrorKind::Connection);
    // For the file address this matters most: an empty body shows that the local file's text was
    // not handed back.
    EXPECT_TRUE(r.result().body.empty());
  }
}

TEST_F(WebRequestTest, OfflineRequestsEndAtOnceAndNeverLeaveTheMachine) {
  server.Route("/data", Response::Ok("payload"));
  Device::SetReachability(NetworkReachability::NotReachable);
  WebRequest r = WebRequest::Get(server.Url("/data"));
  r.Send();
  // Checked before any step, so an offline request has to finish inside Send.
  EXPECT_TRUE(r.isDone());
  EXPECT_EQ(r.result().error, WebErrorKind::Connection);
  // Five more frames give a request that was wrongly sent a chance to reach the server before the
  // count is read.
  tw.Step(5);
  EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(WebRequestTest, FailureLinesLeaveOutTheQueryWhichMayCarryAKey) {
  server.Route("/fetch", Response::Status(403));
  const std::string secret = "Lp3wGm9Ng5Ko5Vr8";
  for (bool online : {true, false}) {
    SCOPED_TRACE(online ? "server error" : "offline");
    Device::SetReachability(online ? NetworkReachability::ViaLocalAreaNetwork
                                   : NetworkReachability::NotReachable);
    LogCapture log;
    // The key stands in both the query and the fragment, so log lines have to drop both parts.
    WebRequest r = WebRequest::Get(server.Url("/fetch") + "?key=" + secret + "#" + secret);
    Finish(r);
    ASSERT_FALSE(r.result().ok());
    // With no entries the loop below would check nothing and pass.
    ASSERT_FALSE(log.Entries().empty());
    for (const LogEntry& e : log.Entries()) {
      EXPECT_EQ(e.text.find(secret), std::string::npos) << e.text;
      // The path must stay in the line, so that a failure can still be matched to its request.
      EXPECT_NE(e.text.find("/fetch"), std::string::npos) << e.text;
    }
  }
}

TEST_F(WebRequestTest, AbortEndsARunningRequest) {
  server.Route("/hang", Response::Hang());
  WebRequest r = WebRequest::Get(server.Url("/hang"));
  r.Send();
  // Waits until the server has the request, so that Abort meets one truly under way and not one
  // still about to start.
  ASSERT_TRUE(testing_support::StepUntil(tw, [&] { return server.RequestCount() == 1; }));
  r.Abort();
  EXPECT_TRUE(r.isDone());
  EXPECT_EQ(r.result().error, WebErrorKind::Aborted);
  // The module must let go of the request as part of Abort, as no step runs in between.
  EXPECT_EQ(tw.world().Module<WebModule>().runningCount(), 0);
}

TEST(WebRequestWorldEnd, RequestsStillRunningEndAsAborted) {
  HttpTestServer server;
  server.Route("/hang", Response::Hang());
  // Held by pointer instead of through the fixture, so the test can end the world while the
  // request is still in scope.
  auto tw = std::make_unique<testing_support::TestWorld>();
  WebRequest r = WebRequest::Get(server.Url("/hang"));
  r.Send();
  ASSERT_TRUE(testing_support::StepUntil(*tw, [&] { return server.RequestCount() == 1; }));
  // Ends the world with the request still hanging. The request object outlives it and must hold a
  // finished, aborted result.
  tw.reset();
  EXPECT_TRUE(r.isDone());
  EXPECT_EQ(r.result().error, WebErrorKind::Aborted);
}

TEST_F(WebRequestTest, SettingsAfterSendAreIgnored) {
  server.Route("/a", Response::Ok("a"));
  WebRequest r = WebRequest::Get(server.Url("/a"));
  Finish(r);
  // Comes after the request has finished. The timeout must still read as the default, not 0.01,
  // and the second Send must not reach the server.
  r.SetHeader("X-Late", "1").timeout(0.01f);
  r.Send();
  EXPECT_EQ(r.timeout(), WebRequest::kDefaultTimeoutSeconds);
  EXPECT_EQ(server.RequestCount(), 1) << "a second Send does nothing";
}

}  // namespace
