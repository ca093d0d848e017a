/*
 * Fetches bundles either from the cached file or over the network, and ends both paths in
 * BundleRequest::finish. A cache hit waits in cache_hits_ for the frame start hook, while a miss
 * goes to download at once and comes back through the web request's completion handler. A hit that
 * cannot be opened falls over to the download path with its original options. The client holds its
 * requests weakly, so callers decide how long they live.
 */
#include "engine/web/bundle_client.hpp"

#include <fmt/format.h>

#include "engine/bundle/bundle.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"

namespace engine::web {

BundleClient::BundleClient(Engine& engine, WebClient& web, DownloadCache& cache)
    : engine_(engine), web_(web), cache_(cache) {
  hook_ = engine_.hooks().add(FramePhase::FrameStart, [this] { serve_cache_hits(); });
}

BundleClient::~BundleClient() {
  engine_.hooks().remove(hook_);
  // The completion handlers capture this, so downloads still alive are disposed before the client
  // goes.
  for (const auto& weak : downloads_) {
    if (const auto request = weak.lock(); request && request->web_) request->web_->dispose();
  }
}

std::shared_ptr<BundleRequest> BundleClient::get(std::string url, const Hash128& version, WebRequestOptions options) {
  auto request = std::make_shared<BundleRequest>(BundleRequest::Key{}, std::move(url), version);
  if (cache_.is_cached(request->url(), version)) {
    cache_hits_.push_back({request, std::move(options)});
  } else {
    download(request, std::move(options));
  }
  return request;
}

void BundleClient::serve_cache_hits() {
  // Finishing a request can run caller code that calls get() again and appends to cache_hits_.
  // Working on a local list keeps this loop valid, and new hits wait for the next frame start.
  std::vector<Pending> hits = std::move(cache_hits_);
  cache_hits_.clear();
  for (Pending& hit : hits) {
    const auto request = hit.request.lock();
    if (!request || request->is_disposed()) continue;
    // A waiting hit has no web request to abort, so the flag is the only trace of the call.
    if (request->abort_requested_) {
      request->finish(WebResult::ConnectionError, "Request aborted", nullptr);
    } else if (!serve_from_cache(*request)) {
      download(request, std::move(hit.options));
    }
  }
}

bool BundleClient::serve_from_cache(BundleRequest& request) {
  const auto path = cache_.entry_path(request.url(), request.version());
  auto bundle = path ? Bundle::load_from_file(engine_, *path) : nullptr;
  if (!bundle) {
    log_warning(fmt::format("Cached bundle {} ({}) failed its checks; downloading it again", request.url(),
                            request.version().to_hex()));
    cache_.remove_entry(request.url(), request.version());
    return false;
  }
  request.from_cache_ = true;
  request.finish(WebResult::Success, {}, std::move(bundle));
  return true;
}

void BundleClient::download(const std::shared_ptr<BundleRequest>& request, WebRequestOptions options) {
  // Without a part file, part_file_ stays empty and the body is kept in memory; finish_download
  // tells the two cases apart by that.
  if (const auto part = cache_.begin_entry(request->url(), request->version())) {
    request->part_file_ = *part;
    options.body_file = *part;
  }
  request->web_ = web_.get(request->url(), std::move(options));
  if (request->abort_requested_) request->web_->abort();
  // The request owns the web request that holds this handler, so a shared pointer here would form
  // a cycle and keep both alive.
  request->web_->on_completed([this, weak = std::weak_ptr(request)](AsyncOp&) {
    if (const auto live = weak.lock()) finish_download(*live);
  });
  std::erase_if(downloads_, [](const auto& weak) { return weak.expired(); });
  downloads_.push_back(request);
}

void BundleClient::finish_download(BundleRequest& request) {
  const WebRequest& web = *request.web_;
  const bool streamed = !request.part_file_.empty();
  if (web.result() == WebResult::Success) {
    auto bundle = streamed ? open_and_commit(request) : open_uncached(request, web.body());
    request.finish(WebResult::Success, {}, std::move(bundle));
    return;
  }
  if (streamed) cache_.remove_entry(request.url(), request.version());
  if (web.truncated()) {
    log_warning(fmt::format("Bundle {} ended after {} bytes; not kept", request.url(), web.downloaded_bytes()));
    request.finish(WebResult::Success, {}, nullptr);
  } else {
    request.finish(web.result(), web.error(), nullptr);
  }
}

std::shared_ptr<Bundle> BundleClient::open_and_commit(const BundleRequest& request) {
  auto bundle = Bundle::load_from_file(engine_, request.part_file_);
  // A failed commit only costs the cache entry; the opened bundle is still returned.
  if (!bundle || !cache_.commit_entry(request.url(), request.version())) {
    cache_.remove_entry(request.url(), request.version());
  }
  return bundle;
}

std::shared_ptr<Bundle> BundleClient::open_uncached(const BundleRequest& request,
                                                    const std::vector<std::uint8_t>& body) {
  log_warning(fmt::format("Bundle {} ({}) bypasses the download cache", request.url(), request.version().to_hex()));
  return Bundle::load_from_memory(engine_, body, request.url());
}

}  // namespace engine::web
