#pragma once

#include <memory>
#include <optional>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/draw/draw_sprite_data.hpp"

namespace Game::Scripts::Vorlo {

// Reveals a sprite where the painting point passes: a disc of drawRadius
// texels around each point uncovers the hidden copy, and every call reports
// the uncovered share; at percentToSuccess or more the drawing completes
// (again on every later call while active).
class DrawControllerBase : public engine::Script {
 public:
  engine::Event<float> Draw;
  engine::Event<> DrawComplete;

  float drawRadius = 10.0F;
  int percentToSuccess = 90;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  float sourceAlpha = 0.0F;
  float drawAlpha = 1.0F;

  const engine::Ref<engine::SpriteRenderer>& SourceSpriteRenderer() const { return spriteRenderer; }
  float SourceAlpha() const { return sourceAlpha; }
  float PercentToSuccess() const { return static_cast<float>(percentToSuccess); }
  DrawSpriteData* GetDrawSpriteData() { return _drawSpriteData ? &*_drawSpriteData : nullptr; }
  bool IsActive() const { return _isActive; }
  void IsActive(bool active) { _isActive = active; }
  void SetActive(bool active) { _isActive = active; }

  void InitiateDrawData(const std::shared_ptr<engine::Sprite>& sprite,
                        const engine::Ref<engine::Transform>& parent);
  // The parent defaults to the source renderer's own transform.
  void InitiateDrawData(engine::Ref<engine::Transform> parent = {});
  void InitiateDrawData(const std::shared_ptr<engine::Sprite>& sprite);
  void DrawPosition(engine::Vector2 position);

  virtual void OnDrawComplete() { DrawComplete.raise(); }
  virtual void OnDraw(float drawPercent) { Draw.raise(drawPercent); }

 private:
  std::optional<DrawSpriteData> _drawSpriteData;
  bool _isActive = false;
};

}  // namespace Game::Scripts::Vorlo
