/*
 * Finds the height part by trying 1, 2, 3 and so on until the ratio times that number is whole to
 * two decimal places.
 */
#include "game/shell/camera/aspect_ratio.hpp"

#include <cmath>
#include <string>

#include "engine/log/log.hpp"
#include "engine/text/number_text.hpp"
#include "service/core/utils/to_text.hpp"

namespace KWO {

engine::Vector2 AspectRatio::GetAspectRatio(int x, int y, bool debug) {
  const float ratio = static_cast<float>(x) / static_cast<float>(y);
  // A 0 x 0 screen has no ratio to find; without this the search never ends.
  if (!std::isfinite(ratio)) return {ratio, 1};
  float width_part = 0;
  int n = 0;
  for (n = 1;; ++n) {
    const double scaled = static_cast<float>(ratio * static_cast<float>(n));
    const double two_places = engine::text::round_half_even(scaled, 2);
    // For 1920 x 1080, n = 8 gives 14.22 against 14, while n = 9 gives 16 on both sides, so the
    // result is 16:9.
    if (two_places == engine::text::round_half_even(scaled)) {
      width_part = static_cast<float>(two_places);
      break;
    }
  }
  if (debug) {
    engine::log_info("Aspect ratio is " + Utils::ToText(width_part) + ":" + std::to_string(n) +
                     " (Resolution: " + std::to_string(x) + "x" + std::to_string(y) + ")");
  }
  return {width_part, static_cast<float>(n)};
}

engine::Vector2 AspectRatio::GetAspectRatio(engine::Vector2 xy, bool debug) {
  // The casts drop fractions, so 1080.9 counts as 1080.
  return GetAspectRatio(static_cast<int>(xy.x), static_cast<int>(xy.y), debug);
}

}  // namespace KWO
