#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/web/transport.hpp"

namespace engine::web {

// What the fake server answers for one URL.
struct FakeResponse {
  int status = 200;
  HttpHeaders headers{};
  std::string body{};
  // Adds "Content-Length: <body size>" after the headers.
  bool send_content_length = true;
  // Body bytes per second of unscaled time from the response on; 0 sends the
  // whole body at once.
  double bytes_per_second = 0;
  // Sends nothing after this many body bytes (the no-progress time-out ends it).
  std::optional<std::size_t> stall_after{};
  // Closes the connection cleanly after this many body bytes.
  std::optional<std::size_t> truncate_after{};
  // Fails before any response, with this text.
  std::optional<std::string> connection_error{};
};

// A scripted transport for frame-by-frame tests: nothing happens between
// frames; everything moves in advance(), at the publication point, on the
// unscaled clock. The response (status line and headers) arrives at the
// first advance after the start, body bytes follow the schedule, and the
// options' no-progress and total time-outs and body cap apply. An unknown URL
// fails as a refused connection.
class FakeTransport final : public Transport {
 public:
  void respond(std::string url, FakeResponse response);

  // Starts so far for the URL.
  int request_count(std::string_view url) const;
  // Every started transfer, in order (URL and options as requested).
  const std::vector<std::shared_ptr<Transfer>>& started() const { return started_; }
  // Transfers started and neither ended nor cancelled.
  std::size_t active_count() const { return active_.size(); }
  int cancel_count() const { return cancel_count_; }

  void start(std::shared_ptr<Transfer> transfer) override;
  void cancel(const std::shared_ptr<Transfer>& transfer) override;
  void advance(double unscaled_seconds) override;

 private:
  struct Active {
    std::shared_ptr<Transfer> transfer;
    FakeResponse response;
    bool responded = false;
    double responded_at = 0;
    double last_byte_at = 0;
    std::size_t sent = 0;
  };

  // Returns whether the transfer goes on.
  bool step(Active& active, double now);
  static bool respond_now(Active& active, double now);
  static bool send_due_bytes(Active& active, double now);

  std::map<std::string, FakeResponse, std::less<>> responses_;
  std::vector<std::shared_ptr<Transfer>> started_;
  std::vector<Active> active_;
  int cancel_count_ = 0;
};

}  // namespace engine::web
