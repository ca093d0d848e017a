/*
 * Opens a font from bytes in memory, answers metric queries through SDL2_ttf and turns single
 * glyphs into cropped coverage images. open() is the only way to make a face, so the font handle
 * is valid in each method. rasterize() scans the rendered surface for ink, copies it upside down
 * and converts its place to pen coordinates.
 */
#include "engine/render/text/font_face.hpp"

#include <algorithm>

#include <SDL2/SDL_ttf.h>

namespace engine::render {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}  // namespace

std::unique_ptr<FontFace> FontFace::open(std::shared_ptr<const FontAsset> asset, int pixel_size, bool synthetic_bold) {
  if (!asset || asset->bytes().empty() || pixel_size <= 0) return nullptr;
  // The stream reads the asset's bytes in place, which is why the face keeps the asset. The 1
  // passed on opening gives the stream to SDL2_ttf, which closes it even on failure.
  SDL_RWops* source = SDL_RWFromConstMem(asset->bytes().data(), static_cast<int>(asset->bytes().size()));
  // At 72 dots per inch a point is a pixel.
  TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixel_size) : nullptr;
  if (!font) return nullptr;
  TTF_SetFontKerning(font, 1);
  if (synthetic_bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  return std::unique_ptr<FontFace>(new FontFace(std::move(asset), font, pixel_size));
}

FontFace::FontFace(std::shared_ptr<const FontAsset> asset, _TTF_Font* font, int pixel_size)
    : asset_(std::move(asset)), font_(font), pixel_size_(pixel_size) {}

// Runs before the members are destroyed, so the bytes are still there while the font closes.
FontFace::~FontFace() { TTF_CloseFont(font_); }

int FontFace::ascent() const { return TTF_FontAscent(font_); }
int FontFace::descent() const { return TTF_FontDescent(font_); }
int FontFace::line_height() const { return TTF_FontLineSkip(font_); }

bool FontFace::has_glyph(char32_t code_point) const { return TTF_GlyphIsProvided32(font_, code_point) != 0; }

int FontFace::advance(char32_t code_point) const {
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
  if (TTF_GlyphMetrics32(font_, code_point, &min_x, &max_x, &min_y, &max_y, &advance) != 0) return 0;
  return advance;
}

int FontFace::kerning(char32_t left, char32_t right) const {
  return TTF_GetFontKerningSizeGlyphs32(font_, left, right);
}

// SDL2_ttf draws a glyph into a surface one line high whose top row is the
// ascent line, the pen starting at column max(0, -min_x); the ink is cropped
// out of it.
GlyphBitmap FontFace::rasterize(char32_t code_point) const {
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
  TTF_GlyphMetrics32(font_, code_point, &min_x, &max_x, &min_y, &max_y, &advance);
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
      TTF_RenderGlyph32_Blended(font_, code_point, SDL_Color{255, 255, 255, 255}));
  if (!surface || SDL_LockSurface(surface.get()) != 0) return {};
  const auto alpha_at = [&](int x, int row) {
    const auto* line = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(line)[x] >> 24);  // ARGB8888
  };
  // The box starts inverted, so the first inked texel sets all four sides and x1 stays -1 when
  // there is no ink.
  int x0 = surface->w, x1 = -1, top = surface->h, bottom = -1;
  for (int row = 0; row < surface->h; ++row) {
    for (int x = 0; x < surface->w; ++x) {
      if (alpha_at(x, row) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), top = std::min(top, row), bottom = std::max(bottom, row);
    }
  }
  GlyphBitmap bitmap;
  if (x1 >= 0) {
    bitmap.image = CpuImage::filled(x1 - x0 + 1, bottom - top + 1, Color32{255, 255, 255, 0});
    for (int row = top; row <= bottom; ++row) {
      // Surface rows run downwards and image rows upwards, so row `bottom` lands in image row 0.
      // Only the alpha byte is written.
      for (int x = x0; x <= x1; ++x) bitmap.image.rgba[(static_cast<std::size_t>(bottom - row) * bitmap.image.width + (x - x0)) * 4 + 3] = alpha_at(x, row);
    }
    // With min_x = -2 the pen is at column 2, so ink from column 0 gives x = -2.
    bitmap.x = x0 - std::max(0, -min_x);
    // With an ascent of 20 the last row above the baseline is 19: ink ending there gives y = 0,
    // ink ending at row 23 gives y = -4.
    bitmap.y = ascent() - 1 - bottom;
  }
  SDL_UnlockSurface(surface.get());
  return bitmap;
}

}  // namespace engine::render
