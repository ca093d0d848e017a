#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_hooks.hpp"
#include "engine/web/bundle_request.hpp"
#include "engine/web/download_cache.hpp"
#include "engine/web/web_client.hpp"

namespace engine {
class Engine;
}

namespace engine::web {

// Fetches content bundles by URL and version through the download cache:
//  - a hit on (the URL's file name, version) makes no network request and
//    ends at the next frame start, also while the network is unreachable;
//    a cached file that fails its checks is deleted and downloaded again;
//  - a miss downloads (body cap kBundleBodyCap by default) streaming the
//    body into the entry's part file as it arrives (memory stays at one
//    chunk), then opens the part to check it and commits it; a body that is
//    not a valid bundle, a failed and a short download are not kept;
//  - a download that ended short of its Content-Length is Success with
//    progress below 1, no bundle and nothing cached;
//  - a name that cannot be cached or the zero version opens from memory
//    (warning logged).
// The web client and cache must outlive it; destroying it disposes its
// requests' downloads.
class BundleClient {
 public:
  BundleClient(Engine& engine, WebClient& web, DownloadCache& cache);
  ~BundleClient();
  BundleClient(const BundleClient&) = delete;
  BundleClient& operator=(const BundleClient&) = delete;

  std::shared_ptr<BundleRequest> get(std::string url, const Hash128& version,
                                     WebRequestOptions options = {.body_cap = kBundleBodyCap});

 private:
  struct Pending {
    std::weak_ptr<BundleRequest> request;
    WebRequestOptions options;
  };

  void serve_cache_hits();
  // Whether the hit was served (false: the entry was bad and is gone).
  bool serve_from_cache(BundleRequest& request);
  void download(const std::shared_ptr<BundleRequest>& request, WebRequestOptions options);
  void finish_download(BundleRequest& request);
  // Opens the downloaded part file to check it, then commits it.
  std::shared_ptr<Bundle> open_and_commit(const BundleRequest& request);
  std::shared_ptr<Bundle> open_uncached(const BundleRequest& request, const std::vector<std::uint8_t>& body);

  Engine& engine_;
  WebClient& web_;
  DownloadCache& cache_;
  FrameHooks::HookId hook_ = 0;
  std::vector<Pending> cache_hits_;
  std::vector<std::weak_ptr<BundleRequest>> downloads_;
};

}  // namespace engine::web
