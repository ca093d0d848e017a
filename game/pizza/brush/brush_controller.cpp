/*
 * Paints brush stamps onto a private copy of the sheet's texture and measures the progress.
 * PrepareSheet has to run before drawing: it builds the copy, the opacity grid and the child
 * renderer that shows the result. DrawPosition then filters positions and turns them into texels,
 * and DrawBrush writes the stamp there, reports through OnDraw and, at the threshold, calls
 * OnDrawComplete. The completion flag set there makes DrawPosition ignore input until PrepareSheet
 * clears it.
 */
#include "game/pizza/brush/brush_controller.hpp"

#include <cmath>
#include <cstring>
#include <span>

#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/draw/paint_surface.hpp"

namespace Game::Scripts::Vorlo {

namespace {

constexpr std::size_t kAlpha = 3;

}  // namespace

void BrushController::SetSheet(const engine::Ref<engine::SpriteRenderer>& renderer) {
  sheet = renderer;
  PrepareSheet();
}

void BrushController::SetBrush(const std::shared_ptr<Brush>& value) {
  brush = value;
  PrepareBrush();
}

void BrushController::PrepareBrush() {
  if (brush) brush->PrepareBrush();
  _brushIsReady = true;
}

// Needs sheet to be set and to carry a sprite, as both are dereferenced at once.
void BrushController::PrepareSheet() {
  const engine::Sprite& sprite = *sheet->sprite;
  _pixelsCountPainted = 0;
  _sheetTexture = PaintSurface::CopyOf(*sprite.texture(), sprite.name() + " result");
  // Counted before hideSheet can blank the copy, so the total reflects the sheet's original opaque
  // texels.
  _pixelsCount = static_cast<int>(_sheetTexture->count_alpha_above(0));

  const int width = _sheetTexture->width();
  const int height = _sheetTexture->height();
  // Each grid row is one entry longer than a texture row. With width 4, texel (2, 3) is grid entry
  // 3 * 5 + 2 = 17, while its bytes start at (3 * 4 + 2) * 4 = 56. IsOpaqueOnSheet must use the
  // same stride.
  _sheetPixelStatus.assign(static_cast<std::size_t>(width + 1) * (height + 1), 0);
  const std::span<std::uint8_t> bytes = _sheetTexture->pixel_bytes();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* texel = bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      if (texel[kAlpha] == 0) continue;
      // Recorded before the texel is cleared, so a hidden sheet still accepts paint exactly where
      // it was opaque.
      _sheetPixelStatus[static_cast<std::size_t>(y) * (width + 1) + x] = 1;
      if (hideSheet) std::memset(texel, 0, 4);
    }
  }
  _sheetTexture->mark_dirty(0, 0, width, height);
  _sheetTexture->apply();

  const engine::Vector2 texelsPerUnit = PaintSurface::TexelsPerUnit(sprite, sheet->transform().local_scale());
  _pixelUnitX = texelsPerUnit.x;
  _pixelUnitY = texelsPerUnit.y;

  engine::SceneObject& result =
      object().engine().create_object(sprite.name() + " result", &sheet->transform());
  // With no offset and unit scale under the sheet's transform, the result follows the sheet's own
  // placement and size.
  result.transform().set_local_position({});
  result.transform().set_local_scale({1.0F, 1.0F, 1.0F});
  auto& renderer = result.add_component<engine::SpriteRenderer>();
  renderer.sorting_layer_id = sheet->sorting_layer_id;
  renderer.sorting_order = sheet->sorting_order;
  renderer.sprite = PaintSurface::CoveringSprite(_sheetTexture, sprite);
  renderer.color = {sheet->color.r, sheet->color.g, sheet->color.b, sheetAlpha};
  _spriteResult = renderer.ref_as<engine::SpriteRenderer>();

  _sheetTextureWidth = width;
  _sheetTextureHeight = height;
  _sheetIsReady = true;
  _brushIsComplete = false;
}

void BrushController::DrawPosition(engine::Vector2 position) {
  if (_brushIsComplete || !_sheetIsReady || !sheet) return;
  const float distance = position.magnitude();
  // Compares distances from the origin: with a stored 5.0 and a brush Intensity of 0.2, a position
  // at 5.1 is skipped and one at 5.3 goes on.
  if (std::abs(distance - _intensity) <= (brush ? brush->Intensity() : 0.0F)) return;
  // Stored before the texel lookup, so a position that misses the sheet also moves the reference
  // distance.
  _intensity = distance;
  const auto texel =
      PaintSurface::TexelAt(sheet->transform(), position, {_pixelUnitX, _pixelUnitY}, *_sheetTexture);
  if (texel) DrawBrush(texel->x, texel->y);
}

// A null stamp leads to one new preparation of the brush and a second request; if that is null
// too, DrawBrush throws.
std::shared_ptr<engine::Texture> BrushController::NextStamp() {
  if (!brush) return nullptr;
  if (auto stamp = brush->GetNextBrush()) return stamp;
  brush->PrepareBrush();
  return brush->GetNextBrush();
}

bool BrushController::IsOpaqueOnSheet(int x, int y) const {
  return x >= 0 && y >= 0 && x < _sheetTextureWidth && y < _sheetTextureHeight &&
         _sheetPixelStatus[static_cast<std::size_t>(y) * (_sheetTextureWidth + 1) + x] != 0;
}

void BrushController::DrawBrush(int x, int y) {
  // Called to advance the brush; the returned stamp is only tested for null, and size and pixels
  // are then read from the brush itself.
  if (!NextStamp()) throw engine::NullReferenceError("Brush is null!: Do you forget prepare the brush?");
  const auto [w, h] = brush->Size();
  const StampPixels& stamp = *brush->Pixels();
  // A stamp hanging over the left or bottom edge moves inside by as much.
  const int originX = std::abs(x - w / 2);
  // With h = 10 and y = 2, 2 - 5 = -3 becomes 3, so the stamp covers rows 3 to 12.
  const int originY = std::abs(y - h / 2);
  const std::span<std::uint8_t> bytes = _sheetTexture->pixel_bytes();
  bool wrote = false;
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      const engine::Color32 colour = stamp.At(i, j);
      // The grid test also does the clipping: stamp texels beyond the right or top edge fail it
      // and are never written.
      if (colour.a == 0 || !IsOpaqueOnSheet(originX + i, originY + j)) continue;
      // Replaces all four channels, alpha included, without blending.
      std::memcpy(
          bytes.data() + (static_cast<std::size_t>(originY + j) * _sheetTextureWidth + originX + i) * 4,
          &colour, 4);
      ++_pixelsCountPainted;
      wrote = true;
    }
  }
  if (wrote) {
    _sheetTexture->mark_dirty(originX, originY, w, h);
    _sheetTexture->apply();
  }
  const float percent = TotalDrawPercent();
  // Runs even when the stamp wrote nothing, and before any completion, so listeners get the final
  // percentage first.
  OnDraw(percent);
  if (percent >= PercentToSuccess()) OnDrawComplete();
}

float BrushController::TotalDrawPercent() const {
  // 450 writes on a sheet with 500 opaque texels give 90, which meets the default
  // percentToSuccess.
  return static_cast<float>(_pixelsCountPainted) / static_cast<float>(_pixelsCount) * 100.0F;
}

void BrushController::SetSheetActive(bool active) {
  if (_spriteResult) _spriteResult->set_enabled(active);
}

void BrushController::OnDrawComplete() {
  // Set before the event, so listeners already see IsComplete as true, and one that prepares the
  // sheet again keeps its reset.
  _brushIsComplete = true;
  DrawComplete.raise();
}

}  // namespace Game::Scripts::Vorlo
