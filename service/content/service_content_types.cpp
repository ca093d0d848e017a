#include "service/content/service_content_types.hpp"

#include "engine/core/registration.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service/content/audio/audio_handler.hpp"
#include "service/content/bundles/bundles_manager.hpp"
#include "service/content/bundles/bundles_settings_data.hpp"
#include "service/content/bundles/managed_bundle.hpp"

namespace KWO {

void RegisterServiceContentTypes() {
  engine::register_value_type<Audio::AudioHandler>(
      {.short_name = "AudioHandler", .full_name = "KWO.Audio.AudioHandler", .module = "service_content"});
  Audio::AudioHandler::DescribeFields();

  // Content bundles.
  AssetBundles::ManagedBundle::Register();
  AssetBundles::BundlesSettingsData::Register();
  StartupHookTable::Instance().Add(StartupWave::AfterFirstScene, "BundlesManager.StaticAwake", &AssetBundles::BundlesManager::StaticAwake);
}

}  // namespace KWO
