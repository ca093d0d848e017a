#pragma once

#include "engine/data/event_binding.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

class ToggleGroup;

// An on/off control: a click flips it while interactable. The graphic (the
// check mark) shows only while on. In a group, turning it on turns the
// others off; the group may keep the last one from turning off.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  Ref<Graphic> graphic;

  bool is_on() const { return is_on_; }
  // Notifies only on a change.
  void set_is_on(bool on);
  void set_is_on_without_notify(bool on);
  EventBinding<bool>& on_value_changed() { return on_value_changed_; }

  ToggleGroup* group() const { return group_.get(); }
  void set_group(ToggleGroup* group);

  void on_pointer_click(PointerEventData& data) override;
  void after_layout() override;
  void awake() override;
  void on_destroy() override;

 private:
  friend void register_ui_types();
  friend class ToggleGroup;
  // Stores the value and shows the graphic; true when it changed.
  bool store(bool on);

  bool is_on_ = true;
  Ref<ToggleGroup> group_;
  EventBinding<bool> on_value_changed_;
};

// Keeps at most one member on: turning one on turns the others off (each
// notifies). Without allow_switch_off, the member that is on stays on when
// clicked or set off. At its first canvas update, when several are on, the
// first in hierarchy order stays on. It never turns a member on itself.
class ToggleGroup : public Component, public CanvasUpdateFollower {
 public:
  bool allow_switch_off = false;

  bool any_on() const;
  std::vector<Toggle*> active_toggles() const;
  void set_all_off();

  void after_layout() override;

 private:
  friend class Toggle;
  void add(Toggle& toggle);
  void remove(Toggle& toggle);
  // Turns off every member but `on`.
  void turned_on(Toggle& on);
  bool may_turn_off(const Toggle& toggle) const;

  std::vector<Ref<Toggle>> members_;
  bool settled_ = false;
};

}  // namespace engine::ui
