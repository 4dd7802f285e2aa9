#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/net/WebResult.h"

namespace engine {

enum class WebMethod { Get, Post };

namespace detail {
struct WebTransfer;
}

// One web request: method, address, headers, body and time limit, then its result. It runs on
// libcurl's multi interface, which the world polls once a frame on the main thread, so nothing
// here blocks and nothing runs on another thread. The object is a handle: copies share one
// request. A routine waits for it with `WebResult r = co_await request;` (awaiting a request that
// was not sent sends it). While the device reports no network the request ends at once with a
// Connection error and nothing leaves the machine. Only http and https addresses are fetched.
class WebRequest {
 public:
  static constexpr float kDefaultTimeoutSeconds = 30.0f;
  static constexpr size_t kDefaultMaxBodyBytes = 64u * 1024u * 1024u;

  static WebRequest Get(std::string url);
  // A form post, encoded as application/x-www-form-urlencoded in the order given.
  static WebRequest Post(std::string url,
                         const std::vector<std::pair<std::string, std::string>>& form);
  // A post of `body` as it is, sent with the given content type.
  static WebRequest PostRaw(std::string url, std::string body, std::string contentType);

  // Settings take effect at Send; later changes are ignored with a warning.
  WebRequest& SetHeader(std::string name, std::string value);
  // Whole-request limit in seconds; a value that is not positive keeps the default.
  WebRequest& timeout(float seconds);
  float timeout() const;
  // A reply body larger than this ends the request with a DataProcessing error.
  WebRequest& maxBodyBytes(size_t bytes);

  // Starts the request; a second call does nothing. Needs a world (it polls the transfer).
  void Send();
  // Ends a running request with an Aborted error.
  void Abort();

  bool isSent() const;
  bool isDone() const;
  // The outcome; meaningful once isDone().
  const WebResult& result() const;
  WebMethod method() const;
  const std::string& url() const;

  // Awaiting from a routine.
  bool await_ready();
  void await_suspend(Routine::Handle h);
  WebResult await_resume() const { return result(); }

 private:
  WebRequest(WebMethod method, std::string url);
  std::shared_ptr<detail::WebTransfer> state_;
};

}  // namespace engine
