/*
 * Starts requests and carries each from its transfer's state to a completed handle. get() appends
 * an entry even for a refused request, so that a refusal also ends through publication; publish()
 * empties the list, lets publish_one() decide which entries stay, and completes the ended requests
 * last. Entries hold their request weakly, so a handle dropped by its owners leaves the list at
 * the next publication.
 */
#include "engine/web/web_client.hpp"

#include "engine/app/application_facts.hpp"
#include "engine/core/engine.hpp"
#include "engine/web/url.hpp"

namespace engine::web {
namespace {

bool is_supported_url(const std::string& text) {
  const auto url = Url::parse(text);
  return url && (url->scheme == "http" || url->scheme == "https");
}

}  // namespace

WebClient::WebClient(Engine& engine, Transport& transport, const ApplicationFacts& facts)
    : engine_(engine), transport_(transport), facts_(facts) {
  hook_ = engine_.hooks().add(FramePhase::FrameStart, [this] { publish(); });
}

// The hook captures this, so it is removed before anything else goes.
WebClient::~WebClient() {
  engine_.hooks().remove(hook_);
  for (const Live& live : live_) {
    if (live.transfer) transport_.cancel(live.transfer);
  }
}

std::shared_ptr<WebRequest> WebClient::get(std::string url, WebRequestOptions options) {
  std::string refusal;
  if (!is_supported_url(url)) {
    refusal = "Unsupported URL";
  } else if (facts_.internet_reachability() == InternetReachability::NotReachable) {
    refusal = "Network not reachable";
  }
  if (options.ca_file.empty()) options.ca_file = ca_file_;
  std::shared_ptr<Transfer> transfer;
  if (refusal.empty()) transfer = std::make_shared<Transfer>(url, std::move(options), signal_);
  auto request = std::make_shared<WebRequest>(WebRequest::Key{}, std::move(url), transfer);
  // A refused request has no transfer; this text makes its publish() end before it would use one.
  request->refusal_ = std::move(refusal);
  live_.push_back({request, transfer});
  if (transfer) transport_.start(transfer);
  return request;
}

void WebClient::publish() {
  transport_.advance(engine_.time().unscaled_time_precise());
  // Handlers may start requests; those wait for the next publication.
  std::vector<Live> publishing = std::move(live_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  live_.clear();
  std::vector<Live> kept;
  std::vector<std::shared_ptr<WebRequest>> ended;
  for (Live& live : publishing) {
    if (publish_one(live, ended)) kept.push_back(std::move(live));
  }
  // Survivors return ahead of newer entries and before the handlers below run, which keeps live_
  // in start order.
  live_.insert(live_.begin(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
  for (const auto& request : ended) request->complete();
}

bool WebClient::publish_one(const Live& live, std::vector<std::shared_ptr<WebRequest>>& ended) {
  const std::shared_ptr<WebRequest> request = live.request.lock();
  if (!request || request->is_disposed()) {
    if (live.transfer) transport_.cancel(live.transfer);
    return false;
  }
  if (!request->publish()) return true;
  // An aborted request's transfer may still be running. The request has already let go of it, so
  // the entry's own pointer is used to cancel.
  if (live.transfer && request->result() == WebResult::ConnectionError) transport_.cancel(live.transfer);
  ended.push_back(request);
  return false;
}

void WebClient::wait_for_activity(std::chrono::milliseconds timeout) { signal_->wait(seen_changes_, timeout); }

}  // namespace engine::web
