#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine::detail {

// The shared state of one request, between the handles and the web module. Plain data: the
// libcurl handles stay inside the module.
struct WebTransfer {
  WebMethod method = WebMethod::Get;
  std::string url;
  std::vector<WebHeader> requestHeaders;
  std::string requestBody;
  float timeoutSeconds = WebRequest::kDefaultTimeoutSeconds;
  size_t maxBodyBytes = WebRequest::kDefaultMaxBodyBytes;

  bool sent = false;
  bool done = false;
  bool bodyTooLarge = false;
  WebResult result;

  // The address as log lines show it: without its query or fragment, which may carry keys.
  std::string LoggedUrl() const { return url.substr(0, url.find_first_of("?#")); }
};

}  // namespace engine::detail
