#pragma once

#include "engine/animator/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_handlers.hpp"

namespace RateMePlugin {

// The dialog's rate button. Unless it ignores the stars it waits, not
// interactable and with its animation off, for the first star tap.
class RateButtonScript : public engine::Script, public engine::ui::PointerClickHandler {
 public:
  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_pointer_click(engine::ui::PointerEventData& data) override;

  bool ignoreStars = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Button> btn;

 private:
  void OnStarTapped(bool positive, float x);
  void SetAnimationEnabled(bool enabled);
};

}  // namespace RateMePlugin
