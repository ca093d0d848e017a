/*
 * Turns a click into the close event, or into a switch to the first scene when no handler would
 * act on it.
 */
#include "service/content/rate_me/close_button.hpp"

#include "service/content/rate_me/rate_me_events.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace RateMePlugin {

void CloseButton::Click(engine::ui::PointerEventData&) {
  auto& closed = RateMeEvents::Current().OnClose;
  if (closed) {
    closed.Invoke();
    return;
  }
  KWO::SceneLoaderBase::SwitchToScene(KWO::SceneLoaderBase::first_scene(), -1);
}

}  // namespace RateMePlugin
