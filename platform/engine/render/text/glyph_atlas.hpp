#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/vector2.hpp"
#include "engine/render/text/font_face.hpp"
#include "engine/render/texture.hpp"

namespace engine::render {

// A glyph as drawn: its ink box in pixels from the pen on the baseline, its
// texels in an atlas page and the pen advance. Blank glyphs have no texture.
struct AtlasGlyph {
  Texture* texture = nullptr;
  Vector2 uv_min;
  Vector2 uv_max;
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float advance = 0.0f;
};

// The glyphs of one face (font, pixel size, style), rasterized on first use
// into engine textures (white RGB, coverage alpha) packed in shelves. Every
// code point the face lacks shares its missing-glyph box.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(std::unique_ptr<FontFace> face);

  const FontFace& face() const { return *face_; }
  const AtlasGlyph& glyph(char32_t code_point);
  // Uploads what was rasterized since the last call.
  void apply();
  std::size_t page_count() const { return pages_.size(); }

 private:
  AtlasGlyph place(const GlyphBitmap& bitmap);
  void start_page(int min_width, int min_height);

  std::unique_ptr<FontFace> face_;
  std::unordered_map<char32_t, AtlasGlyph> glyphs_;
  std::vector<std::shared_ptr<Texture>> pages_;
  int shelf_x_ = 0;
  int shelf_y_ = 0;
  int shelf_height_ = 0;
};

}  // namespace engine::render
