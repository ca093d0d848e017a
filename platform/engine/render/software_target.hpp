#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/cpu_image.hpp"
#include "engine/render/render_backend.hpp"

namespace engine::render {

struct SoftwareTexture {
  CpuImage image;
  TextureFilter filter = TextureFilter::Point;
  TextureWrap wrap = TextureWrap::Clamp;
};

// A colour and stencil buffer that draw batches rasterize into: pixel-centre
// coverage, nearest texel, the shader kinds' formulas and blends, the stencil
// tests. Good enough for screenshots of flat 2D scenes, not a GPU model.
class SoftwareTarget {
 public:
  void resize(int width, int height);
  int width() const { return colour_.width; }
  int height() const { return colour_.height; }
  void clear(const IntRect& viewport, const std::optional<Color>& colour, bool stencil);
  void set_viewport(const IntRect& viewport) { viewport_ = viewport; }
  void draw(const DrawBatch& batch, const SoftwareTexture* texture);
  CpuImage read(const IntRect& rect) const;

 private:
  struct ScreenVertex {
    float x, y;
    Vector2 uv;
    Color colour;
  };
  ScreenVertex to_screen(const Vertex& vertex, const Matrix4x4& view_projection) const;
  void fill_triangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const DrawBatch& batch,
                     const SoftwareTexture* texture);
  void shade(int x, int y, Vector2 uv, Color colour, const DrawBatch& batch, const SoftwareTexture* texture);

  CpuImage colour_;
  std::vector<std::uint8_t> stencil_;
  IntRect viewport_;
};

// The texel under uv, nearest, with the texture's wrap; white without a texture.
Color sample_nearest(const SoftwareTexture* texture, Vector2 uv);

}  // namespace engine::render
