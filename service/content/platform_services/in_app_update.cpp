/*
 * Makes the scene loader wait for the update plug-in. Init() registers a loadable, whose routine
 * asks the platform for a check and then yields frame by frame until the loadable is done. The
 * plug-in's callbacks arrive through the proxy and are passed to the loadable: byte counts update
 * the progress, while a skipped update ends the wait.
 */
#include "service/content/platform_services/in_app_update.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/android/native_class.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/engine.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace KWO::Services {

namespace {

// Both pointers are taken by value so that the coroutine owns them across its yields.
engine::Coroutine WaitForUpdate(std::shared_ptr<InAppUpdateLoadable> loadable,
                                std::shared_ptr<InAppUpdate::IPlatform> platform) {
  if (platform) {
    try {
      platform->CheckForUpdates(loadable);
    } catch (const std::exception& e) {
      KWODebugExtensions::Exception(KWODebug::SceneLoader, "Check app version", e);
      // A failed check counts as skipped; otherwise the loop below could wait for an answer that
      // never comes.
      loadable->OnSkipped();
    }
  }
  // Gives up only the coroutine's share. The loadable holds its own until OnSkipped(), which keeps
  // the proxy alive for callbacks during the wait.
  platform.reset();
  while (!loadable->isDone()) co_yield engine::yield::NextFrame{};
}

// The plug-in's 64-bit argument of a callback, 0 when it sent none.
std::int64_t BytesArgument(engine::android::NativeArgs args) {
  if (args.empty()) return 0;
  // A first argument of another type is not converted and also gives 0.
  if (const auto* bytes = std::get_if<std::int64_t>(&args.front())) return *bytes;
  return 0;
}

}  // namespace

void InAppUpdate::Init() {
  if (engine::Engine::current().facts().is_editor()) return;
  SceneLoaderBase::AddLoadable(std::make_shared<InAppUpdateLoadable>(std::make_shared<InAppUpdateAndroid>()));
}

InAppUpdateLoadable::InAppUpdateLoadable(std::shared_ptr<InAppUpdate::IPlatform> platform)
    : platform(std::move(platform)) {}

engine::RoutinePtr InAppUpdateLoadable::GetEnumerator() {
  std::shared_ptr<InAppUpdate::IPlatform> current;
  {
    // The pointer is copied under the lock because OnSkipped() may clear it from the plug-in's
    // thread.
    const std::lock_guard lock(mutex_);
    current = platform;
  }
  return engine::routine(WaitForUpdate(shared_from_this(), std::move(current)));
}

InAppUpdateLoadable::Progress InAppUpdateLoadable::Snapshot() const {
  const std::lock_guard lock(mutex_);
  return progress_;
}

void InAppUpdateLoadable::DropPlatform() {
  // Declared before the lock and so destroyed after it: if this was the last owner, the platform's
  // destructor runs with the mutex released.
  std::shared_ptr<InAppUpdate::IPlatform> dropped;
  const std::lock_guard lock(mutex_);
  dropped = std::exchange(platform, nullptr);
}

void InAppUpdateLoadable::OnSkipped() {
  DropPlatform();
  isUpdateInProgress.store(false);
}

void InAppUpdateLoadable::OnBeginLoadUpdate(std::int64_t total_bytes) {
  const std::lock_guard lock(mutex_);
  progress_.totalBytes = total_bytes;
  progress_.progress = 0;
}

void InAppUpdateLoadable::OnLoadProgressChanged(std::int64_t loaded_bytes) {
  const std::lock_guard lock(mutex_);
  const std::int64_t total = progress_.totalBytes;
  // Before the total is known there is no fraction to show.
  const double fraction = total > 0 ? static_cast<double>(loaded_bytes) / static_cast<double>(total) : 0.0;
  // 50 of 200 bytes give 0.25; 250 of 200 would give 1.25 and are held at 1.
  progress_.progress = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
  progress_.progressString = LoadableObject::BytesToString(loaded_bytes, total);
}

InAppUpdateAndroid::InAppUpdateAndroid() : proxy_(kListener) {
  // Wraps an action so that it runs only while the loadable exists. The weak pointer avoids an
  // ownership cycle, and the mutex covers just the copy, so the action runs without it.
  const auto with_loadable = [this](auto action) {
    return [this, action](engine::android::NativeArgs args) {
      std::shared_ptr<InAppUpdateLoadable> target;
      {
        const std::lock_guard lock(mutex_);
        target = loadable.lock();
      }
      if (target) action(*target, args);
    };
  };
  proxy_.on("onSkippedAppUpdate", with_loadable([](InAppUpdateLoadable& target, auto) { target.OnSkipped(); }));
  proxy_.on("onBeginLoadAppUpdate", with_loadable([](InAppUpdateLoadable& target, engine::android::NativeArgs args) {
              target.OnBeginLoadUpdate(BytesArgument(args));
            }));
  proxy_.on("onLoadProgressAppUpdated",
            with_loadable([](InAppUpdateLoadable& target, engine::android::NativeArgs args) {
              target.OnLoadProgressChanged(BytesArgument(args));
            }));
}

void InAppUpdateAndroid::CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& target) {
  {
    // The target is stored before the call so that an early callback finds it. The lock ends
    // first, because the handlers take the same non-recursive mutex.
    const std::lock_guard lock(mutex_);
    loadable = target;
  }
  engine::android::NativeClass(kBridgeClass).call_static("check", proxy_);
}

}  // namespace KWO::Services
