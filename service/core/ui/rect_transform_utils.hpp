#pragma once

#include <initializer_list>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/rect_transform.hpp"

namespace KWO {

struct RectTransformUtils {
  // Moves the pivot to the centre without moving the rectangle: the anchored
  // position shifts by (new - old pivot) x size x local scale.
  static void CenterPivot(engine::ui::RectTransform& rt);
  // The component-wise product, starting from (1, 1).
  static engine::Vector2 MultiplyV2(std::initializer_list<engine::Vector2> vectors);
  // What the UI controls of the service layer do at creation: an animator on
  // the control's object runs on unscaled time (so it animates while paused)
  // and, with `center_pivot`, the pivot moves to the centre.
  static void PrepareControl(engine::Component& control, bool center_pivot);
  // The component's own rect transform; empty for another transform.
  static engine::Ref<engine::ui::RectTransform> RectOf(engine::Component& component);
  // The first T on the component's object; empty when there is none.
  template <class T>
  static engine::Ref<T> SiblingOf(const engine::Component& component) {
    T* found = component.object().get_component<T>();
    return found ? found->template ref_as<T>() : engine::Ref<T>();
  }
};

}  // namespace KWO
