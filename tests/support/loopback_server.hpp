#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "support/test_certificate.hpp"

namespace test_support {

// An HTTP or HTTPS server on 127.0.0.1 at an ephemeral port, answering on its
// own threads until stop() (or destruction), which returns within about a
// second. Routes:
//   /files/<name>           a body added with serve_file, else 404
//   /status/<code>          that status, body "status <code>"
//   /echo-header/<name>     200, body = the request's header field
//   /redirect?to=<url>      302 to the url given as the query value
//   /stall/<n>              Content-Length 1 MiB, n bytes, then nothing until stop
//   /truncate/<n>           Content-Length 2n, n bytes, then the connection closes
//   /drip/<n>               Content-Length n, 64 bytes every 5 ms
// A drip whose client goes away before the end counts as abandoned.
class LoopbackServer {
 public:
  LoopbackServer();
  explicit LoopbackServer(const TestCertificate& certificate);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const;
  // "http://127.0.0.1:<port>" + path (https for a TLS server).
  std::string url(std::string_view path) const;

  void serve_file(const std::string& name, std::string body);
  // Requests that reached this path.
  int request_count(std::string_view path) const;
  // Waits until `count` drips were abandoned; false on time-out.
  bool wait_for_abandoned(int count, std::chrono::milliseconds timeout);

  void stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace test_support
