/*
 * Registers on enable and unregisters on disable, unless OnVisibilityChanged itself caused the
 * change. Destruction unregisters regardless, because an object that the manager has hidden is
 * inactive but still in the list.
 */
#include "service/core/views/ordered_scene_object.hpp"

#include "engine/core/scene_object.hpp"

namespace KWO {

void OrderedSceneObject::on_enable() {
  if (naturalChange) OrderedViewsManager::AddView(this, order);
}

void OrderedSceneObject::on_disable() {
  if (naturalChange) OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::on_destroy() { OrderedViewsManager::RemoveView(this); }

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
  naturalChange = false;
  object().set_active(visible);
  naturalChange = true;
  if (visible) {
    OnShown.invoke();
  } else {
    OnHide.invoke();
  }
}

}  // namespace KWO
