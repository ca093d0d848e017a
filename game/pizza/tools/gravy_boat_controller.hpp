#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/data/pizzas_database.hpp"
#include "game/pizza/drag/simple_drag_n_drop.hpp"
#include "game/pizza/draw/gravy_boat_draw_controller.hpp"
#include "game/pizza/progress/simple_indicator_panel.hpp"
#include "skeleton/skeleton_animation.hpp"

namespace Game::Scripts::Cooking::Controller {

// The gravy boat: held, it tilts, pours and paints the pizza's sauce shape
// at its spout through its draw controller, whose progress fills the panel;
// released, it tilts back and stops pouring.
class GravyBoatController : public Helpers::SimpleDragNDrop {
 public:
  static constexpr float GravyBoatWorkZ = -22.0F;
  static constexpr float GravyBoatRestZ = 0.1F;
  static constexpr float GravyBoatRotateSpeed = 1.2F;
  static constexpr float GravyBoatMoveDuration = 0.5F;

  engine::Ref<GravyBoatDrawController> drawController;
  engine::Ref<engine::Transform> outPosition;
  // The spout: where the sauce is painted.
  engine::Ref<engine::Transform> drawPoint;
  engine::Ref<SimpleIndicatorPanel> indicatorPanel;
  engine::Ref<engine::skeleton::SkeletonAnimation> sauceAnimation;

  const engine::Ref<GravyBoatDrawController>& DrawController() const { return drawController; }

  void on_enable() override;
  void on_disable() override;
  void OnDragStart() override;
  void OnDrag(engine::Vector2 point) override;
  void OnDragEnd() override;

  void InitiateDrawing(const ::Pizza& pizza);
  // The boat leaves for outPosition in 0.5 s and is then put away.
  void MoveGravyBoatOut();
  void HideDrawSauce();
  void WorkStateRotate(bool workState);
  void StartSauceAnim();
  void StopAnim();

 private:
  void DrawControllerOnDraw(float progress);
  void OnDrawComplete();
  engine::Delegate<void(float)> DrawHandler();
  engine::Delegate<void()> CompleteHandler();
  // Track 0: `first` once, then `then` looping.
  void PlaySauce(const char* first, const char* then);
};

}  // namespace Game::Scripts::Cooking::Controller
