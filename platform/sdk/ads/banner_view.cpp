/*
 * Decides whether a manager's banner shows and where it lies in screen pixels. The position is
 * split into a column and a row, each from 0 to 2, which share out the free space on their axis.
 */
#include "sdk/ads/banner_view.hpp"

#include "engine/app/application_facts.hpp"
#include "engine/core/engine.hpp"
#include "sdk/ads/ad_manager.hpp"
#include "sdk/ads/ad_position_column.hpp"
#include "sdk/ads/ads_sdk.hpp"

namespace engine::sdk::ads {
namespace {

Vector2 size_dp(BannerSize size) { return size == BannerSize::Standard ? Vector2{320, 50} : Vector2{0, 0}; }

// 0 bottom, 1 middle, 2 top.
int row_of(AdPosition position) {
  const int value = static_cast<int>(position);
  // Relies on the numeric values of AdPosition.
  if (value <= 2) return 2;
  if (value >= 6 && value <= 8) return 1;
  return 0;
}

}  // namespace

bool BannerView::visible() const {
  return shown_ && manager_.is_enabled(AdType::Banner) && manager_.is_ready(AdType::Banner);
}

Rect BannerView::rect_pixels() const {
  const Screen& screen = manager_.sdk().engine().facts().screen();
  // At 320 dpi the scale is 2, so Standard becomes 640 x 100 pixels.
  const Vector2 size = size_dp(size_) * (screen.dpi() / 160.0f);
  // Slots 0, 1 and 2 give none, half or all of the free space: 320 pixels on a 1080-pixel axis
  // start at 0, 380 or 760.
  const auto free_space = [](float total, float used, int slot) { return (total - used) * 0.5f * slot; };
  return {free_space(static_cast<float>(screen.width()), size.x, column_of(position_)),
          free_space(static_cast<float>(screen.height()), size.y, row_of(position_)), size.x, size.y};
}

}  // namespace engine::sdk::ads
