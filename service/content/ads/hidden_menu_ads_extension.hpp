#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/life_token.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "sdk/ads/ad_manager.hpp"
#include "sdk/ads/ad_types.hpp"
#include "service/core/ads/ad_position.hpp"
#include "service/core/events/safe_event.hpp"
#include "service/core/ui/canvas_constructor.hpp"

namespace engine {
class Engine;
}

namespace KWO::ADS {

// The hidden menu's ads page: an information line, the "Debug Ads" switch
// and a page that shows each format on demand, switches and moves the
// banner, shows whether each format is loaded and which network served it
// last, and opens the SDK's debugger and integration check. While the page
// is open the interstitial interval is zero.
class HiddenMenuAdsExtension : public CanvasConstructor {
 public:
  using AdType = engine::sdk::ads::AdType;

  static constexpr float kRowHeight = 75;
  static constexpr float kTitleHeight = 32;
  static constexpr float kInfoHeight = 32;
  static constexpr float kInfoAdvance = 42;
  static constexpr float kBottomBannerViewMin = 0.17F;
  static constexpr float kTopBannerViewMax = 0.83F;

  // The status texts of one ad format.
  struct AdFormat {
    AdType type = AdType::Banner;
    bool completeCalled = false;
    engine::Ref<engine::ui::Text> adStatus;
    engine::Ref<engine::ui::InputField> lastAdNetwork;
    engine::Ref<engine::ui::Text> adReadyInfo;

    void UpdateLastNetwork(const std::string& network);
    void OnLoaded();
    void OnLoadFailed(const engine::sdk::ads::AdError& error);
    void OnShown();
    void OnShown(const engine::sdk::ads::ImpressionMeta& impression);
    void OnShowFailed(const engine::sdk::ads::AdError& error);
    void OnClick();
    void OnCompleted();
    void OnClosed();

   private:
    void SetStatus(const std::string& text);
  };

  // The open page of one engine.
  struct State {
    explicit State(engine::Engine&) {}
    std::unique_ptr<HiddenMenuAdsExtension> instance;
  };
  static State& state();

  // The hidden menu's contributions.
  static void AddAdsInfo(std::string& text);
  static void AddDebugModeToggle(engine::ui::RectTransform& parent);
  static float OnCreateMenu(engine::ui::RectTransform& parent, float contentHeight);
  static void OnClosedMenu();

  // The banner position of the other row in the same column: left, centre
  // or right by the position's column (the middle row and Undefined by theirs,
  // Undefined as centre).
  static AdPosition SameColumn(AdPosition position, bool bottom);
  static bool IsBottomRow(AdPosition position) { return static_cast<int>(position) > 2; }

  HiddenMenuAdsExtension();
  ~HiddenMenuAdsExtension() override;

  float OnCreateMenuInstance(engine::ui::RectTransform& parent, float contentHeight);
  void OnClosedInstance();

  void OnShowInterstitial();
  void OnShowRewarded();
  void OnToggledBanner(bool enabled);
  void ChangeBannerSide(bool toBotSide);
  void MoveBanner(int column);
  void RefreshParentViewForBannerPosition(bool onBot);
  void UpdateLastInfo(AdType type);

  AdFormat& Format(AdType type) { return adFormats[static_cast<std::size_t>(type)]; }

  engine::Ref<engine::ui::RectTransform> contentRect;
  engine::sdk::ads::AdManager* adManager = nullptr;
  engine::Ref<engine::ui::Toggle> bannerDownToggle;
  std::array<AdFormat, engine::sdk::ads::kAdTypeCount> adFormats;
  double interstiitalInterval = 0;

 private:
  void CreateFormatScope(AdType type, engine::ui::RectTransform& parent, float& height);
  void CreateSdkRow(engine::ui::RectTransform& parent, float& height);
  // Subscribes a handler bound to the page's life; OnClosedInstance undoes it.
  template <class Event, class F>
  void Listen(Event& event, F handler);
  void SubscribeStatus();
  void SubscribeFullScreen(AdFormat& format, engine::sdk::ads::FullScreenEvents& events);
  void ShowPageAgainOn(SafeEvent<void()>& closed, AdType type);
  engine::SceneObject* PageRoot() const;
  void SetPageVisible(bool visible) const;
  static engine::ui::Text& CreateInfoFiled(float height, engine::ui::RectTransform& parent);
  static engine::ui::InputField& CreateSelectedInfoFiled(float height, engine::ui::RectTransform& parent);

  // Every status subscription made while the page is open, undone on close.
  std::vector<std::function<void()>> unsubscribe_;
  engine::LifeTokenPtr life_ = std::make_shared<engine::LifeToken>();
};

}  // namespace KWO::ADS
