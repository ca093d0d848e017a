/*
 * Rasterizes draw batches on the CPU into a colour image and a stencil array of the same size.
 * draw() takes indices three at a time, to_screen() projects the vertices into the viewport,
 * fill_triangle() finds the covered pixels and shade() tests, colours and blends them one by one.
 * Mask shapes change the stencil that later batches test, so batch order matters. Size the target
 * and set a viewport, through clear() or set_viewport(), before drawing.
 */
#include "engine/render/software_target.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

int wrap_coordinate(int value, int size, TextureWrap wrap) {
  if (wrap == TextureWrap::Repeat) {
    // The remainder takes the sign of the value, so negatives need a shift: with size 4, -1 gives
    // -1 and then 3. A size of 0 would divide by zero; sample_nearest() returns before that.
    const int m = value % size;
    return m < 0 ? m + size : m;
  }
  return std::clamp(value, 0, size - 1);
}

std::uint8_t to_byte(float value) {
  // Adding a half before the floor rounds to nearest: 0.5 becomes 127.5, then 128. The clamp
  // saturates sums above 1, which additive blending can produce.
  return static_cast<std::uint8_t>(std::floor(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f));
}

Color blend(ShaderKind shader, Color source, Color destination) {
  // Takes red 1 at alpha 0.5 over red 0.2 as an example: the default gives 0.5 + 0.1 = 0.6,
  // additive gives 0.5 + 0.2 = 0.7 and leaves the destination alpha alone, and premultiplied gives
  // 1 + 0.1, since its colour is taken as already scaled by alpha.
  const float keep = 1.0f - source.a;
  switch (shader) {
    case ShaderKind::Premultiplied:
      return {source.r + destination.r * keep, source.g + destination.g * keep, source.b + destination.b * keep,
              source.a + destination.a * keep};
    case ShaderKind::Additive:
      return {source.r * source.a + destination.r, source.g * source.a + destination.g,
              source.b * source.a + destination.b, destination.a};
    default:
      return {source.r * source.a + destination.r * keep, source.g * source.a + destination.g * keep,
              source.b * source.a + destination.b * keep, source.a + destination.a * keep};
  }
}

bool passes_stencil(StencilOp op, std::uint8_t value) {
  if (op == StencilOp::TestInside) return value > 0;
  if (op == StencilOp::TestOutside) return value == 0;
  return true;
}

float edge(float ax, float ay, float bx, float by, float px, float py) {
  // Twice the signed area of the triangle a, b, p, with the sign telling which side of a-b the
  // point is on. For (0,0), (4,0), (0,4) it is 16.
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

Color sample_nearest(const SoftwareTexture* texture, Vector2 uv) {
  if (texture == nullptr || texture->image.width == 0 || texture->image.height == 0) return Color::white();
  const CpuImage& image = texture->image;
  // Floor, not a plain cast, keeps negatives apart from texel 0: at width 4, u = -0.1 gives -1,
  // which repeats to 3, while a cast would give 0. At u = 1 the index is 4, which repeats to 0 or
  // clamps to 3.
  const int x = wrap_coordinate(static_cast<int>(std::floor(uv.x * image.width)), image.width, texture->wrap);
  const int y = wrap_coordinate(static_cast<int>(std::floor(uv.y * image.height)), image.height, texture->wrap);
  return image.pixel(x, y).to_color();
}

void SoftwareTarget::resize(int width, int height) {
  // An unchanged size keeps the current pixels and stencil; a new size discards both.
  if (width == colour_.width && height == colour_.height) return;
  colour_ = CpuImage::filled(width, height);
  stencil_.assign(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)), 0);
}

void SoftwareTarget::clear(const IntRect& viewport, const std::optional<Color>& colour, bool stencil) {
  // The viewport stays set for the draws that follow, unclipped, because to_screen() maps against
  // its full extent.
  viewport_ = viewport;
  const int x0 = std::max(viewport.x, 0);
  const int y0 = std::max(viewport.y, 0);
  const int x1 = std::min(viewport.x + viewport.width, width());
  const int y1 = std::min(viewport.y + viewport.height, height());
  const Color32 fill = colour ? Color32::from_color(*colour) : Color32{};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (colour) colour_.set_pixel(x, y, fill);
      if (stencil) stencil_[static_cast<std::size_t>(y) * width() + x] = 0;
    }
  }
}

SoftwareTarget::ScreenVertex SoftwareTarget::to_screen(const Vertex& vertex, const Matrix4x4& view_projection) const {
  const Vector4 clip = view_projection * Vector4{vertex.position.x, vertex.position.y, vertex.position.z, 1.0f};
  // Avoids dividing by zero when w is 0.
  const float w = clip.w != 0.0f ? clip.w : 1.0f;
  // Maps -1..1 onto the viewport without flipping y: with x = 100 and width 200, clip 0 lands on
  // 200.
  return {viewport_.x + (clip.x / w + 1.0f) * 0.5f * viewport_.width,
          viewport_.y + (clip.y / w + 1.0f) * 0.5f * viewport_.height, vertex.uv, vertex.color.to_color()};
}

void SoftwareTarget::draw(const DrawBatch& batch, const SoftwareTexture* texture) {
  // Leftover indices that do not fill a triangle are ignored: 7 indices draw two triangles.
  for (std::size_t i = 0; i + 2 < batch.index_count(); i += 3) {
    const ScreenVertex a = to_screen(batch.vertices[batch.index_at(i)], batch.view_projection);
    const ScreenVertex b = to_screen(batch.vertices[batch.index_at(i + 1)], batch.view_projection);
    const ScreenVertex c = to_screen(batch.vertices[batch.index_at(i + 2)], batch.view_projection);
    fill_triangle(a, b, c, batch, texture);
  }
}

void SoftwareTarget::fill_triangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                                   const DrawBatch& batch, const SoftwareTexture* texture) {
  const float area = edge(a.x, a.y, b.x, b.y, c.x, c.y);
  // The weights below divide by the area, so degenerate and non-finite triangles stop here.
  if (area == 0.0f || !std::isfinite(area)) return;
  IntRect clip = viewport_;
  if (batch.scissor) {
    const IntRect& s = *batch.scissor;
    const int x0 = std::max(clip.x, s.x);
    const int y0 = std::max(clip.y, s.y);
    // Rectangles that do not overlap give a negative size, which leaves the loops empty: viewport
    // 0..100 against scissor 120..150 gives width -20, so x would run from 120 up to 100.
    clip = {x0, y0, std::min(clip.x + clip.width, s.x + s.width) - x0, std::min(clip.y + clip.height, s.y + s.height) - y0};
  }
  const int x0 = std::max({clip.x, 0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x})))});
  const int y0 = std::max({clip.y, 0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y})))});
  const int x1 = std::min({clip.x + clip.width, width(), static_cast<int>(std::ceil(std::max({a.x, b.x, c.x})))});
  const int y1 = std::min({clip.y + clip.height, height(), static_cast<int>(std::ceil(std::max({a.y, b.y, c.y})))});
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float px = x + 0.5f;
      const float py = y + 0.5f;
      // A vertex's weight comes from the edge opposite it. Dividing by the signed area makes
      // inside weights positive for either winding, so both faces draw.
      const float wa = edge(b.x, b.y, c.x, c.y, px, py) / area;
      const float wb = edge(c.x, c.y, a.x, a.y, px, py) / area;
      const float wc = 1.0f - wa - wb;
      if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
      const Vector2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
      const Color colour = a.colour * wa + b.colour * wb + c.colour * wc;
      shade(x, y, uv, colour, batch, texture);
    }
  }
}

void SoftwareTarget::shade(int x, int y, Vector2 uv, Color colour, const DrawBatch& batch,
                           const SoftwareTexture* texture) {
  // A reference, so the mask branch updates the buffer in place.
  std::uint8_t& stencil = stencil_[static_cast<std::size_t>(y) * width() + x];
  const Color texel = sample_nearest(texture, uv);
  if (batch.shader == ShaderKind::MaskShape) {
    // parameters.x is the alpha cutoff: texels at or below it are not part of the mask. Mask
    // shapes leave the colour buffer untouched.
    if (texel.a <= batch.parameters.x) return;
    // Stopping at 255 and 0 prevents wrapping; 255 + 1 would become 0 and read as outside every
    // mask.
    if (batch.stencil == StencilOp::Increment && stencil < 255) ++stencil;
    if (batch.stencil == StencilOp::Decrement && stencil > 0) --stencil;
    return;
  }
  if (!passes_stencil(batch.stencil, stencil)) return;
  Color source = texel * colour * batch.material_color;
  if (batch.shader == ShaderKind::Glass) {
    // Scaling by the texel's alpha keeps the highlight off transparent texels. It is added after
    // the tint, so the vertex and material colours do not change it.
    source.r += batch.highlight_color.r * texel.a;
    source.g += batch.highlight_color.g * texel.a;
    source.b += batch.highlight_color.b * texel.a;
  }
  const Color result = blend(batch.shader, source, colour_.pixel(x, y).to_color());
  colour_.set_pixel(x, y, {to_byte(result.r), to_byte(result.g), to_byte(result.b), to_byte(result.a)});
}

CpuImage SoftwareTarget::read(const IntRect& rect) const {
  CpuImage out = CpuImage::filled(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) {
      // Parts of the rectangle outside the target keep the fill, so the result has the requested
      // size.
      if (colour_.contains(rect.x + x, rect.y + y)) out.set_pixel(x, y, colour_.pixel(rect.x + x, rect.y + y));
    }
  }
  return out;
}

}  // namespace engine::render
