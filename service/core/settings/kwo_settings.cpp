/*
 * Loads the project settings on first use and answers the switches derived from them, with one
 * SettingsState per engine.
 */
#include "service/core/settings/kwo_settings.hpp"

#include "engine/core/engine.hpp"
#include "engine/resources/resources.hpp"
#include "service/core/settings/awake_static.hpp"
#include "service/core/settings/create_settings_asset.hpp"
#include "service/core/settings/editor_kwo_settings.hpp"

namespace KWO {

namespace {
SettingsState& State() { return engine::Engine::current().module_state<SettingsState>(); }
}  // namespace

const KWOSettingsData& SettingsState::Settings() {
  // The flag is copied only here, so AwakeStatic::enabled reads true until something calls
  // settings(). The container keeps the asset alive behind the returned reference.
  if (!container_) {
    std::shared_ptr<const KWOSettingsData> loaded = engine_.resources().load<KWOSettingsData>("ProjectSettings");
    container_ = loaded ? std::move(loaded) : Utils::CreateSettingsAsset<KWOSettingsData>("ProjectSettings", false);
    awake_enabled = container_->static_awake_initialization;
  }
  return *container_;
}

const KWOSettingsData& KWOSettings::settings() { return State().Settings(); }

bool KWOSettings::AllowedAssetBundles() {
  if (engine::Engine::current().facts().is_editor()) {
    // The editor settings are null here, so under the editor profile the answer is false before
    // the project settings are read.
    const auto editor = EditorKWOSettings::settings();
    if (!editor || !editor->allow_asset_bundles_in_editor) return false;
  }
  return settings().asset_bundle_storage_enabled;
}

bool AwakeStatic::enabled() { return State().awake_enabled; }

}  // namespace KWO
