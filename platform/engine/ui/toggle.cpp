/*
 * Keeps an on/off value, its mark and the exclusivity of a group in step. A change through
 * set_is_on() passes the group's veto, then store(), then the group turning the others off, and
 * last the toggle's own notification. Toggle and group refer to each other through Ref, joined in
 * awake() or set_group() and parted in on_destroy().
 */
#include "engine/ui/toggle.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

namespace {

// Ancestor sibling indices from the root down: sorts objects in hierarchy order.
std::vector<int> hierarchy_key(const Transform& transform) {
  std::vector<int> key;
  // Inserting at the front puts the root's index first; {0, 2} sorts before {0, 2, 1}, so a parent
  // precedes its children.
  for (const Transform* at = &transform; at; at = at->parent()) key.insert(key.begin(), at->sibling_index());
  return key;
}

}  // namespace

bool Toggle::store(bool on) {
  // Set before the early return, so storing an unchanged value still brings the mark in line;
  // after_layout() relies on this.
  if (Graphic* mark = graphic.get()) mark->set_hidden(!on);
  if (on == is_on_) return false;
  is_on_ = on;
  return true;
}

void Toggle::set_is_on(bool on) {
  ToggleGroup* owner = group();
  if (!on && owner && !owner->may_turn_off(*this)) return;
  if (!store(on)) return;
  if (on && owner) owner->turned_on(*this);
  on_value_changed_.invoke(on);
}

void Toggle::set_is_on_without_notify(bool on) { store(on); }

void Toggle::set_group(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->remove(*this);
  group_ = group ? group->ref_as<ToggleGroup>() : Ref<ToggleGroup>();
  if (group) group->add(*this);
}

void Toggle::on_pointer_click(PointerEventData& /*data*/) {
  if (is_interactable()) set_is_on(!is_on_);
}

void Toggle::after_layout() {
  Selectable::after_layout();
  store(is_on_);
}

// Authored toggles name their group in a field; joining happens here.
void Toggle::awake() {
  if (ToggleGroup* owner = group_.get()) owner->add(*this);
}

void Toggle::on_destroy() {
  if (ToggleGroup* owner = group_.get()) owner->remove(*this);
}

void ToggleGroup::add(Toggle& toggle) {
  const bool known = std::any_of(members_.begin(), members_.end(), [&](const auto& m) { return m.get() == &toggle; });
  if (!known) members_.push_back(toggle.ref_as<Toggle>());
}

void ToggleGroup::remove(Toggle& toggle) {
  // Also sweeps out members whose Ref has gone null.
  std::erase_if(members_, [&](const Ref<Toggle>& member) { return !member || member.get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::active_toggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& member : members_) {
    if (Toggle* toggle = member.get(); toggle && toggle->is_on() && toggle->is_active_and_enabled()) on.push_back(toggle);
  }
  return on;
}

bool ToggleGroup::any_on() const { return !active_toggles().empty(); }

bool ToggleGroup::may_turn_off(const Toggle& toggle) const {
  if (allow_switch_off) return true;
  const std::vector<Toggle*> on = active_toggles();
  // Only active, enabled members count: with A alone on, A is refused; with A and B on, either may
  // go off.
  return !(on.size() == 1 && on.front() == &toggle);
}

void ToggleGroup::turned_on(Toggle& keep) {
  // The loop runs over a separate list, so a handler that changes members_ does not disturb it.
  for (Toggle* toggle : active_toggles()) {
    if (toggle != &keep && toggle->store(false)) toggle->on_value_changed_.invoke(false);
  }
}

void ToggleGroup::set_all_off() {
  for (Toggle* toggle : active_toggles()) {
    if (toggle->store(false)) toggle->on_value_changed_.invoke(false);
  }
}

void ToggleGroup::after_layout() {
  if (settled_) return;
  settled_ = true;
  std::vector<Toggle*> on = active_toggles();
  if (on.size() < 2) return;
  std::sort(on.begin(), on.end(),
            [](const Toggle* a, const Toggle* b) { return hierarchy_key(a->transform()) < hierarchy_key(b->transform()); });
  turned_on(*on.front());
}

}  // namespace engine::ui
