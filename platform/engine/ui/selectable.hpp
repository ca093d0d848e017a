#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/event_handlers.hpp"

namespace engine::ui {

class Graphic;

// Tints of a selectable's target graphic, multiplied at draw time.
struct ColorTint {
  Color normal = Color::white();
  Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the controls: interactability (its own flag, enabled, active, and
// the canvas groups above) and the colour tint of the target graphic.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public CanvasUpdateFollower {
 public:
  Ref<Graphic> target_graphic;
  ColorTint colors;

  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable);
  bool is_interactable() const;
  bool is_pressed() const { return pressed_; }

  void on_pointer_down(PointerEventData& data) override;
  void on_pointer_up(PointerEventData& data) override;
  void after_layout() override { refresh_tint(); }
  void on_enable() override { refresh_tint(); }
  void on_disable() override;

 protected:
  void refresh_tint();

 private:
  friend void register_ui_types();
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine::ui
