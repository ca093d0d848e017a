/*
 * Runs one bundle load as a coroutine and hands the result, or null on failure, to the OnComplete
 * receivers. Setters configure the loader before GetInstruction starts Steps, which either reads a
 * local file or loops over web requests. Within that loop WatchRequest checks each frame for
 * movement, IsBreakOnError spends the attempts, and BreakLoad closes the dialogs and delivers the
 * result. The choice of server root is shared by all loaders of the engine through BundlesState.
 */
#include "service/content/bundles/load_asset_bundle.hpp"

#include <cmath>

#include "engine/bundle/bundle.hpp"
#include "engine/bundle/bundle_loads.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/engine.hpp"
#include "engine/web/bundle_request.hpp"
#include "engine/web/web_services.hpp"
#include "service/content/bundles/bundles_manager.hpp"
#include "service/content/bundles/content_length.hpp"
#include "service/core/analytics/analytics_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/network/wait_allow_internet.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/scenes/service_message.hpp"
#include "service/core/scenes/warning_panel.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO::AssetBundles {

namespace {

engine::Engine& Current() { return engine::Engine::current(); }
engine::web::WebServices& Web() { return Current().module_state<engine::web::WebServices>(); }
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
bool Reachable() { return Current().facts().internet_reachability() != engine::InternetReachability::NotReachable; }
void Log(std::string_view message) { KWODebugExtensions::Log(KWODebug::AssetBundles, message); }
constexpr float kProgressTolerance = 1e-6F;

}  // namespace

bool IsEditorOrStandalone() { return Current().facts().is_editor() || Current().facts().is_standalone_player(); }

bool& LoadAssetBundle::isUsingAlternativeServer() { return BundlesState::Current().isUsingAlternativeServer; }

LoadAssetBundle& LoadAssetBundle::OnComplete(std::function<void(const BundlePtr&)> callback) {
  OnLoadDone_ += [callback = std::move(callback)](BundlePtr bundle) { callback(bundle); };
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
  return SetVersion(KWOSettings::settings().global_assets_version());
}

LoadAssetBundle& LoadAssetBundle::SetVersion(std::uint32_t version) { return SetHash({0, 0, 0, version}); }

LoadAssetBundle& LoadAssetBundle::SetHash(const engine::web::Hash128& hash) {
  bundle_hash = hash;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool wait) {
  allow_wait_connection = wait;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow) {
  allow_update_app_dialogue = allow;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
  allowed_attempts = attempts;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::ClearAllCachedVersions() {
  Web().cache().clear_all_cached_versions(bundle_url());
  return *this;
}

// A new address also resets the loader, since the done state belonged to the old one.
LoadAssetBundle& LoadAssetBundle::SetURL(std::string url) {
  set_identifier(std::move(url));
  return Reset();
}

LoadAssetBundle& LoadAssetBundle::Reset() {
  set_isDone(false);
  loadPrepared = false;
  return *this;
}

float LoadAssetBundle::progress() const {
  if (isDone()) return 1;
  // Between two requests no operation is set, so the progress drops back to 0 during a retry
  // pause.
  return load_operation ? load_operation->progress() : 0;
}

void LoadAssetBundle::Dispose() {
  LoadableObject::Dispose();
  OnLoadDone_.Clear();
}

bool LoadAssetBundle::IsCached() const { return Web().cache().is_cached(bundle_url(), bundle_hash); }

BundlePtr LoadAssetBundle::Load() {
  loadPrepared = true;
  BundlePtr bundle = engine::Bundle::load_from_file(Current(), bundle_url());
  // The receivers must be called before Dispose, which clears them.
  CallLoadDoneEvent(bundle);
  Dispose();
  return bundle;
}

void LoadAssetBundle::CallLoadDoneEvent(const BundlePtr& bundle) { OnLoadDone_.InvokeAndClear(bundle); }

engine::RoutinePtr LoadAssetBundle::GetInstruction() {
  // The coroutine owns a shared pointer to the loader, so the loader outlives its callers'
  // references while the load runs. This needs a loader that is itself held by a shared pointer.
  return engine::routine(Steps(std::static_pointer_cast<LoadAssetBundle>(shared_from_this())));
}

engine::Coroutine LoadAssetBundle::Steps(std::shared_ptr<LoadAssetBundle> self) {
  const std::string address = self->bundle_url();
  // A default hash means that no version was chosen, so the global assets version applies.
  if (self->bundle_hash == engine::web::Hash128()) self->SetGlobalVersion();
  if (!self->IsValidURL()) {
    Log("Start Local load: " + address);
    auto load = engine::Bundle::load_from_file_async(Current(), address);
    self->load_operation = load;
    co_yield std::shared_ptr<engine::AsyncOp>(load);
    self->load_operation = nullptr;
    self->OnLoadDoneReturn(load->bundle());
    co_return;
  }

  self->attempts_left = self->allowed_attempts;
  // Decided once for the whole load: a cached bundle skips the network wait, the length header,
  // the network panel and the clearing of other versions.
  self->cached_version = self->IsCached();
  Log("Start Load: " + address + " Cached: " + TrueFalse(self->cached_version));
  if (!self->cached_version) {
    Log("Is Cached: " + address + " Cached: False");
    if (self->allow_wait_connection) {
      co_yield self->WaitForNetwork();
    } else if (!Reachable()) {
      Log("Skip Load: " + address + " Not Reachable network");
      self->BreakLoad(nullptr);
      co_return;
    }
    self->Report("Started");
  }

  // Lives outside the loop because it counts incomplete downloads across requests.
  int incomplete_downloads = 0;
  while (true) {
    if (self->isDone()) co_return;
    // Worked out again for each request, because this loader or another one may have switched the
    // server in the meantime.
    const auto alternative = self->AlternativeAddress();
    const std::string url = isUsingAlternativeServer() && alternative ? *alternative : address;
    self->request_ = Web().bundles().get(url, self->bundle_hash);
    self->load_operation = self->request_;
    // Each request gets a fresh stall watch; values left from the previous one would distort the
    // first comparison.
    self->last_progress_ = 0;
    self->last_bytes_ = 0;
    self->stall_deadline_.reset();
    bool stalled = false;
    // The load can also be marked done from outside, which ends the watch and is handled below by
    // dropping the request.
    while (!self->request_->is_done() && !self->isDone()) {
      if (!self->WatchRequest(Current().time().unscaled_time_precise())) {
        stalled = true;
        break;
      }
      co_yield engine::next_frame();
    }
    // Moving the request into a local empties the member before any receiver runs, while the
    // outcome is still read from the local.
    const auto request = std::exchange(self->request_, nullptr);
    self->load_operation = nullptr;

    bool ended = false;
    bool counts_incomplete = false;
    if (stalled) {
      ended = self->IsBreakOnError("Timeout");
    } else if (self->isDone()) {
      request->dispose();
      co_return;
    } else if (request->response_code() == 404) {
      request->dispose();
      // A missing file is not retried, nor tried on the other server. Without the update dialog
      // the load ends with null; with it the coroutine idles from here on and delivers no result.
      if (!self->allow_update_app_dialogue || IsEditorOrStandalone()) {
        self->BreakLoad(nullptr);
        co_return;
      }
      ServiceMessage::Hide(0);
      self->Report("Not found " + url);
      WarningPanel::ShowUpdateApplication();
      while (true) co_yield engine::next_frame();
    } else if (request->result() != engine::web::WebResult::Success) {
      // The first failure on the main root switches the server and asks again at once, without
      // spending an attempt. After the switch, failures count as usual.
      if (alternative && !isUsingAlternativeServer()) {
        request->dispose();
        self->UseAlternativeServer();
        continue;
      }
      ended = self->IsBreakOnError(request->error() + "|Code:" + std::to_string(request->response_code()));
    } else {
      Log("Complete: " + address + " Cached: " + TrueFalse(self->cached_version));
      if (request->download_progress() < 1) {
        counts_incomplete = true;
        // Incomplete downloads 1 to 3 are repeated at once for free; the 4th, and any directly
        // after it, goes through IsBreakOnError and spends attempts.
        if (++incomplete_downloads <= kFreeIncompleteRetries) {
          self->Report("Not fully downloaded");
          Log("Bundle was loaded not fully: " + address + ":" + std::to_string(request->downloaded_bytes()) + "/" +
              std::to_string(self->content_length));
          Web().cache().clear_all_cached_versions(address);
          request->dispose();
          continue;
        }
        ended = self->IsBreakOnError("Not fully downloaded");
      } else if (request->bundle()) {
        self->loaddedBundle = request->bundle();
        // Other cached versions are removed after a fresh download has produced a bundle, so a
        // failed one leaves them in place.
        if (!self->cached_version) {
          self->Report("Done");
          PathInfo::ClearOtherCachedVersions(address, self->bundle_hash);
        }
        request->dispose();
        self->BreakLoad(self->loaddedBundle);
        co_return;
      } else {
        ended = self->IsBreakOnError("Bundle is Null|Code:" + std::to_string(request->response_code()));
      }
    }
    // A different kind of failure breaks the run of incomplete downloads and gives the free
    // retries back.
    if (!counts_incomplete) incomplete_downloads = 0;
    request->dispose();
    if (ended) co_return;
    // Here a failure spends a second attempt. With 3 attempts the first failure leaves 1, and the
    // second one uses it up and ends the load, so two counted requests are made. When waiting is
    // allowed on other platforms, 3 attempts give four.
    if (!self->allow_wait_connection || IsEditorOrStandalone()) {
      if (self->IsBreakOnError(self->last_error)) co_return;
    }
    // Unscaled time keeps the pause running while the game's time scale is zero.
    co_yield engine::wait_seconds_unscaled(Current().facts().is_editor() ? 0.5 : 3);
  }
}

// Built outside the coroutine: GCC 12 destroys lambda temporaries of a
// co_yield operand twice, which here released the loader's weak references
// once too often and freed it under its owners.
engine::RoutinePtr LoadAssetBundle::WaitForNetwork() {
  // The conditions hold the loader weakly, so the wait does not keep it alive; once it is gone
  // both return false.
  std::weak_ptr<LoadAssetBundle> weak = std::static_pointer_cast<LoadAssetBundle>(shared_from_this());
  return std::make_shared<WaitAllowInternet>(
      [weak] {
        const auto loader = weak.lock();
        return loader && loader->allow_wait_connection && !loader->isDone();
      },
      [weak] {
        const auto loader = weak.lock();
        return loader && loader->loadMode() == modeLoadForNextScene && SceneLoaderBase::IsLoadingLevel();
      });
}

bool LoadAssetBundle::WatchRequest(double now) {
  const float progress = request_->download_progress();
  const std::uint64_t bytes = request_->downloaded_bytes();
  // Movement of either value counts. If the first motionless check is at 100 s, the deadline
  // becomes 135 s: any change before then clears it, and a check at or after it aborts the
  // request.
  if (std::fabs(progress - last_progress_) <= kProgressTolerance && bytes == last_bytes_) {
    if (!stall_deadline_) {
      stall_deadline_ = now + kStallSeconds;
    } else if (now >= *stall_deadline_) {
      request_->abort();
      return false;
    }
  } else {
    stall_deadline_.reset();
    last_progress_ = progress;
    last_bytes_ = bytes;
  }
  if (!cached_version) {
    ReadContentLength();
    HandleNotReachableMessage();
  }
  return true;
}

void LoadAssetBundle::ReadContentLength() {
  // Zero stands for "not known yet", so a missing or unreadable header is looked up again on the
  // next frame.
  if (content_length != 0) return;
  if (const auto header = request_->response_header("Content-Length")) {
    content_length = ParseContentLength(*header).value_or(0);
  }
}

std::optional<std::string> LoadAssetBundle::AlternativeAddress() const {
  const auto* settings = BundlesManager::settings();
  const std::string& root = KWOSettings::settings().global_bundle_storage_path;
  if (settings == nullptr || settings->global_bundle_storage_alernativePath.empty() || root.empty()) {
    return std::nullopt;
  }
  const std::string address = bundle_url();
  if (!address.starts_with(root)) return std::nullopt;
  // Swaps the root and keeps the rest: with root "main/" and alternative "spare/", "main/a"
  // becomes "spare/a". Both roots must therefore agree on the trailing slash.
  return settings->global_bundle_storage_alernativePath + address.substr(root.size());
}

// Call this after AlternativeAddress has returned a value, which proves that the settings
// dereferenced here exist.
void LoadAssetBundle::UseAlternativeServer() {
  isUsingAlternativeServer() = true;
  KWODebugExtensions::Error(KWODebug::AssetBundles,
                            "Change server from: " + KWOSettings::settings().global_bundle_storage_path +
                                " to: " + BundlesManager::settings()->global_bundle_storage_alernativePath);
  Report("Change server");
}

// Returns true when the load has ended and its result has been delivered, so the caller must stop.
// The attempts are tested before they are lowered: with 1 left the load goes on and 0 remain, and
// the next call ends it.
bool LoadAssetBundle::IsBreakOnError(std::string error) {
  if (error.empty()) error = "Skip on lost connection";
  KWODebugExtensions::Error(KWODebug::AssetBundles, "Load error: " + error + ". URL: " + bundle_url());
  // The same error in a row is reported to analytics once, though each occurrence is logged.
  if (error != last_error) Report(error);
  if (attempts_left <= 0) {
    BreakLoad(nullptr);
    return true;
  }
  --attempts_left;
  Log("Attempts left:" + std::to_string(attempts_left));
  last_error = std::move(error);
  return false;
}

// Also the exit for a successful download. The dialogs close first, so receivers run without them
// on screen.
void LoadAssetBundle::BreakLoad(const BundlePtr& bundle) {
  ServiceMessage::Hide(0);
  HideNetworkPanel();
  OnLoadDoneReturn(bundle);
}

void LoadAssetBundle::OnLoadDoneReturn(const BundlePtr& bundle) {
  if (OnLoadDone_) {
    CallLoadDoneEvent(bundle);
    return;
  }
  // The bundle may be null here, in which case the address names the load.
  KWODebugExtensions::Error(KWODebug::AssetBundles,
                            "Load '" + (bundle ? bundle->name() : bundle_url()) +
                                "' bundle has no receiver for OnComplete callback. Is left in memory permanently. It is "
                                "strongly recommended to manage the downloaded AssetBundles for free resources.");
}

void LoadAssetBundle::Report(const std::string& text) const {
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, analyticsTable, text);
}

void LoadAssetBundle::HandleNotReachableMessage() {
  // From the first counted error on, the panel is left as it is; BreakLoad removes it at the end.
  if (!last_error.empty()) return;
  if (network_panel) {
    // The panel goes when either of its reasons does: the level has finished loading or the
    // network is back.
    if (!SceneLoaderBase::IsLoadingLevel() || Reachable()) HideNetworkPanel();
  } else if (SceneLoaderBase::IsLoadingLevel() && !Reachable()) {
    network_panel =
        WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, true).ref_as<WarningPanel>();
  }
}

void LoadAssetBundle::HideNetworkPanel() {
  if (network_panel) network_panel->HideMessage();
  network_panel = nullptr;
}

}  // namespace KWO::AssetBundles
