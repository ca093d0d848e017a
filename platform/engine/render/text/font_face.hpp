#pragma once

#include <memory>

#include "engine/assets/cpu_image.hpp"
#include "engine/resources/font_asset.hpp"

struct _TTF_Font;

namespace engine::render {

// The ink of one glyph: white RGB with coverage alpha, row 0 at the bottom,
// placed at (x, y) from the pen on the baseline. Empty for blank glyphs.
struct GlyphBitmap {
  CpuImage image;
  int x = 0;
  int y = 0;
};

// One font file opened at a pixel size (em height) through SDL2_ttf, with
// kerning on. Needs no video subsystem, so metrics work headless.
class FontFace {
 public:
  // Null when SDL2_ttf cannot open the bytes.
  static std::unique_ptr<FontFace> open(std::shared_ptr<const FontAsset> asset, int pixel_size, bool synthetic_bold);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  int pixel_size() const { return pixel_size_; }
  int ascent() const;
  int descent() const;  // below the baseline: negative
  int line_height() const;
  bool has_glyph(char32_t code_point) const;
  // Missing code points give the font's missing-glyph box.
  int advance(char32_t code_point) const;
  int kerning(char32_t left, char32_t right) const;
  GlyphBitmap rasterize(char32_t code_point) const;

 private:
  FontFace(std::shared_ptr<const FontAsset> asset, _TTF_Font* font, int pixel_size);

  std::shared_ptr<const FontAsset> asset_;  // SDL2_ttf reads from its bytes
  _TTF_Font* font_;
  int pixel_size_;
};

}  // namespace engine::render
