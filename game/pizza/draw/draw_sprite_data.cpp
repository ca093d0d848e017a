/*
 * Builds a transparent copy of a sprite's texture and restores its texels as they are painted.
 * Initiate prepares the textures, the overlay and the texel total, so it runs before any drawing.
 * DrawPixel and DrawDisc both go through CopyTexel, which keeps the painted count that
 * TotalDrawPercent divides by the total. An alpha of 0 in the copy doubles as the mark of a texel
 * that is still hidden.
 */
#include "game/pizza/draw/draw_sprite_data.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/render/sprite.hpp"
#include "game/pizza/draw/paint_surface.hpp"

namespace Game::Scripts::Vorlo {

namespace {

constexpr float kOverlayScale = 1.3F;
constexpr std::size_t kAlpha = 3;

// Texels take four bytes, row after row, with alpha last: in a texture 100 wide, texel (2, 1)
// starts at (100 + 2) * 4 = 408 and its alpha is byte 411. The cast comes first so the product is
// computed as std::size_t.
std::size_t ByteIndex(int x, int y, int width) {
  return (static_cast<std::size_t>(y) * width + x) * 4;
}

}  // namespace

DrawSpriteData::DrawSpriteData(const engine::Ref<engine::SpriteRenderer>& source,
                               const engine::Ref<engine::Transform>& parent, float sourceAlpha,
                               float drawAlpha) {
  Initiate(source, parent, sourceAlpha, drawAlpha);
}

void DrawSpriteData::Initiate(const engine::Ref<engine::SpriteRenderer>& source,
                              const engine::Ref<engine::Transform>& parent, float sourceAlpha,
                              float drawAlpha) {
  const std::shared_ptr<engine::Sprite> sprite = source->sprite;
  if (!sprite) throw engine::NullReferenceError("DrawSpriteData.Initiate: the source renderer has no sprite");
  // Read before the source's alpha is replaced at the end; the overlay takes only the red, green
  // and blue from it.
  const engine::Color colour = source->color;
  const engine::Vector3 localScale = source->transform().local_scale();
  Texture = sprite->texture();
  if (!Texture->is_readable()) {
    throw engine::InvalidOperationError(
        "Texture is unreadable!. Set in sprite import Settings, Advanced->Read|Write Enabled to true;");
  }
  const engine::Vector2 texelsPerUnit = PaintSurface::TexelsPerUnit(*sprite, localScale);
  PixelUnitX = texelsPerUnit.x;
  PixelUnitY = texelsPerUnit.y;
  // Counts the same texels that CopyTexel accepts, those with alpha above 0, so painting them all
  // from a fresh start reaches 100 percent.
  _pixelsCount = static_cast<int>(Texture->count_alpha_above(0));
  // Once the overlay exists, a later call leaves it where it is and does not use the parent passed
  // in.
  if (!_drawObject) CreateOverlay(*parent, sprite->local_bounds().size());

  _drawTexture = PaintSurface::CopyOf(*Texture, sprite->name() + " draw");
  if (!_drawSpriteRenderer) {
    _drawSpriteRenderer =
        _drawObject->add_component<engine::SpriteRenderer>().ref_as<engine::SpriteRenderer>();
  }
  _drawSpriteRenderer->sprite = PaintSurface::CoveringSprite(_drawTexture, *sprite);
  _drawSpriteRenderer->color = {colour.r, colour.g, colour.b, drawAlpha};
  _drawSpriteRenderer->sorting_layer_id = source->sorting_layer_id;
  _drawSpriteRenderer->sorting_order = source->sorting_order;

  std::span<std::uint8_t> bytes = _drawTexture->pixel_bytes();
  // Writes bytes 3, 7, 11 and so on: only alpha is cleared, which marks each texel as hidden.
  for (std::size_t i = kAlpha; i < bytes.size(); i += 4) bytes[i] = 0;
  _drawTexture->mark_dirty(0, 0, _drawTexture->width(), _drawTexture->height());
  _drawTexture->apply();
  // Comes last, so neither exception above leaves the source with a changed alpha.
  source->color = {colour.r, colour.g, colour.b, sourceAlpha};
}

void DrawSpriteData::CreateOverlay(engine::Transform& parent, engine::Vector3 boundsSize) {
  // Moves the parent itself by half the enlarged size. For bounds of 2 by 2 that is -1.3 on both
  // axes, so an overlay growing from its bottom-left corner under an unscaled parent spans -1.3 to
  // 1.3.
  parent.set_local_position(
      {-kOverlayScale * boundsSize.x * 0.5F, -kOverlayScale * boundsSize.y * 0.5F, 0.0F});
  engine::SceneObject& overlay = parent.object().engine().create_object("PaintResult", &parent);
  overlay.transform().set_local_scale({kOverlayScale, kOverlayScale, kOverlayScale});
  overlay.transform().set_local_position({});
  overlay.transform().set_rotation(parent.rotation());
  _drawObject = overlay.ref();
}

bool DrawSpriteData::CopyTexel(std::span<const std::uint8_t> source, std::span<std::uint8_t> draw,
                               std::size_t index) {
  // Skipping texels already shown keeps overlapping discs from counting a texel twice.
  if (source[index + kAlpha] == 0 || draw[index + kAlpha] != 0) return false;
  std::memcpy(draw.data() + index, source.data() + index, 4);
  ++_pixelsCountPainted;
  return true;
}

void DrawSpriteData::DrawPixel(int x, int y, bool apply) {
  const int width = _drawTexture->width();
  // The range checks come before ByteIndex, so a negative coordinate never becomes a huge unsigned
  // index.
  if (x >= 0 && y >= 0 && x < width && y < _drawTexture->height() &&
      CopyTexel(std::as_const(*Texture).pixel_bytes(), _drawTexture->pixel_bytes(), ByteIndex(x, y, width))) {
    _drawTexture->mark_dirty(x, y, 1, 1);
  }
  if (apply) _drawTexture->apply();
}

void DrawSpriteData::DrawDisc(int x, int y, float r) {
  const std::span<const std::uint8_t> source = std::as_const(*Texture).pixel_bytes();
  const std::span<std::uint8_t> draw = _drawTexture->pixel_bytes();
  const float radiusSquared = r * r;
  // Truncation goes toward zero: centre 5 with radius 2.5 gives 2, and the matching end is
  // ceil(7.5) = 8, so columns 2 to 7 are visited.
  const auto first = [r](int centre) { return static_cast<int>(std::trunc(static_cast<float>(centre) - r)); };
  // Columns and rows of the disc's box, [low, end), clipped to the texture.
  const int left = first(x);
  const int bottom = first(y);
  const int right = static_cast<int>(std::ceil(static_cast<float>(x) + r));
  const int top = static_cast<int>(std::ceil(static_cast<float>(y) + r));
  const int width = _drawTexture->width();
  bool touched = false;
  for (int j = std::max(bottom, 0); j < std::min(top, _drawTexture->height()); ++j) {
    const auto dy = static_cast<float>(j - y);
    for (int i = std::max(left, 0); i < std::min(right, width); ++i) {
      const auto dx = static_cast<float>(i - x);
      // Compares squares to avoid a root; a texel exactly at distance r is still painted.
      if (radiusSquared < dx * dx + dy * dy) continue;
      // Set even when CopyTexel changes nothing, so painting over an uncovered area uploads again.
      touched = true;
      CopyTexel(source, draw, ByteIndex(i, j, width));
    }
  }
  if (!touched) return;
  _drawTexture->mark_dirty(left, bottom, right - left, top - bottom);
  _drawTexture->apply();
}

// With no visible texels and none painted, 0 / 0 gives NaN, which fails the >= test in
// DrawPosition, so such a drawing does not complete.
float DrawSpriteData::TotalDrawPercent() const {
  return static_cast<float>(_pixelsCountPainted) / static_cast<float>(_pixelsCount) * 100.0F;
}

// Uploads texels that DrawPixel changed with apply set to false.
void DrawSpriteData::SaveDrawing() {
  _drawTexture->apply();
}

}  // namespace Game::Scripts::Vorlo
