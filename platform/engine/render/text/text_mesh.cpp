/*
 * Turns a string into coloured, textured quads in world space. The layout, in font pixels, is
 * cached together with the text and style that produced it, while corners() scales it and applies
 * the object's matrix anew on each call. Both bounds() and build() start from those corners. The
 * caches are mutable members, so these const calls write to shared state.
 */
#include "engine/render/text/text_mesh.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_geometry.hpp"
#include "engine/render/text/font_library.hpp"
#include "engine/render/texture.hpp"

namespace engine {

TextStyle TextMesh::style() const { return {font, font_size, line_spacing, anchor, alignment, rich_text}; }

const TextLayout& TextMesh::layout() const {
  const TextStyle current = style();
  // The style's font compares by pointer, so a change inside the same FontAsset does not trigger a
  // new layout.
  if (!laid_out_ || laid_out_->first != text || !(laid_out_->second == current)) {
    layout_ = layout_text(object().engine().module_state<FontLibrary>(), text, current);
    laid_out_.emplace(text, current);
  }
  return layout_;
}

// The span views corners_, which the next call clears and refills.
std::span<const Vector3> TextMesh::corners() const {
  const Matrix4x4 matrix = transform().local_to_world_matrix();
  const float scale = pixel_scale();
  corners_.clear();
  for (const PlacedGlyph& glyph : layout().glyphs) {
    const Vector2 min = glyph.min * scale;
    const Vector2 max = glyph.max * scale;
    corners_.push_back(matrix.multiply_point3x4({min.x, min.y, 0.0f}));
    corners_.push_back(matrix.multiply_point3x4({max.x, min.y, 0.0f}));
    corners_.push_back(matrix.multiply_point3x4({max.x, max.y, 0.0f}));
    corners_.push_back(matrix.multiply_point3x4({min.x, max.y, 0.0f}));
  }
  return corners_;
}

Bounds TextMesh::bounds() const {
  const auto points = corners();
  return points.empty() ? Bounds{transform().position(), {}} : render::bounds_of(points);
}

void TextMesh::build(render::BatchBuilder& builder) const {
  const auto points = corners();
  // Reading layout_ directly relies on corners() having just refreshed it: glyph i owns points 4i
  // to 4i + 3.
  const auto& glyphs = layout_.glyphs;
  const Color32 base = Texture::to_color32(color);
  Texture* current = nullptr;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const PlacedGlyph& glyph = glyphs[i];
    // The i == 0 test opens a submesh even when the first glyph's texture is null, like the
    // initial `current`.
    if (i == 0 || glyph.texture != current) {
      current = glyph.texture;
      builder.begin_submesh(surface(current));
    }
    const Color32 colour = glyph.color ? Texture::to_color32(*glyph.color) : base;
    const Vector3* quad = &points[i * 4];
    builder.add_quad({quad[0], glyph.uv_min, colour}, {quad[1], {glyph.uv_max.x, glyph.uv_min.y}, colour},
                     {quad[2], glyph.uv_max, colour}, {quad[3], {glyph.uv_min.x, glyph.uv_max.y}, colour});
  }
}

}  // namespace engine
