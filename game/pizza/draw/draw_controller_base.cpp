/*
 * Prepares the hidden copy of the source sprite and turns world points into uncovered texels.
 * DrawPosition does nothing until InitiateDrawData has built that copy and the controller has been
 * set active, in either order.
 */
#include "game/pizza/draw/draw_controller_base.hpp"

#include "engine/core/transform.hpp"
#include "game/pizza/draw/paint_surface.hpp"

namespace Game::Scripts::Vorlo {

void DrawControllerBase::InitiateDrawData(const std::shared_ptr<engine::Sprite>& sprite,
                                          const engine::Ref<engine::Transform>& parent) {
  spriteRenderer->sprite = sprite;
  InitiateDrawData(parent);
}

void DrawControllerBase::InitiateDrawData(engine::Ref<engine::Transform> parent) {
  if (!parent) parent = spriteRenderer->transform().ref_as<engine::Transform>();
  // Reusing the existing data keeps its overlay object and painted count; only the first call
  // constructs it.
  if (_drawSpriteData) {
    _drawSpriteData->Initiate(spriteRenderer, parent, sourceAlpha, drawAlpha);
  } else {
    _drawSpriteData.emplace(spriteRenderer, parent, sourceAlpha, drawAlpha);
  }
}

void DrawControllerBase::InitiateDrawData(const std::shared_ptr<engine::Sprite>& sprite) {
  InitiateDrawData(sprite, engine::Ref<engine::Transform>{});
}

void DrawControllerBase::DrawPosition(engine::Vector2 position) {
  if (!_isActive || !_drawSpriteData || !_drawSpriteData->DrawSpriteRenderer()) return;
  const auto texel = PaintSurface::TexelAt(_drawSpriteData->DrawSpriteRenderer()->transform(), position,
                                           {_drawSpriteData->PixelUnitX, _drawSpriteData->PixelUnitY},
                                           *_drawSpriteData->Texture);
  if (!texel) return;
  _drawSpriteData->DrawDisc(texel->x, texel->y, drawRadius);
  const float percent = _drawSpriteData->TotalDrawPercent();
  OnDraw(percent);
  // Both sides are on a 0 to 100 scale: 900 of 1000 visible texels painted gives 90, which meets
  // the default threshold. OnDraw has already reported that share.
  if (percent >= PercentToSuccess()) OnDrawComplete();
}

}  // namespace Game::Scripts::Vorlo
