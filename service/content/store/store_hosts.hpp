#pragma once

#include <cstddef>
#include <string_view>

#include "engine/web/web_request_options.hpp"

namespace KWO::AppStore {

// The stores' endpoints (on the reserved ".invalid" domain).
inline constexpr std::string_view kWebHost = "https://play.store.invalid";
inline constexpr std::string_view kLookupHost = "https://lookup.store.invalid";
inline constexpr std::string_view kAppHost = "https://apps.store.invalid";
inline constexpr std::string_view kUserAgent =
    "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";
// Store pages are outside input: a longer body fails the request.
inline constexpr std::size_t kStoreBodyCap = std::size_t{4} << 20;

// The options of every store GET: the fixed browser User-Agent and the cap.
inline engine::web::WebRequestOptions StoreRequestOptions() {
  engine::web::WebRequestOptions options;
  options.headers = {{"User-Agent", std::string(kUserAgent)}};
  options.body_cap = kStoreBodyCap;
  return options;
}

}  // namespace KWO::AppStore
