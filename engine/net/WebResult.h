#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Why a web request did not give a usable answer.
enum class WebErrorKind {
  None,            // a reply with a status below 400
  Connection,      // no reply: unreachable network, refused, bad address, not HTTP
  Timeout,         // the request's time limit ran out
  Protocol,        // the server answered with a status of 400 or more
  DataProcessing,  // the reply could not be taken in (too large, bad encoding)
  Aborted,         // cancelled before it ended (Abort, or the world went away)
};

std::string_view ToString(WebErrorKind kind);

struct WebHeader {
  std::string name;
  std::string value;
};

// The outcome of one request. The body and headers of a Protocol error are kept, since error
// pages often say why.
struct WebResult {
  WebErrorKind error = WebErrorKind::None;
  std::string errorText;
  long status = 0;  // 0 when no reply came
  std::vector<WebHeader> headers;
  std::string body;

  bool ok() const { return error == WebErrorKind::None; }
  // The first header of that name, compared without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace engine
