#pragma once

#include <memory>
#include <optional>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/rolls/painting/pixel_reveal.hpp"
#include "game/rolls/painting/point.hpp"

// What the two reveal painters share: a working copy of the renderer's
// sprite, cleared at start and revealed from the example picture where the
// brush passes, and the completion check on the share of the texture's area
// written so far.
class PaintingBase : public engine::Script, public engine::PointerHandler {
 public:
  static constexpr float kCheckInterval = 0.3F;
  static constexpr float kPixelsPerUnit = 100;

  int m_Radius = 10;
  float m_Percent = 90;
  bool isAutoDrawing = false;
  bool isActive = false;
  std::shared_ptr<engine::Texture> texture;
  std::shared_ptr<engine::Texture> m_ExampleTexture;
  engine::Vector2 mouseClickPositon;
  engine::Vector2 size;
  engine::Ref<engine::BoxCollider2D> m_collider2D;
  engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
  float width = 0;
  float height = 0;
  float left = 0;
  float right = 0;
  float top = 0;
  float bot = 0;
  int x = 0;
  int y = 0;
  int countResultPixels = 0;
  int currentResultPixels = 0;
  std::shared_ptr<engine::Sprite> m_ExampleSprite;
  std::optional<Roles::Point> mouseClickPositonPoint;
  std::optional<Roles::Point> mousePreviousClickPositonPoint;
  PixelReveal::Window window;

  void start() override;
  // The complete picture replaces the working copy.
  void Paint();
  engine::Bounds GetBounds() const;

  void on_pointer_down() override;
  void on_pointer_drag() override;

  // The painting steps at a world position (see PaintedPosition).
  void PressStep(engine::Vector3 position);
  void DragStep(engine::Vector3 position);

 protected:
  virtual engine::Vector3 PaintedPosition() const = 0;
  virtual PixelReveal::Brush BrushShape() const = 0;
  virtual void OnCompleted() = 0;
  // Whether the press and drag steps may run now.
  virtual bool CanPaint() const { return isActive; }
  virtual PixelReveal::Rule PaintRule() const { return PixelReveal::Rule::Reveal; }
  // The copy at set-up: cleared and shown; the share counts the whole area.
  virtual void PrepareCopy();
  // A drag frame whose brush window holds a showing pixel, before the brush.
  virtual void OnDragBrush() {}
  // Each drag frame: whether it drew a band to the previous point.
  virtual void OnDragBand(bool /*drawn*/) {}

  bool HasCopy() const { return texture != nullptr; }
  PixelReveal::Canvas CanvasOf(engine::Texture& written, engine::Texture& example) const;
  // Writes the canvas's touched box into the texture's dirty region.
  static void MarkTouched(engine::Texture& written, const PixelReveal::Canvas& canvas);
  // Clears the copy, uploads it and shows it through a new sprite.
  void ResetCopy();
  engine::Coroutine ChekResult();

 private:
  bool SetUp();
  void MapPosition(engine::Vector3 position);
  void PaintGroup(bool dragging);
};
