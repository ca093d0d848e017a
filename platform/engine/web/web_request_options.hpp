#pragma once

#include <cstddef>
#include <string>

#include "engine/web/http_headers.hpp"

namespace engine::web {

inline constexpr std::size_t kDefaultBodyCap = std::size_t{64} << 20;

struct WebRequestOptions {
  // Sent as given, a "User-Agent" field included.
  HttpHeaders headers{};
  double connect_timeout_seconds = 30;
  // The transfer fails when no byte arrives for this long (whole seconds,
  // at least 1, on the real transport).
  double no_progress_timeout_seconds = 30;
  // 0: no limit, so large downloads on slow links still finish.
  double total_timeout_seconds = 0;
  // A body that grows past this fails the request.
  std::size_t body_cap = kDefaultBodyCap;
  // PEM file of trusted certificates; empty uses the system's store.
  std::string ca_file{};
  // When set, the body streams into this file as it arrives (created or
  // truncated when the request starts, flushed per chunk, closed when the
  // transfer ends) and the request's body() stays empty.
  std::string body_file{};
};

}  // namespace engine::web
