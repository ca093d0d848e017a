#pragma once

#include <optional>
#include <string>

#include "engine/math/rect.hpp"
#include "sdk/ads/ad_types.hpp"

namespace engine::sdk::ads {

// A full-screen ad on screen: its label, network, the seconds left on its
// countdown (to the close button, or to the reward) and whether the close
// button shows.
struct FullScreenPanel {
  AdType type = AdType::Interstitial;
  std::string label;
  std::string network;
  double countdown = 0;
  bool close_button = false;
};

// What the SDK puts on screen, kept as state: headless runs and tests read
// it; the stand-in overlay draws it. While a full-screen panel shows it takes
// all pointer input; a click on its close button (once shown) closes the ad.
struct AdPresentation {
  std::optional<FullScreenPanel> panel;
  std::optional<Rect> banner_strip;  // screen pixels, origin bottom left
  std::optional<int> debugger_manager;

  bool captures_pointer() const { return panel.has_value(); }
};

// The close button of a full-screen panel on a screen of this size (pixels,
// origin bottom left): a square in the top right corner.
Rect close_button_rect(Vector2 screen_size);

}  // namespace engine::sdk::ads
