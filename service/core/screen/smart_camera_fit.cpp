/*
 * Adjusts a camera's orthographic size once so that a layout made for one screen shape suits
 * another. awake calls Fit, which picks a row by the screen's ratio and passes its type to
 * SizeForAspect. The new size is scaled from the current one, so a second run could scale it
 * again; the component destroys itself after the first.
 */
#include "service/core/screen/smart_camera_fit.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/text/number_text.hpp"

namespace KWO {

namespace {

bool NearlyEqual(double a, double b) {
  return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b));
}

double TruncatedToHundredths(double value) {
  return std::trunc(value * 100) / 100;
}

double RoundedToHundredths(double value) {
  return engine::text::round_half_even(value * 100) / 100;
}

}  // namespace

// Fraction 0 leaves the size as it is, and 2 gives size x defaultAspect / aspect. With size 5,
// layout 16:9, aspect 4:3 and fraction 1, the divisor is the mean 1.556 and the result about 5.71.
float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
  return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
}

void SmartAspectRatio::awake() {
  if (engine::Camera* camera = object().get_component<engine::Camera>()) Fit(*camera);
  object().engine().destroy(*this);
}

const SmartAspectRatio::Aspect* SmartAspectRatio::MatchingAspect(double ratio, double layout) const {
  if (NearlyEqual(ratio, layout)) return nullptr;
  // Rounding the screen but truncating the row lets near misses match: 1334 x 750 is 1.78 and
  // reaches 16:9, cut to 1.77. The first hit wins, so a narrower row placed earlier would hide the
  // wider ones.
  const double rounded = RoundedToHundredths(ratio);
  const auto found = std::ranges::find_if(aspects, [rounded](const Aspect& row) {
    if (row.y == 0) return false;
    const double threshold = TruncatedToHundredths(static_cast<double>(row.x) / row.y);
    return rounded > threshold || NearlyEqual(rounded, threshold);
  });
  return found == aspects.end() ? nullptr : &*found;
}

void SmartAspectRatio::Fit(engine::Camera& camera) const {
  const auto& screen = object().engine().facts().screen();
  const int long_side = std::max(screen.width(), screen.height());
  const int short_side = std::min(screen.width(), screen.height());
  // A zero side would break the divisions below, so the camera keeps its size.
  if (short_side <= 0 || defaultAspectX <= 0 || defaultAspectY <= 0) return;
  const bool landscape = screen.width() > screen.height();
  const double layout = landscape ? static_cast<double>(defaultAspectX) / defaultAspectY
                                  : static_cast<double>(defaultAspectY) / defaultAspectX;
  const Aspect* row = MatchingAspect(static_cast<double>(long_side) / short_side, layout);
  if (!row || row->type == 0) return;
  camera.orthographic_size =
      SizeForAspect(camera.orthographic_size, camera.aspect(), row->type, static_cast<float>(layout));
}

}  // namespace KWO
