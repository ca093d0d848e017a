#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/async_op.hpp"
#include "engine/web/hash128.hpp"
#include "engine/web/web_request.hpp"

namespace engine {
class Bundle;
}

namespace engine::web {

// The body cap of bundle downloads.
inline constexpr std::size_t kBundleBodyCap = std::size_t{512} << 20;

// A content bundle fetched by BundleClient::get, from the download cache or
// the network. Main thread only; its state changes at the web client's
// publication (a cache hit at the bundle client's, the same frame point), so
// it is never done inside the call that started it. Readable like a
// WebRequest; a cache hit reads Success, code 200, progress 1 and no headers.
class BundleRequest final : public AsyncOp {
  struct Key {
    explicit Key() = default;
  };

 public:
  BundleRequest(Key, std::string url, Hash128 version);
  ~BundleRequest() override;
  BundleRequest(const BundleRequest&) = delete;
  BundleRequest& operator=(const BundleRequest&) = delete;

  const std::string& url() const { return url_; }
  const Hash128& version() const { return version_; }
  WebResult result() const { return result_; }
  const std::string& error() const { return error_; }
  int response_code() const;
  std::optional<std::string> response_header(std::string_view name) const;
  std::uint64_t downloaded_bytes() const;
  // Below 1 after a download that ended short (still a Success).
  float download_progress() const;
  // The opened bundle once done; null on errors, for a short download and
  // for data that is not a valid bundle (the reason logged).
  const std::shared_ptr<Bundle>& bundle() const { return bundle_; }
  bool served_from_cache() const { return from_cache_; }

  // Done at the next publication with ConnectionError "Request aborted".
  void abort();
  // Aborts and drops the completion handlers: nothing is called afterwards.
  // Destroying the last handle does the same.
  void dispose();
  bool is_disposed() const { return disposed_; }

 private:
  friend class BundleClient;

  void finish(WebResult result, std::string error, std::shared_ptr<Bundle> bundle);

  std::string url_;
  Hash128 version_;
  std::shared_ptr<WebRequest> web_;  // null for a cache hit
  std::string part_file_;            // where a cached download streams to
  WebResult result_ = WebResult::InProgress;
  std::string error_;
  std::shared_ptr<Bundle> bundle_;
  bool from_cache_ = false;
  bool abort_requested_ = false;
  bool disposed_ = false;
};

}  // namespace engine::web
