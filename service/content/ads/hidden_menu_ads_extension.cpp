/*
 * Builds a page for trying out ads and keeps its texts in step with ad events. OnCreateMenu stores
 * a page in the engine's State, lays its rows out downwards through a running height, and then
 * subscribes handlers that pass AdsManager and SDK events to the matching AdFormat, which writes
 * the texts. Buttons act through AdsManager, apart from the SDK row. OnClosedMenu must end the
 * page: it restores the interstitial interval and removes the subscriptions before the page is
 * destroyed.
 */
#include "service/content/ads/hidden_menu_ads_extension.hpp"

#include <cstdint>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "sdk/ads/ad_position_column.hpp"
#include "sdk/ads/ads_sdk.hpp"
#include "service/content/ads/ads_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/timing/delayed_call_handler.hpp"
#include "service/core/utils/to_text.hpp"

namespace KWO::ADS {

namespace ui = engine::ui;
namespace sdk = engine::sdk::ads;
using AdType = HiddenMenuAdsExtension::AdType;

namespace {

sdk::AdsSdk& Sdk() { return engine::Engine::current().module_state<sdk::AdsSdk>(); }

// The component's object must have a RectTransform, as the result is dereferenced unchecked.
ui::RectTransform& RectOf(const engine::Component& component) { return *ui::rect_of(component.object().transform()); }

std::string TypeName(AdType type) { return engine::enum_name(type); }

ui::RectTransform& NewRect(std::string name) {
  engine::SceneObject& object = engine::Engine::current().create_object_with_transform<ui::RectTransform>(std::move(name));
  return *ui::rect_of(object.transform());
}

// The delegate type an event takes.
template <class Event>
struct DelegateOf;
// SafeEvent is parameterised by a whole function signature and engine::Event by a bare argument
// list. Both map to the same delegate form, which lets Listen serve either kind.
template <class... Args>
struct DelegateOf<SafeEvent<void(Args...)>> {
  using type = engine::Delegate<void(Args...)>;
};
template <class... Args>
struct DelegateOf<engine::Event<Args...>> {
  using type = engine::Delegate<void(Args...)>;
};

// The column indexes the tables directly and must be 0 (left), 1 (centre) or 2 (right). InRow(2,
// true) gives BottomRight.
AdPosition InRow(int column, bool bottom) {
  static constexpr AdPosition kTop[] = {AdPosition::TopLeft, AdPosition::TopCenter, AdPosition::TopRight};
  static constexpr AdPosition kBottom[] = {AdPosition::BottomLeft, AdPosition::BottomCenter, AdPosition::BottomRight};
  return bottom ? kBottom[column] : kTop[column];
}

}  // namespace

// --- AdFormat ---------------------------------------------------------------

void HiddenMenuAdsExtension::AdFormat::UpdateLastNetwork(const std::string& network) {
  // The text fields are empty references until CreateFormatScope has built this format's row, so
  // the writers here check before use.
  if (!lastAdNetwork) return;
  lastAdNetwork->set_text(network.empty() ? "Last " + TypeName(type) + " information not found"
                                          : "Last " + TypeName(type) + ": " + network);
}

void HiddenMenuAdsExtension::AdFormat::OnLoaded() {
  if (adReadyInfo) adReadyInfo->set_text("Ready");
}

void HiddenMenuAdsExtension::AdFormat::OnLoadFailed(const sdk::AdError& error) {
  if (adReadyInfo) adReadyInfo->set_text("Failed: " + error.message);
}

void HiddenMenuAdsExtension::AdFormat::OnShown() {
  // Forgets the completion of the previous ad; otherwise a rewarded ad closed early would still
  // read "Reward received".
  completeCalled = false;
  SetStatus("Visible");
}

// The creative id follows the network name in brackets: network "net" with creative "42" reads
// "net(42)", and an empty id leaves just "net".
void HiddenMenuAdsExtension::AdFormat::OnShown(const sdk::ImpressionMeta& impression) {
  OnShown();
  const std::string creative = impression.creative_id.empty() ? "" : "(" + impression.creative_id + ")";
  UpdateLastNetwork(impression.network_name + creative);
}

void HiddenMenuAdsExtension::AdFormat::OnShowFailed(const sdk::AdError& error) {
  SetStatus("Show failed: " + error.message);
}

void HiddenMenuAdsExtension::AdFormat::OnClick() { SetStatus("Clicked"); }

void HiddenMenuAdsExtension::AdFormat::OnCompleted() {
  completeCalled = true;
  SetStatus("Completed");
}

// For a rewarded ad the result depends on whether OnCompleted ran since the last OnShown. Shown,
// completed, closed ends as "Reward received"; shown, closed ends as "Reward failed". The other
// formats have no reward to wait for and read "Completed".
void HiddenMenuAdsExtension::AdFormat::OnClosed() {
  if (type != AdType::Rewarded) SetStatus("Completed");
  else SetStatus(completeCalled ? "Reward received" : "Reward failed");
}

void HiddenMenuAdsExtension::AdFormat::SetStatus(const std::string& text) {
  if (adStatus) adStatus->set_text(text);
}

// --- Contributions ------------------------------------------------------------

HiddenMenuAdsExtension::State& HiddenMenuAdsExtension::state() {
  return engine::Engine::current().module_state<State>();
}

void HiddenMenuAdsExtension::AddAdsInfo(std::string& text) {
  const sdk::AdsSettings& settings = Sdk().settings();
  text += settings.sdk_name + ": <b>" + settings.sdk_version + "</b>|Audience:<b>" +
          Utils::ToText(settings.tagged_audience) + "</b>|Inter delay:<b>" +
          Utils::ToText(settings.interstitial_interval) + "</b>|Banner refresh:<b>" +
          Utils::ToText(settings.banner_refresh_interval) + "</b>|Consent:<b>" + Utils::ToText(settings.consent) +
          "</b>\n";
}

// One switch drives both the ADS log category and the SDK's debug mode, but its starting state is
// read from the SDK setting alone.
void HiddenMenuAdsExtension::AddDebugModeToggle(ui::RectTransform& parent) {
  AddToggle(parent, "Debug Ads", Sdk().settings().debug_mode, [](ChangeToggle&, bool on) {
    KWODebugExtensions::SetEnabled(KWODebug::ADS, on);
    Sdk().settings().debug_mode = on;
  });
}

// Pair this with OnClosedMenu, which restores what the page changes while open. The returned value
// is the content height with the page's rows added.
float HiddenMenuAdsExtension::OnCreateMenu(ui::RectTransform& parent, float contentHeight) {
  State& current = state();
  current.instance = std::make_unique<HiddenMenuAdsExtension>();
  return current.instance->OnCreateMenuInstance(parent, contentHeight);
}

void HiddenMenuAdsExtension::OnClosedMenu() {
  State& current = state();
  if (!current.instance) return;
  // Must run before the reset: the destructor only marks the life token dead and does not restore
  // the interval or undo the subscriptions.
  current.instance->OnClosedInstance();
  current.instance.reset();
}

AdPosition HiddenMenuAdsExtension::SameColumn(AdPosition position, bool bottom) {
  return InRow(sdk::column_of(position), bottom);
}

// --- The page -----------------------------------------------------------------

HiddenMenuAdsExtension::HiddenMenuAdsExtension()
    : CanvasConstructor("Ads Manager", NewRect("ads")) {
  // Format() indexes this array by the type's numeric value, so slot i has to carry type i.
  for (int i = 0; i < sdk::kAdTypeCount; ++i) adFormats[static_cast<std::size_t>(i)].type = static_cast<AdType>(i);
}

// Handlers are bound to this shared token, which can outlive the page and tells them that it is
// gone.
HiddenMenuAdsExtension::~HiddenMenuAdsExtension() { life_->alive = false; }

// adManager and contentRect are set first because the steps below read them. The rows add 533 in
// total: 32 for the title, 117 each for interstitial and rewarded (75 + 42), 192 for the banner
// (75 + 75 + 42) and 75 for the SDK row, so a contentHeight of 100 returns 633.
float HiddenMenuAdsExtension::OnCreateMenuInstance(ui::RectTransform& parent, float contentHeight) {
  adManager = Sdk().manager();
  contentRect = parent.ref_as<ui::RectTransform>();
  RefreshParentViewForBannerPosition(IsBottomRow(AdsManager::GetAdPos()));
  float height = contentHeight;
  AddText("- - - ADS - - -", parent, kTitleHeight, height);
  height += kTitleHeight;
  for (const AdType type : {AdType::Interstitial, AdType::Rewarded, AdType::Banner}) {
    CreateFormatScope(type, parent, height);
  }
  CreateSdkRow(parent, height);
  // The old interval is saved before it is zeroed, for OnClosedInstance to put back.
  interstiitalInterval = Sdk().settings().interstitial_interval;
  Sdk().settings().interstitial_interval = 0;
  SubscribeStatus();
  return height;
}

// Adds one format's rows at the running height and advances it. The texts are stored in the
// AdFormat here, before SubscribeStatus connects the events that write to them.
void HiddenMenuAdsExtension::CreateFormatScope(AdType type, ui::RectTransform& parent, float& height) {
  ui::RectTransform& row = RectOf(AddHorizontal(parent, kRowHeight, height));
  switch (type) {
    case AdType::Banner:
      AddToggle(row, "Banner", AdsManager::GetBannerVisible(),
                [this](ChangeToggle&, bool on) { OnToggledBanner(on); });
      break;
    case AdType::Rewarded: AddButton(row, "Rewarded", [this] { OnShowRewarded(); }); break;
    case AdType::Interstitial: AddButton(row, "Interstitial", [this] { OnShowInterstitial(); }); break;
  }
  AdFormat& format = Format(type);
  format.adReadyInfo = CreateInfoFiled(kInfoHeight, row).ref_as<ui::Text>();
  format.adStatus = CreateInfoFiled(kInfoHeight, row).ref_as<ui::Text>();
  height += kRowHeight;

  // The banner alone gets a second row, with a toggle for its side and three buttons for its
  // column.
  if (type == AdType::Banner) {
    ui::RectTransform& sides = RectOf(AddHorizontal(parent, kRowHeight, height));
    bannerDownToggle = AddToggle(sides, "Ad Bot|Top", IsBottomRow(AdsManager::GetAdPos()),
                                 [this](ChangeToggle&, bool on) { ChangeBannerSide(on); })
                           .ref_as<ui::Toggle>();
    AddButton(sides, "Ad Left", [this] { MoveBanner(0); });
    AddButton(sides, "Ad Center", [this] { MoveBanner(1); });
    AddButton(sides, "Ad Right", [this] { MoveBanner(2); });
    height += kRowHeight;
  }

  format.lastAdNetwork = CreateSelectedInfoFiled(height, parent).ref_as<ui::InputField>();
  height += kInfoAdvance;
  // An ad may have loaded before the page opened, in which case no loaded event will follow for
  // it; its readiness is therefore asked for once here.
  if (adManager && adManager->is_ready(type)) format.OnLoaded();
  UpdateLastInfo(type);
}

void HiddenMenuAdsExtension::CreateSdkRow(ui::RectTransform& parent, float& height) {
  ui::RectTransform& row = RectOf(AddHorizontal(parent, kRowHeight, height));
  const int managers = static_cast<int>(Sdk().preset().manager_ids.size());
  for (int i = 0; i < managers; ++i) {
    // The index is captured by value, since the button is pressed long after the loop variable is
    // gone.
    AddButton(row, "Open Debugger " + std::to_string(i), [i] { Sdk().open_debugger(i); });
  }
  AddButton(row, "ValidateAd", [] { Sdk().validate_integration(); });
  height += kRowHeight;
}

template <class Event, class F>
void HiddenMenuAdsExtension::Listen(Event& event, F handler) {
  // A running number serves as the delegate's identity: 1 for the first entry, 2 for the second.
  // It is never dereferenced. The list only grows while the page is open, so no two numbers made
  // here coincide; removing single entries early would break that.
  const auto identity = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(unsubscribe_.size() + 1));
  auto delegate = DelegateOf<Event>::type::bind(life_, std::move(handler), identity);
  event += delegate;
  // The event is held by reference and must still exist when the page closes, while the delegate
  // is copied so that the same one is removed.
  unsubscribe_.push_back([&event, delegate] { event -= delegate; });
}

// The handlers hold references into adFormats, which stay valid because the page lives at a fixed
// address behind a unique_ptr. Shown and closed come from AdsManager; the SDK events add loading
// results, clicks, show failures and, for the banner, the network of each impression.
void HiddenMenuAdsExtension::SubscribeStatus() {
  AdFormat& banner = Format(AdType::Banner);
  AdFormat& interstitial = Format(AdType::Interstitial);
  AdFormat& rewarded = Format(AdType::Rewarded);
  Listen(AdsManager::OnBannerShown(), [&banner] { banner.OnShown(); });
  Listen(AdsManager::OnBannerHidden(), [&banner] { banner.OnClosed(); });
  Listen(AdsManager::OnInterstitialShown(), [&interstitial] { interstitial.OnShown(); });
  Listen(AdsManager::OnInterstitialClosed(), [&interstitial] { interstitial.OnClosed(); });
  Listen(AdsManager::OnRewardedShown(), [&rewarded] { rewarded.OnShown(); });
  Listen(AdsManager::OnRewardedClosed(), [&rewarded] { rewarded.OnClosed(); });
  Listen(AdsManager::OnRewardedComplete(), [&rewarded] { rewarded.OnCompleted(); });
  // The SDK's own events exist only once its manager does.
  if (!adManager) return;
  if (sdk::BannerView* view = adManager->banner()) {
    Listen(view->loaded(), [&banner](sdk::BannerView&) { banner.OnLoaded(); });
    Listen(view->failed_to_load(), [&banner](sdk::BannerView&, const sdk::AdError& e) { banner.OnLoadFailed(e); });
    Listen(view->impression(), [&banner](sdk::BannerView&, const sdk::ImpressionMeta& m) { banner.OnShown(m); });
  }
  SubscribeFullScreen(interstitial, adManager->interstitial());
  SubscribeFullScreen(rewarded, adManager->rewarded());
}

// Shown and closed are left out here, since SubscribeStatus already takes them from AdsManager for
// both full-screen formats.
void HiddenMenuAdsExtension::SubscribeFullScreen(AdFormat& format, sdk::FullScreenEvents& events) {
  Listen(events.failed_to_show, [&format](const sdk::AdError& e) { format.OnShowFailed(e); });
  Listen(events.clicked, [&format] { format.OnClick(); });
  Listen(events.loaded, [&format] { format.OnLoaded(); });
  Listen(events.failed_to_load, [&format](const sdk::AdError& e) { format.OnLoadFailed(e); });
}

void HiddenMenuAdsExtension::OnClosedInstance() {
  Sdk().settings().interstitial_interval = interstiitalInterval;
  // This also covers handlers from ShowPageAgainOn that have already removed themselves, so a
  // delegate may be unsubscribed a second time here.
  for (const auto& undo : unsubscribe_) undo();
  unsubscribe_.clear();
  AdsManager::ResetLastInterstitialTime();
  // The action captures nothing from the page, because OnClosedMenu destroys the page right after
  // this call.
  DelayedCallHandler::Invoke(this, Action([] { AdsManager::RefreshSmallBannerForCurrentScene(); }), 1, false, true);
}

// --- Controls -----------------------------------------------------------------

void HiddenMenuAdsExtension::OnShowInterstitial() {
  // Subscribes before the ad is requested, so a close raised during the request itself is still
  // noticed.
  ShowPageAgainOn(AdsManager::OnInterstitialClosed(), AdType::Interstitial);
  AdsManager::ShowInterstitial();
}

void HiddenMenuAdsExtension::OnShowRewarded() {
  ShowPageAgainOn(AdsManager::OnRewardedClosed(), AdType::Rewarded);
  AdsManager::ShowRewardedVideoAd();
}

// Hides the page until the full-screen test ad closes; the handler then
// unsubscribes itself. The handler is owned by its unsubscribe entry and
// knows itself only weakly, so no handler keeps itself alive.
void HiddenMenuAdsExtension::ShowPageAgainOn(SafeEvent<void()>& closed, AdType type) {
  SetPageVisible(false);
  // The action object is created empty and filled afterwards, because its lambda needs a weak
  // pointer to that very object. Its address doubles as the delegate's identity and stays unique
  // while the object lives.
  auto handler = std::make_shared<Action>();
  *handler = engine::Delegate<void()>::bind(
      life_,
      [this, &closed, self = std::weak_ptr<Action>(handler), type] {
        SetPageVisible(true);
        // The locked pointer keeps the action alive while it is being removed from the event that
        // is calling it.
        if (const auto pending = self.lock()) closed -= *pending;
        UpdateLastInfo(type);
      },
      handler.get());
  closed += *handler;
  // The entry stays in the list until the page closes, one for each test ad, even after the
  // handler has run.
  unsubscribe_.push_back([&closed, handler] { closed -= *handler; });
}

void HiddenMenuAdsExtension::OnToggledBanner(bool enabled) {
  // Nothing is requested when the banner already matches the toggle, which avoids setting a
  // needless override.
  if (enabled == AdsManager::GetBannerVisible()) return;
  if (enabled) AdsManager::ShowSmallBanner();
  else AdsManager::HideSmallBanner();
}

// Keeps the column and changes the row: from BottomRight, switching to the top gives TopRight. The
// page is then resized to leave room on the new side.
void HiddenMenuAdsExtension::ChangeBannerSide(bool toBotSide) {
  const AdPosition position = AdsManager::GetAdPos();
  if (toBotSide == IsBottomRow(position)) return;
  AdsManager::SetBannerPosition(SameColumn(position, toBotSide));
  RefreshParentViewForBannerPosition(toBotSide);
}

void HiddenMenuAdsExtension::MoveBanner(int column) {
  // The row comes from the side toggle rather than from the banner's current position; without a
  // toggle it is the top row.
  AdsManager::SetBannerPosition(InRow(column, bannerDownToggle && bannerDownToggle->is_on()));
}

// Shrinks the scroll content's parent so that the banner does not cover it. With the banner at the
// bottom the view spans 0.17 to 1 of its parent's height, otherwise 0 to 0.83. The content must
// have a parent, as that is dereferenced unchecked.
void HiddenMenuAdsExtension::RefreshParentViewForBannerPosition(bool onBot) {
  if (!contentRect) return;
  ui::RectTransform* view = ui::rect_of(*contentRect->object().transform().parent());
  if (!view) return;
  view->set_anchor_min({view->anchor_min().x, onBot ? kBottomBannerViewMin : 0});
  view->set_anchor_max({view->anchor_max().x, onBot ? 1 : kTopBannerViewMax});
}

void HiddenMenuAdsExtension::UpdateLastInfo(AdType type) {
  Format(type).UpdateLastNetwork(AdsManager::GetInfoLastActiveAd(type));
}

// The page's root: the menu window that holds the content (the object right
// under its canvas).
engine::SceneObject* HiddenMenuAdsExtension::PageRoot() const {
  if (!contentRect) return nullptr;
  // Climbs until the parent is the topmost object. For canvas / window / view / content it starts
  // at content, passes view and stops at window, so hiding the result leaves the canvas itself
  // active.
  engine::Transform* at = &contentRect->object().transform();
  while (at->parent() && at->parent()->parent()) at = at->parent();
  return &at->object();
}

void HiddenMenuAdsExtension::SetPageVisible(bool visible) const {
  if (engine::SceneObject* root = PageRoot()) root->set_active(visible);
}

ui::Text& HiddenMenuAdsExtension::CreateInfoFiled(float height, ui::RectTransform& parent) {
  ui::Text& text = AddText(parent, {0, 0.5F}, {1, 0.5F}, height);
  text.set_color({1, 1, 1, 1});
  return text;
}

// Here height is the distance from the parent's top edge, not the field's own height, which is
// fixed at kInfoHeight. With the pivot and anchors at the top, a height of 200 covers 200 to 232
// across the parent's full width; the caller then advances by 42, leaving a gap of 10.
ui::InputField& HiddenMenuAdsExtension::CreateSelectedInfoFiled(float height, ui::RectTransform& parent) {
  ui::InputField& field = AddInputField(parent);
  field.navigation = "None";
  ui::RectTransform& rect = RectOf(field);
  rect.set_pivot({0.5F, 1});
  rect.set_anchor_min({0, 1});
  rect.set_anchor_max({1, 1});
  rect.set_anchored_position({0, -height});
  rect.set_size_delta({0, kInfoHeight});
  field.object().get_component<ui::Image>()->set_color({190.0F / 255, 200.0F / 255, 200.0F / 255, 1});
  return field;
}

}  // namespace KWO::ADS
