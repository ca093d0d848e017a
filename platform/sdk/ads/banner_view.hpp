#pragma once

#include "engine/core/event.hpp"
#include "engine/math/rect.hpp"
#include "sdk/ads/ad_types.hpp"

namespace engine::sdk::ads {

class AdManager;

// A manager's banner. It is visible while its format is enabled, an ad is
// loaded and show() was called; impressions come at its first display after
// each load and then every refresh interval while visible.
class BannerView {
 public:
  BannerView(AdManager& manager, BannerSize size) : manager_(manager), size_(size) {}
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void set_position(AdPosition position) { position_ = position; }
  AdPosition position() const { return position_; }
  void show() { shown_ = true; }
  void hide() { shown_ = false; }
  bool shown() const { return shown_; }
  bool visible() const;
  BannerSize size() const { return size_; }

  // Size in dp x dpi / 160 at its position on the screen (Undefined counts
  // as bottom centre); zero size for BannerSize::None.
  Rect rect_pixels() const;

  Event<BannerView&>& loaded() { return loaded_; }
  Event<BannerView&, const AdError&>& failed_to_load() { return failed_to_load_; }
  Event<BannerView&, const ImpressionMeta&>& impression() { return impression_; }

 private:
  AdManager& manager_;
  BannerSize size_;
  AdPosition position_ = AdPosition::BottomCenter;
  bool shown_ = false;
  Event<BannerView&> loaded_;
  Event<BannerView&, const AdError&> failed_to_load_;
  Event<BannerView&, const ImpressionMeta&> impression_;
};

}  // namespace engine::sdk::ads
