#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "game/rolls/painting/painting_base.hpp"

// Reveals the chosen mat's picture row by row from the top, down to just
// above a followed object, every 0.05 s; the pointer paints with a round
// brush.
class PaintingBambuk : public PaintingBase {
 public:
  static constexpr float kSweepInterval = 0.05F;

  PaintingBambuk() { m_Percent = 50; }

  std::vector<std::shared_ptr<engine::Sprite>> m_Sprites;

  // The picture of m_Sprites[index] becomes the example; the sweep follows `followed`.
  void AutoDraw(engine::Ref<engine::SceneObject> followed, int index);
  void Init();

  void on_pointer_up() override { mousePreviousClickPositonPoint.reset(); }

 protected:
  engine::Vector3 PaintedPosition() const override;
  PixelReveal::Brush BrushShape() const override { return PixelReveal::Brush::Circle; }
  void OnCompleted() override;

 private:
  engine::Coroutine DrawTexture(std::shared_ptr<engine::Texture> written, std::shared_ptr<engine::Texture> example,
                                engine::Ref<engine::SceneObject> followed);
};
