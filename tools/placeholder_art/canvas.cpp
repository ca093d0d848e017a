/*
 * Paints shapes with soft or hard edges into an image and remembers which pixels a hole ink
 * cleared. Each fill supplies a signed distance to its outline, negative inside; fill_by_distance
 * turns it into coverage for the pixels in the shape's box, and paint either blends the ink or
 * cuts alpha away. Shapes act on what is already there, so the order of fills matters.
 */
#include "placeholder_art/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace placeholder_art {

Canvas::Canvas(int width, int height)
    : image_(engine::CpuImage::filled(width, height)),
      cleared_by_hole_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false) {}

void Canvas::paint(int x, int y, const Ink& ink, float coverage) {
  // Canvas y runs against the image's row order: with height 4, y 0 is row 3.
  const int row = image_.height - 1 - y;
  if (!image_.contains(x, row)) return;
  const float share = ink.hard ? (coverage >= 0.5f ? 1.0f : 0.0f) : std::clamp(coverage, 0.0f, 1.0f);
  if (!ink.cut) {
    blend(x, row, ink.color, share);
    return;
  }
  engine::Color32 pixel = image_.pixel(x, row);
  // Cutting lowers alpha and leaves the colour alone: alpha 200 with share 0.25 becomes 150.
  pixel.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(pixel.a) * (1.0f - share)));
  image_.set_pixel(x, row, pixel);
  // A partly cut edge pixel is not marked, and a mark stays even when later ink covers the pixel.
  if (ink.hole && share >= 1.0f) cleared_by_hole_[static_cast<std::size_t>(row * image_.width + x)] = true;
}

engine::CpuImage Canvas::holes_picture(engine::Color color) const {
  engine::CpuImage picture = engine::CpuImage::filled(image_.width, image_.height);
  const engine::Color32 ink = engine::Color32::from_color({color.r, color.g, color.b, 1.0f});
  for (int row = 0; row < image_.height; ++row) {
    for (int x = 0; x < image_.width; ++x) {
      // The alpha test leaves out pixels painted again after the hole was cut.
      if (cleared_by_hole_[static_cast<std::size_t>(row * image_.width + x)] && image_.pixel(x, row).a == 0) {
        picture.set_pixel(x, row, ink);
      }
    }
  }
  return picture;
}

void Canvas::blend(int x, int row, engine::Color color, float coverage) {
  const float alpha = coverage * color.a;
  if (alpha <= 0.0f) return;
  const engine::Color under = image_.pixel(x, row).to_color();
  // Alpha 0.5 over 0.5 keeps 0.25, so the result has alpha 0.75 and takes two thirds of its colour
  // from the ink. The early return above keeps out_alpha above zero for the division.
  const float kept = under.a * (1.0f - alpha);
  const float out_alpha = alpha + kept;
  const auto mix = [&](float over, float below) { return (over * alpha + below * kept) / out_alpha; };
  image_.set_pixel(x, row, engine::Color32::from_color({mix(color.r, under.r), mix(color.g, under.g),
                                                        mix(color.b, under.b), out_alpha}));
}

void Canvas::fill_by_distance(float left, float top, float right, float bottom, const Ink& ink,
                              const std::function<float(float, float)>& distance) {
  const int x0 = std::max(0, static_cast<int>(std::floor(left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int x1 = std::min(image_.width, static_cast<int>(std::ceil(right)));
  const int y1 = std::min(image_.height, static_cast<int>(std::ceil(bottom)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Measured at the pixel's centre: an outline through it gives 0.5, and half a pixel inside
      // gives full coverage.
      paint(x, y, ink, 0.5f - distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    }
  }
}

void Canvas::fill(const RoundedRect& rect, const Ink& ink) {
  const float half_width = rect.width / 2.0f;
  const float half_height = rect.height / 2.0f;
  // A radius beyond half the shorter side would make the corner arcs overlap.
  const float radius = std::min({rect.radius, half_width, half_height});
  const float centre_x = rect.x + half_width;
  const float centre_y = rect.y + half_height;
  fill_by_distance(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, ink, [&](float x, float y) {
    // For a 10 by 10 rect at the origin with radius 2, pixel (0, 0) gets qx = qy = 1.5, distance
    // 2.12 - 2 = 0.12 and coverage 0.38.
    const float qx = std::abs(x - centre_x) - (half_width - radius);
    const float qy = std::abs(y - centre_y) - (half_height - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  });
}

void Canvas::fill(const Circle& circle, const Ink& ink) {
  fill_by_distance(circle.x - circle.radius, circle.y - circle.radius, circle.x + circle.radius,
                   circle.y + circle.radius, ink,
                   [&](float x, float y) { return std::hypot(x - circle.x, y - circle.y) - circle.radius; });
}

// The distance to the outline, to first order: how far the point's scaled
// radius k (1 on the outline) is from 1, over how fast k grows there.
void Canvas::fill(const Ellipse& ellipse, const Ink& ink) {
  const float rx = ellipse.radius_x;
  const float ry = ellipse.radius_y;
  fill_by_distance(ellipse.x - rx, ellipse.y - ry, ellipse.x + rx, ellipse.y + ry, ink, [&](float x, float y) {
    const float nx = (x - ellipse.x) / rx;
    const float ny = (y - ellipse.y) / ry;
    const float k = std::hypot(nx, ny);
    const float growth = std::hypot(nx / rx, ny / ry);
    // With radii 4 and 2, a point 5 right of the centre has k 1.25 and growth 0.3125, which gives
    // 1. At the centre growth is zero, so the depth to the nearest side stands in for the
    // division.
    return growth > 0.0f ? (k - 1.0f) * k / growth : -std::min(rx, ry);
  });
}

}  // namespace placeholder_art
