#include "placeholder_art/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace placeholder_art {

Canvas::Canvas(int width, int height) : image_(engine::CpuImage::filled(width, height)) {}

void Canvas::blend(int x, int y, engine::Color color, float coverage) {
  const int row = image_.height - 1 - y;
  if (!image_.contains(x, row)) return;
  const float alpha = std::clamp(coverage, 0.0f, 1.0f) * color.a;
  if (alpha <= 0.0f) return;
  const engine::Color under = image_.pixel(x, row).to_color();
  const float kept = under.a * (1.0f - alpha);
  const float out_alpha = alpha + kept;
  const auto mix = [&](float over, float below) { return (over * alpha + below * kept) / out_alpha; };
  image_.set_pixel(x, row, engine::Color32::from_color({mix(color.r, under.r), mix(color.g, under.g),
                                                        mix(color.b, under.b), out_alpha}));
}

void Canvas::fill_by_distance(float left, float top, float right, float bottom, engine::Color color,
                              const std::function<float(float, float)>& distance) {
  const int x0 = std::max(0, static_cast<int>(std::floor(left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int x1 = std::min(image_.width, static_cast<int>(std::ceil(right)));
  const int y1 = std::min(image_.height, static_cast<int>(std::ceil(bottom)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      blend(x, y, color, 0.5f - distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    }
  }
}

void Canvas::fill(const RoundedRect& rect, engine::Color color) {
  const float half_width = rect.width / 2.0f;
  const float half_height = rect.height / 2.0f;
  const float radius = std::min({rect.radius, half_width, half_height});
  const float centre_x = rect.x + half_width;
  const float centre_y = rect.y + half_height;
  fill_by_distance(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, color, [&](float x, float y) {
    const float qx = std::abs(x - centre_x) - (half_width - radius);
    const float qy = std::abs(y - centre_y) - (half_height - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  });
}

void Canvas::fill(const Circle& circle, engine::Color color) {
  fill_by_distance(circle.x - circle.radius, circle.y - circle.radius, circle.x + circle.radius,
                   circle.y + circle.radius, color,
                   [&](float x, float y) { return std::hypot(x - circle.x, y - circle.y) - circle.radius; });
}

}  // namespace placeholder_art
