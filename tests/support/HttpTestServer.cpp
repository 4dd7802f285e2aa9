/*
 * A small HTTP server for tests that listens on a free loopback port and answers from a table of
 * canned responses. The constructor starts one thread, which accepts connections and handles them
 * one after another: read a request, record it, look up its path, reply and close. The test thread
 * adds routes and inspects the recorded requests meanwhile, so both lists are guarded by a mutex.
 * Responses can also be raw bytes or silence, to try out a client's error handling.
 */
#include "tests/support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {
namespace {

constexpr size_t kMaxRequestBytes = 1 << 20;
constexpr int kRequestDeadlineMs = 2000;
// After this time the thread stops accepting, even if the server object still exists.
constexpr auto kServerLifetime = std::chrono::minutes(2);

// Compares ASCII letters without regard to case; texts of different length never match. The casts
// matter because tolower is undefined for negative char values.
bool SameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string Trim(std::string_view s) {
  auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  auto last = s.find_last_not_of(" \t");
  return std::string(s.substr(first, last - first + 1));
}

std::string_view Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

void SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that has
    // hung up into an error return instead of a SIGPIPE that would end the test process.
    ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

// Reads one request; none when it is malformed, too large or too slow.
std::optional<HttpTestServer::Request> ReadRequest(int fd) {
  std::string data;
  size_t headerEnd = std::string::npos;
  size_t contentLength = 0;
  // One deadline covers the whole request, so a client sending a byte at a time cannot extend it.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kRequestDeadlineMs);
  HttpTestServer::Request req;
  for (;;) {
    // Complete once the headers, the 4 bytes of the blank line and the announced body are in.
    // Without a Content-Length the body counts as empty.
    if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0 || data.size() > kMaxRequestBytes) return std::nullopt;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) return std::nullopt;
    char buf[8192];
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return std::nullopt;
    data.append(buf, static_cast<size_t>(n));
    if (headerEnd == std::string::npos) {
      // Searches everything received so far, since the blank line can be split between two reads.
      headerEnd = data.find("\r\n\r\n");
      if (headerEnd == std::string::npos) continue;
      std::string_view head(data.data(), headerEnd);
      size_t lineEnd = head.find("\r\n");
      std::string_view requestLine = head.substr(0, lineEnd);
      size_t sp1 = requestLine.find(' ');
      size_t sp2 = requestLine.find(' ', sp1 + 1);
      if (sp1 == std::string_view::npos || sp2 == std::string_view::npos) return std::nullopt;
      req.method = std::string(requestLine.substr(0, sp1));
      req.target = std::string(requestLine.substr(sp1 + 1, sp2 - sp1 - 1));
      // Drops the query, so "/a?x=1" is routed as "/a". Without a '?' find gives npos and the
      // whole target is kept.
      req.path = req.target.substr(0, req.target.find('?'));
      // `lineEnd` is the position of the line break before the next header, and becomes npos after
      // the last one.
      while (lineEnd != std::string_view::npos && lineEnd < head.size()) {
        size_t start = lineEnd + 2;
        size_t next = head.find("\r\n", start);
        std::string_view line = head.substr(
            start, next == std::string_view::npos ? std::string_view::npos : next - start);
        if (auto colon = line.find(':'); colon != std::string_view::npos) {
          req.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
        lineEnd = next;
      }
      if (auto cl = req.Header("Content-Length")) {
        contentLength = std::strtoull(cl->c_str(), nullptr, 10);
        if (contentLength > kMaxRequestBytes) return std::nullopt;
      }
    }
  }
  req.body = data.substr(headerEnd + 4, contentLength);
  return req;
}

}  // namespace

HttpTestServer::Response HttpTestServer::Response::Ok(std::string body, std::string contentType) {
  Response r;
  r.body = std::move(body);
  r.headers.emplace_back("Content-Type", std::move(contentType));
  return r;
}

HttpTestServer::Response HttpTestServer::Response::Status(int status, std::string body) {
  Response r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

HttpTestServer::Response HttpTestServer::Response::Garbage(std::string bytes) {
  Response r;
  r.kind = Kind::Garbage;
  r.body = std::move(bytes);
  return r;
}

HttpTestServer::Response HttpTestServer::Response::Hang() {
  Response r;
  r.kind = Kind::Hang;
  return r;
}

std::optional<std::string> HttpTestServer::Request::Header(std::string_view name) const {
  for (const auto& [n, v] : headers) {
    if (SameText(n, name)) return v;
  }
  return std::nullopt;
}

HttpTestServer::HttpTestServer() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) throw std::runtime_error("HttpTestServer: no socket");
  int yes = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;  // any free port
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 16) != 0) {
    ::close(listenFd_);
    throw std::runtime_error("HttpTestServer: cannot listen on 127.0.0.1");
  }
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // Started last, because the thread uses the listening socket as soon as it runs.
  thread_ = std::thread([this] { Serve(); });
}

HttpTestServer::~HttpTestServer() {
  stop_ = true;
  // The thread must have ended before the sockets are closed: it polls `listenFd_` and adds to
  // `heldFds_` without a lock.
  if (thread_.joinable()) thread_.join();
  for (int fd : heldFds_) ::close(fd);
  ::close(listenFd_);
}

void HttpTestServer::Route(std::string path, Response response) {
  std::lock_guard lock(mutex_);
  // A second call for the same path replaces the first response, also while the server is running.
  routes_[std::move(path)] = std::move(response);
}

std::string HttpTestServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int HttpTestServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(requests_.size());
}

int HttpTestServer::RequestCount(std::string_view path) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                        [&](const Request& r) { return r.path == path; }));
}

std::vector<HttpTestServer::Request> HttpTestServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void HttpTestServer::Serve() {
  const auto end = std::chrono::steady_clock::now() + kServerLifetime;
  while (!stop_ && std::chrono::steady_clock::now() < end) {
    pollfd p{listenFd_, POLLIN, 0};
    // The short timeout lets the loop notice `stop_` within about 20 ms when no client connects.
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    HandleConnection(fd);
  }
}

void HttpTestServer::HandleConnection(int fd) {
  std::optional<Request> req = ReadRequest(fd);
  if (!req) {
    ::close(fd);
    return;
  }
  Response response = Response::Status(404, "not found");
  {
    std::lock_guard lock(mutex_);
    // Recorded before the reply is sent, so a client that has its answer is already counted. The
    // response is copied under the lock, and sending happens after it is released.
    requests_.push_back(*req);
    if (auto it = routes_.find(req->path); it != routes_.end()) response = it->second;
  }
  switch (response.kind) {
    // Left open and unanswered, so the client waits until its own timeout or until the destructor
    // closes the socket.
    case Response::Kind::Hang: heldFds_.push_back(fd); return;
    case Response::Kind::Garbage: SendAll(fd, response.body); break;
    case Response::Kind::Reply: {
      std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " +
                        std::string(Reason(response.status)) + "\r\n";
      for (const auto& [name, value] : response.headers) out += name + ": " + value + "\r\n";
      out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
      out += "Connection: close\r\n\r\n";
      // A HEAD reply carries the length of the body but not the body itself.
      if (req->method != "HEAD") out += response.body;
      SendAll(fd, out);
      break;
    }
  }
  ::shutdown(fd, SHUT_WR);
  ::close(fd);
}

}  // namespace testing_support
