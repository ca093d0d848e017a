/*
 * Rasterizes glyphs on demand and packs them into texture pages from left to right in rows called
 * shelves. glyph() checks its map first, and only a miss goes through place(), which writes the
 * texels and advances the shelf cursor. The cursor fields describe the last page only; earlier
 * pages receive no more glyphs. New texels wait in the page's pixel bytes until apply().
 */
#include "engine/render/text/glyph_atlas.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace engine::render {

namespace {

constexpr int kPageSize = 512;
constexpr int kPadding = 1;  // transparent texels between glyphs against filter bleed
// The key under which missing code points share the face's missing-glyph box.
constexpr char32_t kMissingGlyphKey = 0xFFFFFFFFu;

}  // namespace

GlyphAtlas::GlyphAtlas(std::unique_ptr<FontFace> face) : face_(std::move(face)) {}

const AtlasGlyph& GlyphAtlas::glyph(char32_t code_point) {
  const char32_t key = face_->has_glyph(code_point) ? code_point : kMissingGlyphKey;
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  AtlasGlyph glyph = place(face_->rasterize(code_point));
  glyph.advance = static_cast<float>(face_->advance(code_point));
  // Entries are never removed and rehashing does not move them, so callers may keep the returned
  // reference as long as the atlas lives.
  return glyphs_.emplace(key, glyph).first->second;
}

void GlyphAtlas::apply() {
  for (const auto& page : pages_) page->apply();
}

AtlasGlyph GlyphAtlas::place(const GlyphBitmap& bitmap) {
  AtlasGlyph glyph;
  const int width = bitmap.image.width;
  const int height = bitmap.image.height;
  // Blank glyphs such as a space take no room on a page; glyph() still fills in their advance.
  if (width == 0 || height == 0) return glyph;
  if (pages_.empty()) start_page(width, height);
  // On a 512 wide page, a 12 wide glyph at x = 500 needs 513 columns with its padding and moves to
  // the next shelf.
  if (shelf_x_ + width + kPadding > pages_.back()->width()) {  // next shelf
    shelf_y_ += shelf_height_;
    shelf_x_ = kPadding;
    shelf_height_ = 0;
  }
  if (shelf_y_ + height + kPadding > pages_.back()->height()) start_page(width, height);
  Texture& page = *pages_.back();
  std::span<std::uint8_t> texels = page.pixel_bytes();
  for (int row = 0; row < height; ++row) {
    const auto* source = bitmap.image.rgba.data() + static_cast<std::size_t>(row) * width * 4;
    // Image and page rows are copied in the same order, so the glyph's row 0 lands at shelf_y_,
    // the row that uv_min refers to.
    std::copy_n(source, width * 4, texels.data() + (static_cast<std::size_t>(shelf_y_ + row) * page.width() + shelf_x_) * 4);
  }
  page.mark_dirty(shelf_x_, shelf_y_, width, height);
  const float page_width = static_cast<float>(page.width());
  const float page_height = static_cast<float>(page.height());
  glyph.texture = &page;
  glyph.uv_min = {static_cast<float>(shelf_x_) / page_width, static_cast<float>(shelf_y_) / page_height};
  glyph.uv_max = {static_cast<float>(shelf_x_ + width) / page_width, static_cast<float>(shelf_y_ + height) / page_height};
  glyph.x = static_cast<float>(bitmap.x);
  glyph.y = static_cast<float>(bitmap.y);
  glyph.width = static_cast<float>(width);
  glyph.height = static_cast<float>(height);
  shelf_x_ += width + kPadding;
  // The tallest glyph so far sets the shelf's height, padding included, so the next shelf starts
  // clear of it.
  shelf_height_ = std::max(shelf_height_, height + kPadding);
  return glyph;
}

// Pages are square; a glyph larger than the usual page gets a page of its own size.
void GlyphAtlas::start_page(int min_width, int min_height) {
  // Padding counts on both sides: a 600 by 40 glyph gives a side of 602.
  const int side = std::max({kPageSize, min_width + 2 * kPadding, min_height + 2 * kPadding});
  auto page = Texture::create(side, side, fmt::format("glyphs {}px #{}", face_->pixel_size(), pages_.size()));
  auto texels = page->pixel_bytes();
  // Texels without ink are white too, so filtering at a glyph's edge mixes in no other colour.
  for (std::size_t i = 0; i < texels.size(); i += 4) texels[i] = texels[i + 1] = texels[i + 2] = 255;
  pages_.push_back(std::move(page));
  shelf_x_ = shelf_y_ = kPadding;
  shelf_height_ = 0;
}

}  // namespace engine::render
