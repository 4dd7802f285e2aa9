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
};

}  // namespace engine::detail
