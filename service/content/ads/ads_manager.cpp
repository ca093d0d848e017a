/*
 * Puts banner, interstitial and rewarded ads on screen through one per-engine State that the
 * static methods share. AwakeManager leads to CreateManager, which builds the main manager, its
 * banner view and its subscriptions. ShowInternal marks a full-screen ad as visible; the closed
 * and failed callbacks unmark it through FullscreenGone and settle the waiting success and failure
 * lists. A request refused for want of a manager or a ready ad queues the closed callback for the
 * next frame, so its caller gets the same ending as after a real ad.
 */
#include "service/content/ads/ads_manager.hpp"

#include <utility>
#include <vector>

#include "engine/app/platform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/text/enum_table.hpp"
#include "sdk/ads/ads_sdk.hpp"
#include "service/content/ads/revenue_level_analytics.hpp"
#include "service/content/ads/small_banner_ad_lifecycle.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/settings/awake_static.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/timing/delayed_call_handler.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO {

namespace {

namespace sdk = engine::sdk::ads;
using AdType = AdsManager::AdType;
using ADS::AdTypeFlags;

AdsManager::State& StateOf() { return engine::Engine::current().module_state<AdsManager::State>(); }
sdk::AdsSdk& Sdk() { return engine::Engine::current().module_state<sdk::AdsSdk>(); }

void Log(std::string_view message) { KWODebugExtensions::Log(KWODebug::ADS, message); }
void Warning(std::string_view message) { KWODebugExtensions::Warning(KWODebug::ADS, message); }
void Error(std::string_view message) { KWODebugExtensions::Error(KWODebug::ADS, message); }

std::string Name(AdType type) { return std::string(engine::enum_name(type)); }

// "Small, Interstitial"; "None" and "Everything" for the empty and the full set.
std::string FlagsText(AdTypeFlags flags) {
  if (flags == AdTypeFlags::None || flags == AdTypeFlags::Everything) return std::string(engine::enum_name(flags));
  std::string text;
  for (const AdTypeFlags flag : {AdTypeFlags::Small, AdTypeFlags::Interstitial, AdTypeFlags::Rewarded}) {
    if (!ADS::HasFlags(flags, flag)) continue;
    if (!text.empty()) text += ", ";
    text += engine::enum_name(flag);
  }
  return text;
}

// Both marks are dropped together: onScreen holds the format ShowInternal showed, while the
// AdsInterop flag is what turns away the next full-screen request.
void FullscreenGone() {
  StateOf().onScreen.reset();
  AdsInterop::isFullscreenAdVisible(false);
}

// Mediation network options; the tracking option follows the user's consent.
sdk::MediationExtras Extras() {
  // Any consent value except Denied gives "1". The value is taken when CreateManager builds the
  // main manager; the promo manager gets no extras.
  const bool denied = Sdk().settings().consent == sdk::Consent::Denied;
  return {{"network.data_processing_options", "LDU"}, {"network.advertiser_tracking", denied ? "0" : "1"}};
}

// Keeps the order of formats, not of kBits: formats {Rewarded, Banner} with Small and Rewarded
// enabled gives {Rewarded, Banner}. A format with no entry in kBits is dropped.
std::vector<AdType> EnabledTypes(AdTypeFlags enabled, const std::vector<AdType>& formats) {
  static constexpr std::pair<AdType, AdTypeFlags> kBits[] = {
      {AdType::Banner, AdTypeFlags::Small}, {AdType::Interstitial, AdTypeFlags::Interstitial}, {AdType::Rewarded, AdTypeFlags::Rewarded}};
  std::vector<AdType> types;
  for (const AdType format : formats) {
    for (const auto& [type, bit] : kBits) {
      if (type == format && ADS::HasFlags(enabled, bit)) types.push_back(type);
    }
  }
  return types;
}

// The reverse mapping: {Banner, Rewarded} gives Small | Rewarded. Repeated formats change nothing
// and formats without a flag are ignored.
AdTypeFlags FlagsOf(const std::vector<AdType>& formats) {
  AdTypeFlags flags = AdTypeFlags::None;
  for (const AdType format : formats) {
    if (format == AdType::Banner) flags |= AdTypeFlags::Small;
    if (format == AdType::Interstitial) flags |= AdTypeFlags::Interstitial;
    if (format == AdType::Rewarded) flags |= AdTypeFlags::Rewarded;
  }
  return flags;
}

}  // namespace

// A default lifecycle exists from the start, so banner calls made before CreateManager already
// have a receiver. SetBannerLifecycle may replace it, even with null, which is why the banner
// operations test the pointer.
AdsManager::State::State(engine::Engine&) : bannerLifecycle(std::make_shared<ADS::Core::SmallBannerAdLifecycle>()) {
  bannerLifecycle->AttachFirst();
}

SafeEvent<void(bool)>& AdsManager::OnAdsEnabled() { return StateOf().OnAdsEnabled; }
SafeEvent<void()>& AdsManager::OnBannerShown() { return StateOf().OnBannerShown; }
SafeEvent<void()>& AdsManager::OnBannerHidden() { return StateOf().OnBannerHidden; }
SafeEvent<void()>& AdsManager::OnInterstitialShown() { return StateOf().OnInterstitialShown; }
SafeEvent<void()>& AdsManager::OnInterstitialClosed() { return StateOf().OnInterstitialClosed; }
SafeEvent<void()>& AdsManager::OnRewardedShown() { return StateOf().OnRewardedShown; }
SafeEvent<void()>& AdsManager::OnRewardedClosed() { return StateOf().OnRewardedClosed; }
SafeEvent<void()>& AdsManager::OnRewardedComplete() { return StateOf().OnRewardedComplete; }

AdsManager::Manager* AdsManager::current() { return StateOf().current; }
AdsManager::Manager* AdsManager::promo() { return StateOf().promo; }
sdk::BannerView* AdsManager::GetBannerView() { return StateOf().bannerView; }
AdsManager::BannerLifecyclePtr AdsManager::GetBannerLifecycle() { return StateOf().bannerLifecycle; }
void AdsManager::SetBannerLifecycle(BannerLifecyclePtr lifecycle) { StateOf().bannerLifecycle = std::move(lifecycle); }

bool AdsManager::IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }
bool AdsManager::IsAdsEnabled(AdTypeFlags types) { return ADS::HasFlags(AdsInterop::enabledAds(), types); }

// The key must match the one CallbackSaveImpression writes. The result is empty until an ad of
// this type has recorded an impression.
std::string AdsManager::GetInfoLastActiveAd(AdType type) {
  return engine::Engine::current().prefs().get_string("LastActiveNetwork" + Name(type), "");
}

bool AdsManager::GetBannerVisible() {
  const BannerLifecyclePtr& lifecycle = StateOf().bannerLifecycle;
  return lifecycle && lifecycle->IsVisible();
}

AdPosition AdsManager::GetAdPos() {
  const sdk::BannerView* view = StateOf().bannerView;
  return view ? view->position() : AdPosition::BottomCenter;
}

engine::Vector2 AdsManager::GetBannerSizeInPX() {
  const State& state = StateOf();
  if (!state.current || !state.bannerView) return {0, 0};
  const engine::Rect rect = state.bannerView->rect_pixels();
  return {rect.width, rect.height};
}

// GetBannerLifecycle returns a shared copy, which keeps the lifecycle alive through the call even
// if the call replaces it in the state.
void AdsManager::HideSmallBanner() {
  if (const BannerLifecyclePtr lifecycle = GetBannerLifecycle()) lifecycle->Hide();
}

void AdsManager::ShowSmallBanner() {
  if (const BannerLifecyclePtr lifecycle = GetBannerLifecycle()) lifecycle->Show();
}

void AdsManager::ShowSmallBanner(AdPosition position) {
  if (const BannerLifecyclePtr lifecycle = GetBannerLifecycle()) {
    // The position goes first, so that Show starts from the new one.
    lifecycle->SetPositionInternal(position);
    lifecycle->Show();
  }
}

void AdsManager::SetBannerPosition(AdPosition position) {
  if (const BannerLifecyclePtr lifecycle = GetBannerLifecycle()) lifecycle->SetPositionInternal(position);
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
  if (const BannerLifecyclePtr lifecycle = GetBannerLifecycle()) lifecycle->RefreshForCurrentScene();
}

// Events fire before the view itself changes, so a handler that asks the view sees its earlier
// state. A request to activate while there is no view yet takes the hidden path and fires
// OnBannerHidden.
void AdsManager::SetBannerActiveInternal(bool active) {
  State& state = StateOf();
  if (active && state.bannerView) {
    state.OnBannerShown.Invoke();
    state.bannerView->show();
    return;
  }
  state.OnBannerHidden.Invoke();
  if (state.bannerView) state.bannerView->hide();
}

// A refusal still ends in OnInterstitialClosed, one frame later, so code waiting for the close
// goes on and the event never fires inside this call.
void AdsManager::ShowInterstitial() {
  if (!ShowInternal(AdType::Interstitial, current())) NextFrameCall::Add(Function(&AdsManager::CallbackInterstitialClosed));
}

bool AdsManager::ShowRewardedVideoAd() {
  const bool shown = ShowInternal(AdType::Rewarded, current());
  if (!shown) NextFrameCall::Add(Function(&AdsManager::CallbackRewardClosed));
  return shown;
}

bool AdsManager::TryShowRewardedVideoAd(Action successful, Action fail, bool, bool) {
  State& state = StateOf();
  if (AdsInterop::isFullscreenAdVisible()) {
    Warning("Rewarded video ad already displayed, subscribed to current shown.");
    // An interstitial on screen gives no reward: the request fails with it.
    if (state.onScreen == AdType::Interstitial) {
      state.interstitialJoiners += std::move(fail);
    } else {
      state.successList += std::move(successful);
      state.failureList += std::move(fail);
    }
    return true;
  }
  // A false result means no manager or no ready ad. The fail callback joins the list before the
  // queued closed callback runs, and that callback then invokes it.
  if (!ShowInternal(AdType::Rewarded, state.current)) {
    state.failureList += std::move(fail);
    NextFrameCall::Add(Function(&AdsManager::CallbackRewardClosed));
    return false;
  }
  // Adding the callbacks after the call also serves disabled rewarded ads: ShowInternal has only
  // queued their completion for the next frame, so the lists are filled by then.
  state.successList += std::move(successful);
  state.failureList += std::move(fail);
  return true;
}

bool AdsManager::IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }

void AdsManager::ResetLastInterstitialTime() { Sdk().restart_interstitial_interval(); }

// True means the caller has nothing left to settle, not that an ad opened: it is also returned
// when another full-screen ad is up and when rewarded ads are disabled. False makes the callers
// queue a closed callback.
bool AdsManager::ShowInternal(AdType type, Manager* manager) {
  if (type != AdType::Interstitial && type != AdType::Rewarded) return false;
  if (AdsInterop::isFullscreenAdVisible()) {
    Error("Show " + Name(type) + " failed: Fullscreen Ad already visible");
    // Returning false here would queue a closed callback, which would clear the visible mark of
    // the ad still on screen.
    return true;
  }
  // Disabled rewarded ads grant the reward without an ad, even when there is no manager. Completed
  // must be queued before closed, because closed treats any callbacks still waiting as failed.
  if (type == AdType::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
    NextFrameCall::Add(Function(&AdsManager::CallbackRewardCompleted));
    NextFrameCall::Add(Function(&AdsManager::CallbackRewardClosed));
    return true;
  }
  if (!manager) {
    Error("Show " + Name(type) + " failed: Ads Manager bridge not created");
    return false;
  }
  if (!manager->is_ready(type)) {
    Log("Show " + Name(type) + " failed. Ad not ready.");
    return false;
  }
  // The marks are set before show(), so a callback that arrives during show() clears them and
  // nothing sets them again afterwards.
  StateOf().onScreen = type;
  AdsInterop::isFullscreenAdVisible(true);
  (type == AdType::Interstitial ? StateOf().OnInterstitialShown : StateOf().OnRewardedShown).Invoke();
  Log("Call Show " + Name(type));
  manager->show(type);
  return true;
}

void AdsManager::AwakeManager() {
  AwakeStatic::Done<AdsManager>();
  KWODebugExtensions::SetEnabled(KWODebug::ADS, Sdk().settings().debug_mode);
  // Outside the editor current() stays null during the delay, and full-screen requests made then
  // end as refused, except disabled rewarded ones.
  if (engine::Engine::current().facts().platform() == engine::Platform::Editor) {
    CreateManager();
  } else {
    DelayedCallHandler::DelayedCallScaled(Function(&AdsManager::CreateManager), 5, /*undestroyable=*/true);
  }
}

void AdsManager::CreateManager() {
  State& state = StateOf();
  sdk::AdsSdk& ads = Sdk();
  if (KWOSettings::settings().interstitial_ad_startup_delay) ads.restart_interstitial_interval();
  ads.settings().allow_interstitial_when_rewarded_cheaper = true;
  sdk::AdsPreset& preset = ads.preset();
  // A size already in the state wins over the preset, and Standard is the last resort: None in
  // both gives Standard. The preset is set to None before the build, and the view is requested
  // below with the remembered size.
  if (state.bannerSize == sdk::BannerSize::None) state.bannerSize = preset.banner_size;
  preset.banner_size = sdk::BannerSize::None;
  if (state.bannerSize == sdk::BannerSize::None) state.bannerSize = sdk::BannerSize::Standard;
  const AdTypeFlags supported = FlagsOf(preset.default_formats);
  const AdTypeFlags enabled = AdsInterop::InitAndGetAd(supported);
  try {
    // If the build throws, current stays null and nothing below is subscribed, so later shows
    // report a missing bridge.
    state.current = &ads.build(EnabledTypes(enabled, preset.default_formats), 0, Extras());
  } catch (const sdk::AdsNotSupportedError& e) {
    Error(e.what());
    return;
  } catch (const std::exception& e) {
    KWODebugExtensions::Exception(KWODebug::ADS, "Initialization", e);
    return;
  }
  AdsInterop::OnEnabledAdsChanged() += Function(&AdsManager::CallEnabledAdsChanged);
  AdsInterop::OnMuteSoundsChanged() += Function(&AdsManager::CallMuteSoundsChanged);
  state.bannerView = &state.current->banner_view(state.bannerSize);
  state.bannerView->impression().add([](sdk::BannerView&, const sdk::ImpressionMeta& meta) { CallbackBannerImpression(meta); });
  state.bannerView->failed_to_load().add([](sdk::BannerView&, const sdk::AdError& error) { CallbackBannerFail(error); });
  // Must follow the assignment of state.current: SubscribeManager compares against it to decide
  // whether to record impressions.
  SubscribeManager(*state.current);
  state.current->rewarded().opening.add([](const sdk::ImpressionMeta& meta) { CallbackSaveImpression(AdType::Rewarded, meta); });
  state.current->rewarded().failed_to_show.add([](const sdk::AdError& error) { CallbackRewardFail(error); });
  state.current->rewarded().completed.add([] { CallbackRewardCompleted(); });
  state.current->rewarded().closed.add([] { CallbackRewardClosed(); });
  state.current->enable_return_to_app_ads(true);
  ADS::RevenueLevelAnalytics::Init();
  if (state.bannerLifecycle) state.bannerLifecycle->RestoreImpression();
  // The promo manager is built with index 1, hence the need for at least two manager ids. It
  // carries interstitials only.
  if (ADS::HasFlags(supported, AdTypeFlags::Interstitial) && preset.manager_ids.size() >= 2) {
    state.promo = &ads.build({AdType::Interstitial}, 1, {});
    SubscribeManager(*state.promo);
  }
}

// The interstitial callbacks every manager shares; the main one's opening
// also records the network.
void AdsManager::SubscribeManager(Manager& manager) {
  if (&manager == StateOf().current) {
    manager.interstitial().opening.add([](const sdk::ImpressionMeta& meta) { CallbackSaveImpression(AdType::Interstitial, meta); });
  }
  manager.interstitial().failed_to_show.add([](const sdk::AdError& error) { CallbackInterstitialFail(error); });
  manager.interstitial().closed.add([] { CallbackInterstitialClosed(); });
}

// OnInterstitialClosed handlers run while the ad still counts as visible. The joined rewarded
// requests fail last, after the marks are cleared, so their callbacks can ask for another ad at
// once.
void AdsManager::CallbackInterstitialClosed() {
  Log("Callback Interstitial Ad Closed");
  StateOf().OnInterstitialClosed.Invoke();
  FullscreenGone();
  StateOf().interstitialJoiners.InvokeAndClear();
}

void AdsManager::CallbackInterstitialFail(const sdk::AdError& error) {
  Warning("Interstitial Ad Failed to Show: " + error.message);
  FullscreenGone();
  StateOf().OnInterstitialClosed.Invoke();
  StateOf().interstitialJoiners.InvokeAndClear();
}

// Emptying the failure list here is what tells the closed callback that follows that the reward
// was earned: it finds no one left to fail.
void AdsManager::CallbackRewardCompleted() {
  State& state = StateOf();
  Log("Callback Rewarded Ad Completed");
  state.successList.InvokeAndClear();
  state.failureList.Clear();
  state.OnRewardedComplete.Invoke();
}

// The marks are cleared first, so a failure callback may request another ad. Unlike a normal
// close, this does not restart the interstitial interval.
void AdsManager::CallbackRewardFail(const sdk::AdError& error) {
  State& state = StateOf();
  Warning("Rewarded Ad Failed to Show: " + error.message);
  FullscreenGone();
  state.failureList.InvokeAndClear();
  state.successList.Clear();
  state.OnRewardedClosed.Invoke();
}

// Closing without a prior completion counts as failure: the failure callbacks still listed run
// now. Success callbacks are dropped so that a later ad cannot reward an old request.
void AdsManager::CallbackRewardClosed() {
  State& state = StateOf();
  Log("Callback Rewarded Ad Closed");
  Sdk().restart_interstitial_interval();
  state.failureList.InvokeAndClear();
  state.successList.Clear();
  state.OnRewardedClosed.Invoke();
  FullscreenGone();
}

void AdsManager::CallbackSaveImpression(AdType type, const sdk::ImpressionMeta& meta) {
  std::string network = meta.network_name;
  // Network "A" with creative "7" is stored as "A(7)"; without a creative id the name stands
  // alone.
  if (!meta.creative_id.empty()) network += "(" + meta.creative_id + ")";
  engine::Engine::current().prefs().set_string("LastActiveNetwork" + Name(type), network);
  NextFrameCall::SavePrefs();
  ADS::RevenueLevelAnalytics::Collect(meta);
}

void AdsManager::CallbackBannerImpression(const sdk::ImpressionMeta& meta) {
  Log("Callback Banner Ad Shown");
  CallbackSaveImpression(AdType::Banner, meta);
}

void AdsManager::CallbackBannerFail(const sdk::AdError& error) {
  Log("Callback Banner Ad Failed to Show with error: " + error.name);
}

// Listeners receive the overall AllowAdditionalAd answer, not the flags, and are told even when
// there is no manager to update.
void AdsManager::CallEnabledAdsChanged(AdTypeFlags flags) {
  Log("Call Enabled Ads Changed to " + FlagsText(flags));
  if (Manager* manager = current()) {
    manager->set_enabled(AdType::Banner, ADS::HasFlags(flags, AdTypeFlags::Small));
    manager->set_enabled(AdType::Interstitial, ADS::HasFlags(flags, AdTypeFlags::Interstitial));
    manager->set_enabled(AdType::Rewarded, ADS::HasFlags(flags, AdTypeFlags::Rewarded));
  }
  StateOf().OnAdsEnabled.Invoke(AdsInterop::AllowAdditionalAd());
}

void AdsManager::CallMuteSoundsChanged(bool mute) {
  Log(std::string("Call Mute Sounds Changed to ") + (mute ? "True" : "False"));
  Sdk().settings().muted_ad_sounds = mute;
}

}  // namespace KWO
