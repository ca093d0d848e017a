/*
 * Turns pointer and contact callbacks into log lines. The overrides pass a short label to write,
 * and the contact ones add the other collider. Drag and up also share a flag, which limits a held
 * press to one drag line until up clears it.
 */
#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/physics2d/contact_receiver_2d.hpp"
#include "engine/pointer/pointer_handler.hpp"

namespace engine::sandbox {

// Logs every pointer, trigger and collision callback its object gets, one
// info line each: "Sandbox: <object> <callback>[ <other object>]".
class CallbackLogger : public Component, public PointerHandler, public ContactReceiver2D {
 public:
  void on_pointer_down() override { write("down"); }
  void on_pointer_drag() override;
  void on_pointer_up() override;
  void on_pointer_click() override { write("click"); }
  void on_pointer_enter() override { write("enter"); }
  void on_pointer_exit() override { write("exit"); }
  void on_trigger_enter_2d(const Ref<Collider2D>& other) override { write("trigger enter", other); }
  void on_trigger_exit_2d(const Ref<Collider2D>& other) override { write("trigger exit", other); }
  void on_collision_enter_2d(const Collision2D& collision) override {
    write("collision enter", collision.other_collider);
  }
  void on_collision_exit_2d(const Collision2D& collision) override {
    write("collision exit", collision.other_collider);
  }

 private:
  // With the default empty `other`, the line ends after the callback's label.
  void write(std::string_view callback, const Ref<Collider2D>& other = {}) const;

  // True from the first logged drag of a press until its up.
  bool dragging_ = false;
};

}  // namespace engine::sandbox
