#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/event.hpp"
#include "game/rolls/painting/painting_base.hpp"

namespace PaintingSpriteNamespace {

// Wipes a picture away: the copy starts as the picture, the circular brush
// and the bands between drag frames erase it, and once m_Percent of its
// showing pixels are gone the whole picture vanishes and OnPaintComplete is
// raised. Inactive until Activate; not while paused.
class PaintingSprite : public PaintingBase {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Event<> OnPaintComplete;
  };
  static engine::Event<>& OnPaintComplete();

  bool _isDrag = false;

  PaintingSprite() { m_Percent = 50; }

  // The row the redraw starts from: the highest row below the top that
  // shows a pixel, else the top row.
  static int StartRow(const PixelReveal::Canvas& canvas);

  void Activate() { isActive = true; }
  // Redraws the picture from the top down, six rows per step every
  // 0.03 to 0.06 s; `speed` is not used.
  void AutoDraw(float speed);
  void Disactivate() { isActive = false; }
  void on_pointer_up() override;

 protected:
  engine::Vector3 PaintedPosition() const override;
  PixelReveal::Brush BrushShape() const override { return PixelReveal::Brush::Circle; }
  PixelReveal::Rule PaintRule() const override { return PixelReveal::Rule::Erase; }
  void PrepareCopy() override;
  void OnDragBrush() override;
  void OnDragBand(bool drawn) override { _isDrag = drawn; }
  void OnCompleted() override;

 private:
  engine::Coroutine Redraw();
};

}  // namespace PaintingSpriteNamespace
