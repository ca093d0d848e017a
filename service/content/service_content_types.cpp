/*
 * Enters the service layer's types and functions into the engine's tables, so that they can be
 * found by name. RegisterServiceContentTypes is the single way in: it registers components and
 * value types with their fields, then the hidden menu's rows, the store id provider and the
 * startup hooks. The code keeps no state of its own; the results live in the registry, the row
 * table and the hook table. Types are registered before their fields are described.
 */
#include "service/content/service_content_types.hpp"

#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "service/content/ads/ads_manager.hpp"
#include "service/content/ads/banner_pannel_collider.hpp"
#include "service/content/ads/hidden_menu_ads_extension.hpp"
#include "service/content/analytics/analytics_engine_log.hpp"
#include "service/content/analytics/analytics_service_log.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/audio/audio_handler.hpp"
#include "service/content/bundles/bundle_types.hpp"
#include "service/content/bundles/bundles_manager.hpp"
#include "service/content/hidden_menu/hidden_information.hpp"
#include "service/content/hidden_menu/hidden_menu_contribution.hpp"
#include "service/content/hidden_menu/test_helper.hpp"
#include "service/content/links/external_link_component.hpp"
#include "service/content/links/open_policy_url.hpp"
#include "service/content/links/open_url.hpp"
#include "service/content/notifications/notification_builder.hpp"
#include "service/content/platform_services/audio_toggle.hpp"
#include "service/content/platform_services/button_click_sound.hpp"
#include "service/content/platform_services/in_app_update.hpp"
#include "service/content/rate_me/close_button.hpp"
#include "service/content/rate_me/panel_script.hpp"
#include "service/content/rate_me/rata_me_base_offer.hpp"
#include "service/content/rate_me/rate_button_script.hpp"
#include "service/content/rate_me/star_script.hpp"
#include "service/content/rate_me/text_script.hpp"
#include "service/content/remote_config/i_service.hpp"
#include "service/content/store/application_info.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/pause/toggle_button.hpp"
#include "service/core/settings/const_settings.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service/core/ui/pointer_click_base.hpp"

namespace KWO {

namespace {

constexpr const char* kModule = "service_content";

// Registers a component under the module name shared by this layer. Bases lists the component
// types it derives from, such as PointerClickBase for OpenURL; the list is empty for a component
// that names none.
template <class T, class... Bases>
const engine::TypeInfo& Component(const char* short_name, const char* full_name) {
  return engine::register_component<T, Bases...>({.short_name = short_name, .full_name = full_name, .module = kModule});
}

void RegisterPlatformServices() {
  Component<ButtonClickSound, PointerClickBase>("ButtonClickSound", "KWO.ButtonClickSound");
  Component<AudioToggle, ToggleButton>("AudioToggle", "KWO.AudioToggle");
  // Field names are plain strings beside the member pointer, so renaming the C++ member does not
  // change the name registered here.
  engine::describe<AudioToggle>().field("ToggleType", &AudioToggle::ToggleType);
}

void RegisterLinks() {
  Component<OpenPolicyURL, PointerClickBase>("OpenPolicyURL", "KWO.OpenPolicyURL");
  engine::describe<OpenPolicyURL>().field("openTermsOfUse", &OpenPolicyURL::openTermsOfUse);
  Component<OpenURL, PointerClickBase>("OpenURL", "KWO.OpenURL");
  engine::describe<OpenURL>().field("URL", &OpenURL::URL).field("overrideForIOS", &OpenURL::overrideForIOS);
  Component<ExternalLinkComponent>("ExternalLinkComponent", "KWO.ExternalLinkComponent");
  engine::describe<ExternalLinkComponent>()
      .field("is_static", &ExternalLinkComponent::is_static)
      .field("OnExternalLinkShow", &ExternalLinkComponent::OnExternalLinkShow)
      .field("OnExternalLinkHide", &ExternalLinkComponent::OnExternalLinkHide);
}

// The counterpart of Component for types that are plain values rather than scripts on a scene
// object, such as the notification builder. It takes no bases.
template <class T>
void ValueType(const char* short_name, const char* full_name) {
  engine::register_value_type<T>({.short_name = short_name, .full_name = full_name, .module = kModule});
}

void RegisterNotifications() {
  using Builder = NativeNotifications::Builder;
  // The C++ alias Builder is only local; the full name keeps the owner, NativeNotifications, in
  // the registry.
  ValueType<Builder>("Builder", "KWO.NativeNotifications.Builder");
  engine::describe<Builder>()
      .field("id", &Builder::id)
      .field("title", &Builder::title)
      .field("message", &Builder::message)
      .field("targetTime", &Builder::targetTime)
      .field("repeatRate", &Builder::repeatRate)
      .field("intentInfo", &Builder::intentInfo)
      .field("sound", &Builder::sound)
      .field("visibleIcon", &Builder::visibleIcon)
      .field("url", &Builder::url)
      .field("backgroundName", &Builder::backgroundName)
      .field("smallIconName", &Builder::smallIconName)
      .field("styleName", &Builder::styleName)
      .field("isCustomNotification", &Builder::isCustomNotification);
  ValueType<LocalizedNotify>("LocalizedNotify", "KWO.LocalizedNotify");
  engine::describe<LocalizedNotify>()
      .field("lang", &LocalizedNotify::lang)
      .field("title", &LocalizedNotify::title)
      .field("message", &LocalizedNotify::message);
  // The component follows the two value types of the notifications, and it is registered as a
  // component of its own, separate from the Builder value.
  Component<NotificationBuilder>("NotificationBuilder", "KWO.NotificationBuilder");
  engine::describe<NotificationBuilder>()
      .field("awakeBuild", &NotificationBuilder::awakeBuild)
      .field("info", &NotificationBuilder::info)
      .field("localizedText", &NotificationBuilder::localizedText);
}

void RegisterRateMe() {
  using namespace RateMePlugin;
  // CloseButton below names PointerClickBase as its base. StarScript and RateButtonScript receive
  // pointer events through handler interfaces instead, and those are not listed as bases here.
  Component<PanelScript>("PanelScript", "RateMePlugin.PanelScript");
  engine::describe<PanelScript>().field("order", &PanelScript::order).field("background", &PanelScript::background);
  Component<StarScript>("StarScript", "RateMePlugin.StarScript");
  // A starImage set through this field lasts only until awake if the star's own object has an
  // Image, which then replaces it. Without one, the set reference stays in use.
  engine::describe<StarScript>().field("positive", &StarScript::positive).field("starImage", &StarScript::starImage);
  Component<RateButtonScript>("RateButtonScript", "RateMePlugin.RateButtonScript");
  // The script's awake looks up btn on its own object but never the animator, so this field is how
  // data can supply the animator. While it is empty, switching the animation does nothing.
  engine::describe<RateButtonScript>()
      .field("ignoreStars", &RateButtonScript::ignoreStars)
      .field("animator", &RateButtonScript::animator)
      .field("btn", &RateButtonScript::btn);
  Component<CloseButton, PointerClickBase>("CloseButton", "RateMePlugin.CloseButton");
  Component<TextScript>("TextScript", "RateMePlugin.TextScript");
  // The key defaults to the same string as the module's audioFileKWOName, so by default the
  // question's text and its sound are looked up under one name.
  engine::describe<TextScript>().field("localizationKey", &TextScript::localizationKey);
}

void RegisterHiddenMenu() {
  Component<HiddenInformation>("HiddenInformation", "KWO.HiddenInformation");
  engine::describe<HiddenInformation>().field("active", &HiddenInformation::active);
  // The registered name places this type under HiddenInformation, although the C++ type is used
  // here without that scope; a lookup by full name needs the registered form.
  Component<TestHelper>("TestHelper", "KWO.HiddenInformation.TestHelper");
}

// The hidden menu's rows of the service layer (the core's debug toggle too:
// the core cannot see the row type).
void RegisterHiddenMenuRows() {
  using Utility::HiddenMenuContribution;
  using ADS::HiddenMenuAdsExtension;
  // The factory called on each row sets its kind: BuildInfo, Utility, GUIBlock or OnClosed. The
  // owner and method names are text beside the function pointer, so renaming a function does not
  // change them.
  auto& rows = Utility::HiddenMenuContributions::instance();
  rows.add(HiddenMenuContribution::BuildInfo(100, "KWO.ADS.HiddenMenuAdsExtension", "AddAdsInfo",
                                             &HiddenMenuAdsExtension::AddAdsInfo));
  rows.add(HiddenMenuContribution::BuildInfo(0, "KWO.NativeNotifications", "AddActiveNotificationInfoToHiddenMenu",
                                             &NativeNotifications::AddActiveNotificationInfoToHiddenMenu));
  // The function takes the menu's text by reference and puts its line into it, so it needs no
  // offer object to be called on.
  rows.add(HiddenMenuContribution::BuildInfo(0, "RateMePlugin.RataMeBaseOffer", "AddRateMeInfoToHiddenMenu",
                                             &RateMePlugin::RataMeBaseOffer::AddRateMeInfoToHiddenMenu));
  rows.add(HiddenMenuContribution::Utility(100, "KWO.KWODebugExtensions", "AddDebugToggleToHiddenMenu",
                                           &KWODebugExtensions::AddDebugToggleToHiddenMenu));
  rows.add(HiddenMenuContribution::Utility(0, "KWO.ADS.HiddenMenuAdsExtension", "AddDebugModeToggle",
                                           &HiddenMenuAdsExtension::AddDebugModeToggle));
  rows.add(HiddenMenuContribution::Utility(0, "KWO.Audio.AudioControllerBase", "AddMuteMusicToHiddenMenu",
                                           &Audio::AudioControllerBase::AddMuteMusicToHiddenMenu));
  rows.add(HiddenMenuContribution::Utility(0, "KWO.AssetBundles.BundlesManager", "AddReloadBundlesToHiddenMenu",
                                           &AssetBundles::BundlesManager::AddReloadBundlesToHiddenMenu));
  rows.add(HiddenMenuContribution::Utility(0, "KWO.NativeNotifications", "AddTestButtonToHiddenMenu",
                                           &NativeNotifications::AddTestButtonToHiddenMenu));
  // The ads extension has rows of all four kinds. This one and the OnClosed row below cover the
  // menu's creation and its closing, so a change to one may concern the other.
  rows.add(HiddenMenuContribution::GUIBlock(-100, "KWO.ADS.HiddenMenuAdsExtension", "OnCreateMenu",
                                            &HiddenMenuAdsExtension::OnCreateMenu));
  rows.add(HiddenMenuContribution::OnClosed(0, "KWO.ADS.HiddenMenuAdsExtension", "OnClosedMenu",
                                            &HiddenMenuAdsExtension::OnClosedMenu));
}

}  // namespace

// This must run before a mobile player first uses RemoteConfig. Without the IService entry made
// below, RemoteConfig would settle on the stand-by service and keep it for the engine's life.
void RegisterServiceContentTypes() {
  ValueType<Audio::AudioHandler>("AudioHandler", "KWO.Audio.AudioHandler");
  // This type describes its fields in its own class, so a new AudioHandler field is added there
  // and not in this function.
  Audio::AudioHandler::DescribeFields();
  RegisterPlatformServices();
  RegisterNotifications();
  RegisterLinks();
  RegisterRateMe();
  RegisterHiddenMenu();
  RegisterHiddenMenuRows();
  // Hands over the function itself, not an id; this line does not call it.
  ConstSettings::RegisterStoreIdProvider(&AppStore::ApplicationInfo::StoreIdOfThisApplication);
  StartupHookTable& hooks = StartupHookTable::Instance();
  // Each hook is a wave, a name and a function address, so nothing is started by these lines
  // themselves. The wave decides on which side of the first scene the function belongs.
  hooks.Add(StartupWave::BeforeFirstScene, "InAppUpdate.Init", &Services::InAppUpdate::Init);
  hooks.Add(StartupWave::BeforeFirstScene, "AnalyticsEngineLog.Subscrbe", &AnalyticsLog::AnalyticsEngineLog::Subscrbe);
  // The service log belongs to the later wave, unlike the engine log above, which subscribes
  // before the first scene.
  hooks.Add(StartupWave::AfterFirstScene, "AnalyticsServiceLog.Subscribe",
            &AnalyticsLog::AnalyticsServiceLog::Subscribe);

  // Remote configuration: the service interface its implementation is checked against.
  engine::register_value_type<Services::IService>({.short_name = "IService",
                                                   .full_name = "KWO.Services.RemoteConfig.IService",
                                                   .module = "service_content"});

  // Ads: the manager wakes after the first scene.
  StartupHookTable::Instance().Add(StartupWave::AfterFirstScene, "AdsManager.AwakeManager", &AdsManager::AwakeManager);
  // The base is registered ahead of BannerPannelCollider, which names it as its base in the next
  // statement.
  engine::register_component<ADS::Core::BannerListener>(
      {.short_name = "BannerListener", .full_name = "KWO.ADS.Core.BannerListener", .module = "service_content"});
  engine::register_component<ADS::Core::BannerPannelCollider, ADS::Core::BannerListener>(
      {.short_name = "BannerPannelCollider", .full_name = "KWO.ADS.Core.BannerPannelCollider", .module = "service_content"});

  // The bundle types are registered by a function of their own; this call makes them part of the
  // same single entry point.
  AssetBundles::RegisterBundleTypes();
}

}  // namespace KWO
