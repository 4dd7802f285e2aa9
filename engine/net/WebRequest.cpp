/*
 * Builds web requests and hands them to the world's WebModule. Every WebRequest copy points to one
 * WebTransfer, which setters fill until Send marks it sent; from then on the module writes the
 * result and sets done. Send can also end the request itself, when there is no network or no
 * world, so callers need to check isDone rather than assume a transfer is running. Awaiting sends
 * if needed, then waits for done.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include "engine/core/Log.h"
#include "engine/net/WebModule.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

// Percent-encodes one form name or value: "a b&c" becomes "a%20b%26c". The buffer belongs to
// libcurl and goes back through curl_free; a failed escape gives an empty string.
std::string FormEscape(const std::string& text) {
  char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string out(escaped);
  curl_free(escaped);
  return out;
}

bool Editable(const detail::WebTransfer& t, const char* what) {
  if (!t.sent) return true;
  Log::Warning("WebRequest {}: {} changed after Send is ignored", t.LoggedUrl(), what);
  return false;
}

}  // namespace

WebRequest::WebRequest(WebMethod method, std::string url)
    : state_(std::make_shared<detail::WebTransfer>()) {
  state_->method = method;
  state_->url = std::move(url);
}

WebRequest WebRequest::Get(std::string url) { return WebRequest(WebMethod::Get, std::move(url)); }

WebRequest WebRequest::Post(std::string url,
                            const std::vector<std::pair<std::string, std::string>>& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    // Each pair adds at least "=", so an empty body means the first pair. {a, 1} and {b, x y} give
    // "a=1&b=x%20y".
    if (!body.empty()) body += '&';
    body += FormEscape(name) + '=' + FormEscape(value);
  }
  return PostRaw(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

WebRequest WebRequest::PostRaw(std::string url, std::string body, std::string contentType) {
  WebRequest r(WebMethod::Post, std::move(url));
  r.state_->requestBody = std::move(body);
  // With no content type set, libcurl sends its own default for posts.
  if (!contentType.empty()) r.SetHeader("Content-Type", std::move(contentType));
  return r;
}

WebRequest& WebRequest::SetHeader(std::string name, std::string value) {
  if (!Editable(*state_, "a header")) return *this;
  for (auto& h : state_->requestHeaders) {
    // Header names ignore case, so setting "content-type" replaces the value of "Content-Type" and
    // keeps the first spelling.
    if (curl_strequal(h.name.c_str(), name.c_str())) {
      h.value = std::move(value);
      return *this;
    }
  }
  state_->requestHeaders.push_back({std::move(name), std::move(value)});
  return *this;
}

WebRequest& WebRequest::timeout(float seconds) {
  if (!Editable(*state_, "the time-out")) return *this;
  // NaN fails this test too. A refused value leaves the last accepted one in place.
  if (seconds > 0) {
    state_->timeoutSeconds = seconds;
  } else {
    Log::Warning("WebRequest {}: time-out {} is not positive, keeping {} s", state_->LoggedUrl(),
                 seconds, state_->timeoutSeconds);
  }
  return *this;
}

float WebRequest::timeout() const { return state_->timeoutSeconds; }

WebRequest& WebRequest::maxBodyBytes(size_t bytes) {
  if (Editable(*state_, "the body limit")) state_->maxBodyBytes = bytes;
  return *this;
}

void WebRequest::Send() {
  detail::WebTransfer& t = *state_;
  if (t.sent) return;
  // Set before the checks below, so a request that fails at once is also used up: sending again
  // needs a new WebRequest.
  t.sent = true;
  if (Device::Reachability() == NetworkReachability::NotReachable) {
    t.result.error = WebErrorKind::Connection;
    t.result.errorText = "The network is not reachable";
    t.done = true;
    Log::Warning("WebRequest {}: {}", t.LoggedUrl(), t.result.errorText);
    return;
  }
  if (!World::Exists()) {
    t.result.error = WebErrorKind::Aborted;
    t.result.errorText = "No world to run the request";
    t.done = true;
    Log::Error("WebRequest {}: {}", t.LoggedUrl(), t.result.errorText);
    return;
  }
  World::Current().Module<WebModule>().Start(state_);
}

void WebRequest::Abort() {
  if (state_->done) return;
  if (!state_->sent) {
    // Marking it sent as well stops a later Send or co_await from starting a cancelled request.
    state_->sent = true;
    state_->done = true;
    state_->result.error = WebErrorKind::Aborted;
    state_->result.errorText = "Aborted";
    return;
  }
  if (World::Exists()) {
    if (auto* m = World::Current().FindModule<WebModule>()) m->Abort(state_);
  }
}

bool WebRequest::isSent() const { return state_->sent; }
bool WebRequest::isDone() const { return state_->done; }
const WebResult& WebRequest::result() const { return state_->result; }
WebMethod WebRequest::method() const { return state_->method; }
const std::string& WebRequest::url() const { return state_->url; }

// Returns true when Send ended the request on the spot, so the routine goes on without suspending.
bool WebRequest::await_ready() {
  Send();
  return state_->done;
}

void WebRequest::await_suspend(Routine::Handle h) {
  // The condition holds its own share of the state, so it stays valid if this handle goes away
  // during the wait.
  Until wait([state = state_] { return state->done; });
  wait.await_suspend(h);
}

}  // namespace engine
