#pragma once

#include "engine/core/component.hpp"
#include "engine/math/vector2.hpp"
#include "service/core/ads/ad_position.hpp"

namespace KWO::ADS::Core {

// Tells a scene the small banner's size in pixels and its anchor on the
// screen (fractions of width and height) whenever the banner shows, hides
// or the enabled ads change; a hidden banner reads (0, 0) at (0.5, 0).
class BannerListener : public engine::Component {
 public:
  virtual void BannerUpdated(engine::Vector2 /*size*/, engine::Vector2 /*anchor*/) {}
  void on_enable() override;
  void on_disable() override;

  void UpdateBannerPanel();
  static engine::Vector2 GetAnchor(AdPosition position);

 private:
  void OnAdsEnabled(bool) { UpdateBannerPanel(); }
};

}  // namespace KWO::ADS::Core
