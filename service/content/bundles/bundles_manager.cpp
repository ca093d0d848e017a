#include "service/content/bundles/bundles_manager.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO::AssetBundles {

BundlesState& BundlesState::Current() { return engine::Engine::current().module_state<BundlesState>(); }

BundlesSettingsData* BundlesState::Settings() {
  if (!initialized_) {
    initialized_ = true;
    if (!KWOSettings::settings().asset_bundle_storage_enabled) return nullptr;
    settings_ = engine_.resources().load<BundlesSettingsData>(BundlesSettingsData::kResourceName);
    if (!settings_) settings_ = std::make_shared<BundlesSettingsData>();
    KWODebugExtensions::SetEnabled(KWODebug::AssetBundles, settings_->debug_mode);
  }
  return settings_.get();
}

BundlesSettingsData* BundlesManager::settings() { return BundlesState::Current().Settings(); }

ManagedBundle* BundlesManager::GetBundle(int index) {
  if (index >= 0 && index < CountBundles()) return &settings()->bundles[static_cast<std::size_t>(index)];
  engine::log_error(fmt::format("BundlesManager: no bundle at index {} of {}", index, CountBundles()));
  return nullptr;
}

ManagedBundle* BundlesManager::GetBundle(std::string_view postfix) {
  auto* current = settings();
  if (current == nullptr) return nullptr;
  for (auto& bundle : current->bundles) {
    if (bundle.path.postfix == postfix) return &bundle;
  }
  return nullptr;
}

int BundlesManager::CountBundles() {
  const auto* current = settings();
  return current == nullptr ? 0 : static_cast<int>(current->bundles.size());
}

}  // namespace KWO::AssetBundles
