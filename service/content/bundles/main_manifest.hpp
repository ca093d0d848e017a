#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "service/content/bundles/load_manifest_bundle.hpp"
#include "service/core/settings/language.hpp"

namespace engine {
class Engine;
}

namespace KWO::AssetBundles {

// The main manifest bundle (every bundle with its hash): requested at most
// once per run, downloaded afresh every `update_manifest_delay` days, and
// the source of the available languages when the settings ask for it.
class MainManifest {
 public:
  enum class State : std::uint8_t { Empty = 0, Unloaded = 1, Loaded = 2, NotFound = 3 };
  static constexpr const char* timeCheckManifestPref = "MainManifestLastTime";
  static constexpr const char* lastManifestCachePref = "MainManifestCacheVersion";
  // Cache numbers repeat after this many refreshes.
  static constexpr int kCacheVersions = 15;

  using ResultCall = std::function<void(const ManifestPtr&)>;

  // Answers at once when settled (unless forced) or with the logic off
  // (none returned); else joins or starts the loader and returns it.
  // Throws ArgumentNullError("resul_call") for a null callback.
  static std::shared_ptr<LoadManifestBundle> GetManifest(ResultCall result_call, bool force_up_version);
  static State GetState();
  static const ManifestPtr& instance();
  static bool IsEnabledManifestLogic();
  static void Unload();
  static void UpdateAvailableLanguagesList(const ManifestPtr& manifest);
  // The locally stored languages plus each language that names a bundle of
  // the manifest; the other names go to `not_localized_result` when given.
  static std::optional<std::vector<Languages::Language>> GetAvailableInManifes(
      const ManifestPtr& manifest, std::vector<std::string>* not_localized_result);
  static void BufferManifest(const ManifestPtr& manifest);
};

// The per-engine state behind MainManifest.
struct MainManifestState {
  explicit MainManifestState(engine::Engine&) {}
  ManifestPtr instance;
  MainManifest::State manifest_state = MainManifest::State::Empty;
  std::shared_ptr<LoadManifestBundle> loader;
  // The advanced cache number the running request uses; stored only once
  // the manifest arrives, with the time stamp when `stamp` is set.
  std::optional<int> pending_cache;
  bool stamp = false;
};

}  // namespace KWO::AssetBundles
