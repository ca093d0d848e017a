#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_hooks.hpp"
#include "engine/web/change_signal.hpp"
#include "engine/web/transport.hpp"
#include "engine/web/web_request.hpp"

namespace engine {
class ApplicationFacts;
class Engine;
}

namespace engine::web {

// Starts GETs over a transport and publishes their state on the main thread
// once per frame, at FramePhase::FrameStart (step 1, right after the frame
// boundary): the transport advances, then every live request copies its
// transfer's state, then the requests that ended complete in start order.
// The transport's threads never touch a request. Requests only refer to
// their transfers, so a handle may outlive the client (it then stays in
// progress); the transport must outlive the client. While the device is not
// reachable, new requests end at the next publication with ConnectionError
// "Network not reachable"; running ones go on.
class WebClient {
 public:
  WebClient(Engine& engine, Transport& transport, const ApplicationFacts& facts);
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // http and https URLs only; others end at the next publication with
  // ConnectionError "Unsupported URL".
  std::shared_ptr<WebRequest> get(std::string url, WebRequestOptions options = {});

  // PEM file of trusted certificates for every request whose own `ca_file`
  // is empty; empty (the default) leaves those on the system's store.
  void set_ca_file(std::string path) { ca_file_ = std::move(path); }

  // The frame hook's work.
  void publish();

  // Requests not yet ended, disposed or dropped by their owners.
  std::size_t live_count() const { return live_.size(); }
  // Blocks until some transfer reports a change or the time-out passes. For
  // tests and headless tools driving frames by hand; never inside a frame.
  void wait_for_activity(std::chrono::milliseconds timeout);

 private:
  struct Live {
    std::weak_ptr<WebRequest> request;
    std::shared_ptr<Transfer> transfer;
  };

  // Returns whether the entry stays live; collects ended requests.
  bool publish_one(const Live& live, std::vector<std::shared_ptr<WebRequest>>& ended);

  Engine& engine_;
  Transport& transport_;
  const ApplicationFacts& facts_;
  FrameHooks::HookId hook_ = 0;
  std::shared_ptr<ChangeSignal> signal_ = std::make_shared<ChangeSignal>();
  std::uint64_t seen_changes_ = 0;
  std::vector<Live> live_;
  std::string ca_file_;
};

}  // namespace engine::web
