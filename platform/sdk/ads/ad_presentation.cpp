/*
 * Computes the square that a pointer release must hit to close a full-screen ad.
 */
#include "sdk/ads/ad_presentation.hpp"

#include <algorithm>

namespace engine::sdk::ads {

Rect close_button_rect(Vector2 screen_size) {
  // A 1080 x 1920 screen gives a side of 129.6 and a margin of 43.2; when the shorter edge is
  // below 400 pixels the floor of 48 applies.
  const float side = std::max(48.0f, std::min(screen_size.x, screen_size.y) * 0.12f);
  const float margin = side / 3.0f;
  return {screen_size.x - margin - side, screen_size.y - margin - side, side, side};
}

}  // namespace engine::sdk::ads
