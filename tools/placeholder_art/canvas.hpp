#pragma once

#include <functional>
#include <vector>

#include "engine/assets/cpu_image.hpp"
#include "engine/math/color.hpp"
#include "placeholder_art/description.hpp"

namespace placeholder_art {

// An image being painted in top-left, y-down pixel coordinates (the
// description's): ink blends its colour over what is there, or cuts it away.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return image_.width; }
  int height() const { return image_.height; }
  // Row 0 at the bottom, as the engine's images are.
  const engine::CpuImage& image() const { return image_; }

  // Applies `ink` to pixel (x, y) at `coverage` (0..1; hard ink rounds it to 0
  // or 1): blending scales it by the colour's alpha, cutting takes that share
  // of the pixel's alpha away. Outside the image does nothing.
  void paint(int x, int y, const Ink& ink, float coverage);

  // Each pixel is covered by how far its centre lies inside the edge.
  void fill(const RoundedRect& rect, const Ink& ink);
  void fill(const Circle& circle, const Ink& ink);
  void fill(const Ellipse& ellipse, const Ink& ink);

  // Opaque `color` on every pixel that a hole cut-out cleared wholly and that
  // is still clear; transparent elsewhere.
  engine::CpuImage holes_picture(engine::Color color) const;

 private:
  void blend(int x, int row, engine::Color color, float coverage);
  // Paints every pixel within the box by the signed distance (negative inside) of its centre.
  void fill_by_distance(float left, float top, float right, float bottom, const Ink& ink,
                        const std::function<float(float, float)>& distance);

  engine::CpuImage image_;
  // Per pixel of image_ (row 0 at the bottom): a hole cut-out cleared it wholly.
  std::vector<bool> cleared_by_hole_;
};

}  // namespace placeholder_art
