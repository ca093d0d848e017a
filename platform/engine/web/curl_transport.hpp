#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/web/transport.hpp"

namespace engine::web {

// The real transport: one worker thread owns a libcurl multi handle and runs
// at most `max_parallel` transfers, queueing the rest in start order. start()
// and cancel() hand over under a lock and wake the worker. Per transfer:
// http and https only, at most 5 redirects and never from https to http, TLS
// peer and host checks always on (the options' CA file replaces the system
// store), no compression, the options' connect time-out, the no-progress
// time-out as "less than 1 byte/s for that many seconds" (libcurl averages
// the speed over a few seconds, so a stall right after a burst is noticed a
// little later), an optional total time-out, and the body cap. A connection closed before Content-Length bytes
// arrived counts as Finished; the request judges it.
class CurlTransport final : public Transport {
 public:
  explicit CurlTransport(int max_parallel = 6);
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void start(std::shared_ptr<Transfer> transfer) override;
  void cancel(const std::shared_ptr<Transfer>& transfer) override;

 private:
  class Worker;

  std::unique_ptr<Worker> worker_;
  std::thread thread_;
};

}  // namespace engine::web
