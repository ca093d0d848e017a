#pragma once

#include "engine/core/component.hpp"
#include "engine/data/event_binding.hpp"
#include "service/core/views/ordered_views_manager.hpp"

namespace KWO {

// Makes its scene object an ordered view: it registers while enabled, and the
// manager shows and hides it. Order 0 means one above the current top.
class OrderedSceneObject final : public engine::Component, public IOrderedView {
 public:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void OnVisibilityChanged(bool visible) override;

  int order = 0;
  // False only while the manager itself (de)activates the object, so that
  // the enable and disable callbacks it causes do not (un)register again.
  bool naturalChange = true;
  engine::EventBinding<> OnShown;
  engine::EventBinding<> OnHide;
};

}  // namespace KWO
