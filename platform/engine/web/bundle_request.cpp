/*
 * Answers queries from the underlying web request when there is one, and otherwise from the stored
 * result, which is how a cache hit reads. BundleClient fills in the outcome through finish.
 */
#include "engine/web/bundle_request.hpp"

#include "engine/bundle/bundle.hpp"

namespace engine::web {

BundleRequest::BundleRequest(Key, std::string url, Hash128 version) : url_(std::move(url)), version_(version) {}

BundleRequest::~BundleRequest() {
  if (web_) web_->dispose();
}

int BundleRequest::response_code() const {
  if (web_) return web_->response_code();
  return from_cache_ && result_ == WebResult::Success ? 200 : 0;
}

std::optional<std::string> BundleRequest::response_header(std::string_view name) const {
  return web_ ? web_->response_header(name) : std::nullopt;
}

std::uint64_t BundleRequest::downloaded_bytes() const { return web_ ? web_->downloaded_bytes() : 0; }

float BundleRequest::download_progress() const {
  if (web_) return web_->download_progress();
  return result_ == WebResult::Success ? 1.f : 0.f;
}

void BundleRequest::abort() {
  // The flag is kept because a waiting cache hit has no web request yet; the client reads it at
  // the next frame start.
  abort_requested_ = true;
  if (web_) web_->abort();
}

void BundleRequest::dispose() {
  abort();
  disposed_ = true;
  if (web_) web_->dispose();
}

void BundleRequest::finish(WebResult result, std::string error, std::shared_ptr<Bundle> bundle) {
  result_ = result;
  error_ = std::move(error);
  bundle_ = std::move(bundle);
  // Needs result_ set first, since a cache hit's progress is derived from it.
  set_progress(download_progress());
  if (!disposed_) complete();
}

}  // namespace engine::web
