#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/async_op.hpp"
#include "engine/core/ref.hpp"
#include "engine/web/hash128.hpp"
#include "service/core/events/safe_event.hpp"
#include "service/core/scenes/loadable.hpp"

namespace engine {
class Bundle;
namespace web {
class BundleRequest;
}
}  // namespace engine

namespace KWO {
class WarningPanel;
}

namespace KWO::AssetBundles {

using BundlePtr = std::shared_ptr<engine::Bundle>;

// The loadable that brings one content bundle into memory: a local file for
// an address that is not https, else a download through the engine's cache,
// versioned by `bundle_hash`. It waits for the network when allowed, aborts
// a download that stalls for 35 s, switches once to the alternative server
// root, retries `allowed_attempts` times and reports each stage to analytics.
// Made through Create (std::make_shared).
class LoadAssetBundle : public LoadableObject {
 public:
  static constexpr const char* analyticsTable = "asset_bundle";
  // Seconds without any movement of the download before it counts as lost.
  static constexpr double kStallSeconds = 35;
  // Incomplete downloads of one load retried at once before they count.
  static constexpr int kFreeIncompleteRetries = 3;

  explicit LoadAssetBundle(std::string bundle_url) : LoadableObject(std::move(bundle_url)) {}
  static std::shared_ptr<LoadAssetBundle> Create(std::string bundle_url) {
    return std::make_shared<LoadAssetBundle>(std::move(bundle_url));
  }

  std::string bundle_url() const { return identifier(); }

  LoadAssetBundle& OnComplete(std::function<void(const BundlePtr&)> callback);
  SafeEvent<void(BundlePtr)>& OnLoadDone() { return OnLoadDone_; }

  LoadAssetBundle& SetGlobalVersion();
  LoadAssetBundle& SetVersion(std::uint32_t version);
  LoadAssetBundle& SetHash(const engine::web::Hash128& hash);
  LoadAssetBundle& SetWaitNetworkReachable(bool wait);
  LoadAssetBundle& AllowUpdateApp(bool allow);
  LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? 3 : 0); }
  LoadAssetBundle& AllowRestartAfterError(int attempts);
  LoadAssetBundle& ClearAllCachedVersions();
  LoadAssetBundle& SetURL(std::string url);
  LoadAssetBundle& Reset();

  float progress() const override;
  void Dispose() override;
  bool IsCached() const;
  // The synchronous load of a local file.
  BundlePtr Load();
  void CallLoadDoneEvent(const BundlePtr& bundle);
  // Whether every download of the run goes to the alternative root.
  static bool& isUsingAlternativeServer();

  engine::web::Hash128 bundle_hash;
  bool allow_wait_connection = true;
  bool allow_update_app_dialogue = true;
  int allowed_attempts = 3;
  int attempts_left = 3;
  std::string last_error;
  bool cached_version = false;
  BundlePtr loaddedBundle;

 protected:
  engine::RoutinePtr GetInstruction() override;

 private:
  // Hands the result to the receivers; without one the bundle stays in memory.
  void OnLoadDoneReturn(const BundlePtr& bundle);
  static engine::Coroutine Steps(std::shared_ptr<LoadAssetBundle> self);
  // The network wait, which ends once downloading is allowed or the load
  // no longer waits; its dialog shows only while a transition waits for it.
  engine::RoutinePtr WaitForNetwork();
  // Follows the running request frame by frame; false when it stalled and
  // was aborted.
  bool WatchRequest(double now);
  std::optional<std::string> AlternativeAddress() const;
  void UseAlternativeServer();
  bool IsBreakOnError(std::string error);
  void BreakLoad(const BundlePtr& bundle);
  void Report(const std::string& text) const;
  void ReadContentLength();
  void HandleNotReachableMessage();
  void HideNetworkPanel();

  SafeEvent<void(BundlePtr)> OnLoadDone_;
  std::shared_ptr<engine::AsyncOp> load_operation;
  std::shared_ptr<engine::web::BundleRequest> request_;
  // The stall watch: the last progress and byte count seen, and the time by
  // which one of them must move.
  float last_progress_ = 0;
  std::uint64_t last_bytes_ = 0;
  std::optional<double> stall_deadline_;
  engine::Ref<WarningPanel> network_panel;
};

// Inside the editor or on a desktop player (macOS, Windows, Linux).
bool IsEditorOrStandalone();

}  // namespace KWO::AssetBundles
