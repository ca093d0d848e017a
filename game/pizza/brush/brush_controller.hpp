#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/pizza/brush/brush.hpp"

namespace Game::Scripts::Vorlo {

// Stamps the brush's pictures onto a copy of the sheet sprite, only where
// the sheet is opaque, and reports the stamped texel writes as a share of
// the sheet's opaque texels (it may pass 100); at percentToSuccess the
// sheet is complete and takes no more stamps until prepared again.
class BrushController : public engine::Script {
 public:
  engine::Event<float> Draw;
  engine::Event<> DrawComplete;

  std::shared_ptr<Brush> brush;
  engine::Ref<engine::SpriteRenderer> sheet;
  float sheetAlpha = 1.0F;
  bool hideSheet = false;
  int percentToSuccess = 90;

  bool IsReady() const { return _sheetIsReady && _brushIsReady; }
  bool IsComplete() const { return _brushIsComplete; }
  float PercentToSuccess() const { return static_cast<float>(percentToSuccess); }
  const engine::Ref<engine::SpriteRenderer>& SpriteResult() const { return _spriteResult; }
  const std::shared_ptr<engine::Texture>& SheetTexture() const { return _sheetTexture; }

  void SetSheet(const engine::Ref<engine::SpriteRenderer>& renderer);
  void SetBrush(const std::shared_ptr<Brush>& value);
  // A new "<sprite name> result" child shows a fresh copy of the sheet.
  void PrepareSheet();
  void PrepareBrush();
  void DrawPosition(engine::Vector2 position);
  // Throws NullReferenceError when the brush yields no stamp.
  void DrawBrush(int x, int y);
  float TotalDrawPercent() const;
  void SetSheetActive(bool active);

  virtual void OnDrawComplete();
  virtual void OnDraw(float percent) { Draw.raise(percent); }

 private:
  bool IsOpaqueOnSheet(int x, int y) const;
  std::shared_ptr<engine::Texture> NextStamp();

  int _pixelsCount = 0;
  int _pixelsCountPainted = 0;
  std::shared_ptr<engine::Texture> _sheetTexture;
  float _pixelUnitX = 0.0F;
  float _pixelUnitY = 0.0F;
  int _sheetTextureWidth = 0;
  int _sheetTextureHeight = 0;
  float _intensity = 0.0F;
  // By [column][row], (width + 1) × (height + 1), stored row by row; 1 where
  // the sheet is opaque.
  std::vector<std::uint8_t> _sheetPixelStatus;
  bool _sheetIsReady = false;
  bool _brushIsReady = false;
  bool _brushIsComplete = false;
  engine::Ref<engine::SpriteRenderer> _spriteResult;
};

}  // namespace Game::Scripts::Vorlo
