#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread, plain sockets, one request per
// connection. Routes answer by path (the query is ignored); an unknown path gets 404. Bounded
// in every way so a broken client cannot hang a test: requests over 1 MB or slower than 2 s
// are dropped, held connections are closed at the end, and the server stops by itself after
// two minutes if nobody stops it.
class HttpTestServer {
 public:
  struct Response {
    enum class Kind {
      Reply,    // status, headers and body
      Garbage,  // bytes that are not HTTP, then close
      Hang,     // keep the connection open and never answer
    };
    Kind kind = Kind::Reply;
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    static Response Ok(std::string body, std::string contentType = "application/octet-stream");
    static Response Status(int status, std::string body = {});
    static Response Garbage(std::string bytes);
    static Response Hang();
  };

  struct Request {
    std::string method;
    std::string path;  // without the query
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::optional<std::string> Header(std::string_view name) const;
  };

  HttpTestServer();
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  void Route(std::string path, Response response);
  // "http://127.0.0.1:<port>" + path.
  std::string Url(std::string_view path) const;
  int port() const { return port_; }

  // Requests received so far (all, or for one path).
  int RequestCount() const;
  int RequestCount(std::string_view path) const;
  std::vector<Request> Requests() const;

 private:
  void Serve();
  void HandleConnection(int fd);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Response, std::less<>> routes_;
  std::vector<Request> requests_;
  std::vector<int> heldFds_;
  std::thread thread_;
};

}  // namespace testing_support
