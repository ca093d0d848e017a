#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/selectable.hpp"

namespace KWO {

// A pointer-click target. At creation it takes the UI control of its object,
// if any; a click reaches Click only when there is no control or the control
// is interactable, so a disabled button swallows clicks.
class PointerClickBase : public engine::Script, public engine::ui::PointerClickHandler {
 public:
  engine::Ref<engine::ui::Selectable> selectable;

  void awake() override;
  void on_pointer_click(engine::ui::PointerEventData& data) override;

 protected:
  virtual void Click(engine::ui::PointerEventData& data) = 0;
};

}  // namespace KWO
