#pragma once

#include <memory>

#include "service/core/settings/kwo_settings_data.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// The loaded settings asset: the resource "ProjectSettings", or the built-in
// defaults when there is none. Loaded once per run at the first use, never
// reloaded; loading copies static_awake_initialization into AwakeStatic.
struct KWOSettings {
  static const KWOSettingsData& settings();
  // Content bundles are used: the settings' switch; in the Editor profile
  // the editor's own settings must allow them too (EditorKWOSettings, empty
  // in this build).
  static bool AllowedAssetBundles();
};

// The per-engine state behind KWOSettings and AwakeStatic.
class SettingsState {
 public:
  explicit SettingsState(engine::Engine& engine) : engine_(engine) {}
  const KWOSettingsData& Settings();
  bool awake_enabled = true;

 private:
  engine::Engine& engine_;
  std::shared_ptr<const KWOSettingsData> container_;
};

}  // namespace KWO
