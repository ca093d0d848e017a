#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/image.hpp"

namespace RateMePlugin {

// One star of the dialog. A press tells every star (and the module) whether
// it counts as positive and where it stands; the stars at or left of it
// light up, the others go dark.
class StarScript : public engine::Script, public engine::ui::PointerDownHandler {
 public:
  static constexpr float inactive_alpha = 0.39215687F;

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_pointer_down(engine::ui::PointerEventData& data) override;

  void CheckIfActive(bool positive, float x);
  // Dims the star (keeping its colour) unless active; stars of other looks override it.
  virtual void SetActive(bool active);

  bool positive = false;
  engine::Ref<engine::ui::Image> starImage;
};

}  // namespace RateMePlugin
