/*
 * Geometry and setup helpers for UI controls. PrepareControl is the entry that ties them together:
 * it sets up the animator, then finds the rect transform with RectOf and centres its pivot through
 * CenterPivot.
 */
#include "service/core/ui/rect_transform_utils.hpp"

#include "engine/animator/animator.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace KWO {

void RectTransformUtils::CenterPivot(engine::ui::RectTransform& rt) {
  const engine::Vector2 center{0.5F, 0.5F};
  const engine::Vector3 scale = rt.local_scale();
  // Computed before set_pivot, because it needs the old pivot. With pivot (0, 0), size (100, 40)
  // and scale (2, 1) the shift is (100, 20).
  const engine::Vector2 shift = MultiplyV2({center - rt.pivot(), rt.size(), {scale.x, scale.y}});
  const engine::Vector2 position = rt.anchored_position();
  rt.set_pivot(center);
  rt.set_anchored_position(position + shift);
}

engine::Vector2 RectTransformUtils::MultiplyV2(std::initializer_list<engine::Vector2> vectors) {
  engine::Vector2 product = engine::Vector2::one();
  for (const engine::Vector2& v : vectors) product = engine::Vector2::scale(product, v);
  return product;
}

void RectTransformUtils::PrepareControl(engine::Component& control, bool center_pivot) {
  if (auto* animator = control.object().get_component<engine::Animator>()) {
    animator->update_mode = engine::AnimatorUpdateMode::Unscaled;
  }
  if (!center_pivot) return;
  // A control whose transform is not a rect transform yields an empty reference and keeps its
  // pivot.
  if (const auto rect = RectOf(control)) CenterPivot(*rect);
}

engine::Ref<engine::ui::RectTransform> RectTransformUtils::RectOf(engine::Component& component) {
  auto* rect = dynamic_cast<engine::ui::RectTransform*>(&component.transform());
  return rect ? rect->ref_as<engine::ui::RectTransform>() : engine::Ref<engine::ui::RectTransform>();
}

}  // namespace KWO
