#include "service/content/service_content_types.hpp"

#include "engine/core/registration.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service/content/ads/ads_manager.hpp"
#include "service/content/ads/banner_pannel_collider.hpp"
#include "service/content/audio/audio_handler.hpp"
#include "service/content/remote_config/i_service.hpp"

namespace KWO {

void RegisterServiceContentTypes() {
  engine::register_value_type<Audio::AudioHandler>(
      {.short_name = "AudioHandler", .full_name = "KWO.Audio.AudioHandler", .module = "service_content"});
  Audio::AudioHandler::DescribeFields();

  // Remote configuration: the service interface its implementation is checked against.
  engine::register_value_type<Services::IService>({.short_name = "IService",
                                                   .full_name = "KWO.Services.RemoteConfig.IService",
                                                   .module = "service_content"});

  // Ads: the manager wakes after the first scene.
  StartupHookTable::Instance().Add(StartupWave::AfterFirstScene, "AdsManager.AwakeManager", &AdsManager::AwakeManager);
  engine::register_component<ADS::Core::BannerListener>(
      {.short_name = "BannerListener", .full_name = "KWO.ADS.Core.BannerListener", .module = "service_content"});
  engine::register_component<ADS::Core::BannerPannelCollider, ADS::Core::BannerListener>(
      {.short_name = "BannerPannelCollider", .full_name = "KWO.ADS.Core.BannerPannelCollider", .module = "service_content"});
}

}  // namespace KWO
