#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/android/native_proxy.hpp"
#include "service/core/scenes/loadable.hpp"

namespace KWO::Services {

class InAppUpdateLoadable;

// The update check before the first scene: a loadable of the scene loader, so
// that the first switch waits for the store's answer.
class InAppUpdate {
 public:
  class IPlatform {
   public:
    virtual ~IPlatform() = default;
    virtual void CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& loadable) = 0;
  };

  // Start-up hook, before the first scene (not in the editor).
  static void Init();
};

// Waits for the update plug-in. The plug-in writes the progress fields from
// its own thread: they are kept behind one mutex and read as a snapshot.
class InAppUpdateLoadable final : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
 public:
  static constexpr const char* kIdentifier = "Update application version";

  struct Progress {
    std::int64_t totalBytes = 0;
    float progress = 0;
    std::string progressString = "...";
  };

  explicit InAppUpdateLoadable(std::shared_ptr<InAppUpdate::IPlatform> platform);

  std::string identifier() const override { return kIdentifier; }
  bool isDone() const override { return !isUpdateInProgress.load(); }
  float progress() const override { return Snapshot().progress; }
  std::string GetProgressBytesString() const override { return Snapshot().progressString; }
  engine::RoutinePtr GetEnumerator() override;
  void Dispose() override { isUpdateInProgress.store(false); }

  Progress Snapshot() const;
  // No update, or the player declined it: the wait ends.
  void OnSkipped();
  void OnBeginLoadUpdate(std::int64_t total_bytes);
  void OnLoadProgressChanged(std::int64_t loaded_bytes);

 private:
  void DropPlatform();

  std::atomic<bool> isUpdateInProgress{true};
  mutable std::mutex mutex_;
  Progress progress_;
  std::shared_ptr<InAppUpdate::IPlatform> platform;
};

// The update plug-in's listener: "check" on the bridge class with itself.
class InAppUpdateAndroid final : public InAppUpdate::IPlatform {
 public:
  static constexpr const char* kBridgeClass = "com.rodurovade.appupdate.AppUpdateBridge";
  static constexpr const char* kListener = "com.rodurovade.appupdate.AppUpdateListener";

  InAppUpdateAndroid();
  void CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& loadable) override;
  const engine::android::NativeProxy& proxy() const { return proxy_; }

 private:
  std::weak_ptr<InAppUpdateLoadable> loadable;
  std::mutex mutex_;
  engine::android::NativeProxy proxy_;
};

}  // namespace KWO::Services
