#pragma once

#include <functional>

#include "engine/assets/cpu_image.hpp"
#include "engine/math/color.hpp"
#include "placeholder_art/description.hpp"

namespace placeholder_art {

// An image being painted in top-left, y-down pixel coordinates (the
// description's), blending colour over what is there.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return image_.width; }
  int height() const { return image_.height; }
  // Row 0 at the bottom, as the engine's images are.
  const engine::CpuImage& image() const { return image_; }

  // Blends `color` at `coverage` (0..1, times its alpha) over pixel (x, y); outside does nothing.
  void blend(int x, int y, engine::Color color, float coverage);

  // Smooth-edged shapes: each pixel is covered by how far its centre lies inside the edge.
  void fill(const RoundedRect& rect, engine::Color color);
  void fill(const Circle& circle, engine::Color color);

 private:
  // Paints every pixel within the box by the signed distance (negative inside) of its centre.
  void fill_by_distance(float left, float top, float right, float bottom, engine::Color color,
                        const std::function<float(float, float)>& distance);

  engine::CpuImage image_;
};

}  // namespace placeholder_art
