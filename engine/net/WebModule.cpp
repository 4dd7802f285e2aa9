/*
 * Carries web requests over one libcurl multi handle without blocking. Start turns a shared
 * WebTransfer into an easy handle and keeps both in a Live entry; while Poll advances libcurl,
 * OnBody and OnHeader write the reply straight into the transfer. Poll then passes each ended
 * transfer to Finish, which settles error, status and text, sets done and calls Remove. Abort and
 * the destructor end entries early through the same Remove, so an entry in running_ always has its
 * easy handle attached to the multi handle.
 */
#include "engine/net/WebModule.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

// What libcurl needs for one running request. Entries are held by unique_ptr because libcurl keeps
// the address of the entry and of errorBuffer, which must not move when running_ grows. The shared
// transfer keeps the URL, body and result alive even if every WebRequest handle is gone.
struct WebModule::Live {
  std::shared_ptr<detail::WebTransfer> transfer;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

constexpr long kMaxRedirects = 8;

// curl_global_init belongs to the process, not to a world, so a second WebModule must not repeat
// it.
void EnsureCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Trim(std::string_view s) {
  auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  auto last = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(first, last - first + 1));
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<detail::WebTransfer*>(user);
  const size_t n = size * count;
  // Checked before appending, so the body never grows past the limit. With a limit of 10 and 8
  // bytes held, a chunk of 2 fits, while a chunk of 4 gives 12 and ends the transfer.
  if (t.result.body.size() + n > t.maxBodyBytes) {
    t.bodyTooLarge = true;
    return 0;  // makes libcurl stop with a write error
  }
  t.result.body.append(data, n);
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<detail::WebTransfer*>(user);
  const size_t n = size * count;
  std::string_view line(data, n);
  // Each status line starts a new reply (after a redirect or "100 Continue"): keep only the last.
  if (line.starts_with("HTTP/")) {
    t.result.headers.clear();
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    t.result.headers.push_back({Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))});
  }
  // Any other count would make libcurl fail the transfer, so skipped lines also report their full
  // size.
  return n;
}

WebErrorKind KindOf(CURLcode code) {
  switch (code) {
    case CURLE_OK: return WebErrorKind::None;
    case CURLE_OPERATION_TIMEDOUT: return WebErrorKind::Timeout;
    case CURLE_BAD_CONTENT_ENCODING:
    // A write error is what libcurl reports after OnBody returns 0.
    case CURLE_WRITE_ERROR:
    case CURLE_OUT_OF_MEMORY: return WebErrorKind::DataProcessing;
    case CURLE_ABORTED_BY_CALLBACK: return WebErrorKind::Aborted;
    default: return WebErrorKind::Connection;
  }
}

}  // namespace

WebModule::WebModule() {
  EnsureCurl();
  multi_ = curl_multi_init();
  if (!multi_) Log::Error("WebModule: libcurl could not make a multi handle; requests will fail");
}

WebModule::~WebModule() {
  // Remove erases the entry from running_, which is what ends this loop. Every easy handle has to
  // leave the multi handle before that is cleaned up below.
  while (!running_.empty()) {
    Live& live = *running_.back();
    live.transfer->result.error = WebErrorKind::Aborted;
    live.transfer->result.errorText = "The world ended before the request";
    live.transfer->done = true;
    Remove(live);
  }
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebModule::Start(const std::shared_ptr<detail::WebTransfer>& transfer) {
  detail::WebTransfer& t = *transfer;
  auto live = std::make_unique<Live>();
  live->transfer = transfer;
  // Without a multi handle no easy handle is made either, so the request ends at once with a
  // Connection error instead of waiting forever.
  live->easy = multi_ ? curl_easy_init() : nullptr;
  if (!live->easy) {
    t.result.error = WebErrorKind::Connection;
    t.result.errorText = "libcurl could not start the request";
    t.done = true;
    Log::Error("WebRequest {}: {}", t.LoggedUrl(), t.result.errorText);
    return;
  }
  CURL* e = live->easy;
  curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
  // Lets Poll get from a finished easy handle back to its Live entry.
  curl_easy_setopt(e, CURLOPT_PRIVATE, live.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, live->errorBuffer);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Links come from content and remote settings: never let one read a local file.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  // libcurl takes whole milliseconds: 2.5 s becomes 2500. Connecting gets the same limit, since
  // the total covers it anyway.
  const long ms = static_cast<long>(t.timeoutSeconds * 1000.0f);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  if (t.method == WebMethod::Post) {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The explicit size lets a body contain zero bytes. libcurl doesn't copy POSTFIELDS, so
    // requestBody must stay unchanged until the transfer ends.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.requestBody.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.requestBody.data());
    // No "Expect: 100-continue" round trip for larger bodies.
    live->headers = curl_slist_append(live->headers, "Expect:");
  }
  for (const auto& h : t.requestHeaders) {
    // libcurl reads "Name;" as a header with an empty value, whereas "Name:" would remove that
    // header from the request.
    std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
    live->headers = curl_slist_append(live->headers, line.c_str());
  }
  // libcurl uses the list in place, so it is freed only in Remove, after the easy handle.
  if (live->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, live->headers);

  // On failure the entry is not yet in running_, so its handles are freed here rather than by
  // Remove.
  if (CURLMcode mc = curl_multi_add_handle(static_cast<CURLM*>(multi_), e); mc != CURLM_OK) {
    t.result.error = WebErrorKind::Connection;
    t.result.errorText = curl_multi_strerror(mc);
    t.done = true;
    Log::Error("WebRequest {}: {}", t.LoggedUrl(), t.result.errorText);
    curl_slist_free_all(live->headers);
    curl_easy_cleanup(e);
    return;
  }
  running_.push_back(std::move(live));
}

// A transfer that has already finished is no longer in running_, so its result stays as it was.
void WebModule::Abort(const std::shared_ptr<detail::WebTransfer>& transfer) {
  auto it = std::find_if(running_.begin(), running_.end(),
                         [&](const auto& l) { return l->transfer == transfer; });
  if (it == running_.end()) return;
  transfer->result.error = WebErrorKind::Aborted;
  transfer->result.errorText = "Aborted";
  transfer->done = true;
  Remove(**it);
}

void WebModule::Poll() {
  if (!multi_ || running_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int stillRunning = 0;
  if (CURLMcode mc = curl_multi_perform(multi, &stillRunning); mc != CURLM_OK) {
    Log::Error("WebModule: {}", curl_multi_strerror(mc));
  }
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Live* live = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &live);
    // The result code is read from msg before Finish runs, because removing the easy handle
    // invalidates msg.
    if (live) Finish(*live, msg->data.result);
  }
}

void WebModule::Finish(Live& live, int curlCode) {
  detail::WebTransfer& t = *live.transfer;
  const auto code = static_cast<CURLcode>(curlCode);
  long status = 0;
  curl_easy_getinfo(live.easy, CURLINFO_RESPONSE_CODE, &status);
  t.result.status = status;
  t.result.error = KindOf(code);
  // Tested first, since libcurl's own code here is only a general write error. The partial body is
  // dropped.
  if (t.bodyTooLarge) {
    t.result.error = WebErrorKind::DataProcessing;
    t.result.errorText = "The reply is larger than " + std::to_string(t.maxBodyBytes) + " bytes";
    t.result.body.clear();
  } else if (code != CURLE_OK) {
    t.result.errorText = live.errorBuffer[0] ? live.errorBuffer : curl_easy_strerror(code);
  } else if (status >= 400) {
    t.result.error = WebErrorKind::Protocol;
    t.result.errorText = "HTTP " + std::to_string(status);
  }
  t.done = true;
  if (!t.result.ok()) {
    Log::Warning("WebRequest {}: {} error: {}", t.LoggedUrl(), ToString(t.result.error),
                 t.result.errorText);
  }
  Remove(live);
}

// Destroys live, so callers must not touch it, or a transfer reached only through it, afterwards.
// The easy handle leaves the multi handle before its cleanup, as libcurl requires.
void WebModule::Remove(Live& live) {
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), live.easy);
  curl_easy_cleanup(live.easy);
  curl_slist_free_all(live.headers);
  std::erase_if(running_, [&](const auto& l) { return l.get() == &live; });
}

}  // namespace engine
