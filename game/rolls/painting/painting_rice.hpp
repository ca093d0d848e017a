#pragma once

#include "engine/core/event.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/rolls/painting/painting_base.hpp"

namespace engine {
class Engine;
}

// Reveals the rice layer where a followed object passes, in automatic steps
// every 0.07 s, with an elliptic brush; raises OnFinished once enough shows.
class PaintingRice : public PaintingBase {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Event<> OnFinished;
  };
  static constexpr float kStepInterval = 0.07F;

  static engine::Event<>& OnFinished();

  engine::Ref<engine::Transform> target;
  engine::RoutineHandle m_Draw;

  // `index` is not used by the rice.
  void AutoDraw(engine::Ref<engine::SceneObject> followed, int index);
  void StopAutoDraw();
  void Init();

  void on_pointer_up() override;

 protected:
  engine::Vector3 PaintedPosition() const override;
  PixelReveal::Brush BrushShape() const override { return PixelReveal::Brush::Ellipse; }
  void OnCompleted() override;
  bool CanPaint() const override { return isActive && target; }

 private:
  engine::Coroutine DrawTexture();
};
