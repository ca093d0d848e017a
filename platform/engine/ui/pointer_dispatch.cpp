/*
 * Turns each frame's pointer samples into handler calls on UI objects. run first releases held
 * pointers that have no sample this frame, then raycasts each sample, fills that pointer's event
 * data and compares the sample's held flag with the stored one to choose press, move or release.
 * press picks the press and drag targets, move turns travel into a drag, and release sends the
 * closing events and clears the targets. Handlers can change the scene during a call, so targets
 * are kept between frames as Refs and looked up again when needed.
 */
#include "engine/ui/pointer_dispatch.hpp"

#include <algorithm>

#include "engine/core/failure_boundary.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::ui {

namespace {

bool live(SceneObject* object) { return object && !object->is_destroyed() && object->active_in_hierarchy(); }

template <class Handler>
bool handles(const SceneObject& object) {
  return std::any_of(object.components().begin(), object.components().end(), [](const auto& component) {
    return component->is_active_and_enabled() && dynamic_cast<Handler*>(component.get());
  });
}

// The nearest object from `from` upwards with an enabled Handler component.
template <class Handler>
SceneObject* find_handler(SceneObject* from) {
  for (Transform* at = from ? &from->transform() : nullptr; at; at = at->parent()) {
    if (handles<Handler>(at->object())) return &at->object();
  }
  return nullptr;
}

// Every enabled Handler component of the target, each its own failure
// boundary; a target destroyed or deactivated by one gets nothing further.
template <class Handler, class Call>
void send(SceneObject* target, Call&& call) {
  if (!live(target)) return;
  const Ref<SceneObject> guard = target->ref();
  // The receivers are collected before the first call, because a handler may add or remove
  // components and so disturb a walk over the live list.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : target->components()) {
    if (dynamic_cast<Handler*>(component.get())) receivers.push_back(component->ref());
  }
  for (const Ref<Component>& receiver : receivers) {
    Component* component = receiver.get();
    if (!guard || !live(guard.get()) || !component || !component->is_active_and_enabled()) return;
    guarded_call([&] { call(*dynamic_cast<Handler*>(component)); });
  }
}

}  // namespace

PointerDispatcher::PointerState& PointerDispatcher::state_for(int id) {
  for (PointerState& state : pointers_) {
    if (state.id == id) return state;
  }
  // States stay in the list after a release and are reused when the id returns. Adding one may
  // move the others, so a returned reference holds only until the next new id.
  pointers_.push_back({});
  pointers_.back().id = id;
  return pointers_.back();
}

bool PointerDispatcher::is_over_ui(int pointer_id) const {
  return std::any_of(pointers_.begin(), pointers_.end(),
                     [&](const PointerState& state) { return state.id == pointer_id && state.over_ui; });
}

void PointerDispatcher::clear_hits() {
  for (PointerState& state : pointers_) state.over_ui = false;
}

void PointerDispatcher::run(UiSystem& ui, std::span<const PointerSample> samples, float wheel) {
  for (PointerState& state : pointers_) {
    const bool present = std::any_of(samples.begin(), samples.end(), [&](const auto& s) { return s.id == state.id; });
    // A touch that ended may simply be absent from the samples. It is released with the position
    // and hit of its last sample.
    if (!present && state.held) release(state);
    if (!present) state.held = false;
  }
  for (const PointerSample& sample : samples) {
    PointerState& state = state_for(sample.id);
    const std::vector<UiHit> hits = ui.raycast_all(sample.position);
    state.over_ui = !hits.empty();
    PointerEventData& data = state.data;
    data.pointer_id = sample.id;
    // Must be taken before the stored position is overwritten below.
    data.delta = sample.position - state.position;
    data.position = sample.position;
    data.hit = hits.empty() ? UiHit{nullptr, nullptr, sample.position, {}} : hits.front();
    data.hovered = data.hit.object;
    state.position = sample.position;
    if (sample.held && !state.held) {
      state.held = true;
      press(ui, state);
    } else if (sample.held) {
      move(state);
    } else if (state.held) {
      state.held = false;
      release(state);
    }
    if (sample.id == 0 && wheel != 0.0f) {
      // Set only around the scroll call, so the pointer's other events carry a scroll delta of 0.
      data.scroll_delta = wheel;
      send<ScrollHandler>(find_handler<ScrollHandler>(data.hit.object), [&](ScrollHandler& h) { h.on_scroll(data); });
      data.scroll_delta = 0.0f;
    }
  }
}

void PointerDispatcher::press(UiSystem& ui, PointerState& state) {
  PointerEventData& data = state.data;
  SceneObject* hit = data.hit.object;
  Selectable* selectable = hit ? hit->get_component_in_parent<Selectable>() : nullptr;
  // A press on empty space or on a control that is not interactable clears the selection.
  ui.set_selected(selectable && selectable->is_interactable() ? &selectable->object() : nullptr);
  state.entered.clear();
  for (Transform* at = hit ? &hit->transform() : nullptr; at; at = at->parent()) {
    state.entered.push_back(at->object().ref());
    send<PointerEnterHandler>(&at->object(), [&](PointerEnterHandler& h) { h.on_pointer_enter(data); });
  }
  data.press_position = data.position;
  state.press_position = data.position;
  SceneObject* down = find_handler<PointerDownHandler>(hit);
  send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.on_pointer_down(data); });
  // An object that handles only clicks becomes the press target too; otherwise release would have
  // nothing to click.
  SceneObject* target = down ? down : find_handler<PointerClickHandler>(hit);
  // Searched apart from the press target, so the two may differ: pressing a control inside a
  // scroll view gives the control the press and the view the drag.
  SceneObject* drag = find_handler<DragHandler>(hit);
  if (!drag) drag = find_handler<BeginDragHandler>(hit);
  state.press_target = target ? target->ref() : Ref<SceneObject>();
  state.drag_target = drag ? drag->ref() : Ref<SceneObject>();
  state.dragging = false;
  state.click_lost = false;
  data.pressed = target;
  data.dragged = nullptr;
}

void PointerDispatcher::move(PointerState& state) {
  PointerEventData& data = state.data;
  SceneObject* drag = state.drag_target.get();
  // Distance counts from the press point, not per frame: moving 4 pixels a frame in a straight
  // line starts the drag on the third frame, at 12.
  if (!state.dragging && drag && Vector2::distance(data.position, state.press_position) >= kDragThreshold) {
    state.dragging = true;
    data.dragged = drag;
    SceneObject* pressed = state.press_target.get();
    // A drag taken over by another object ends the press early and forfeits the click. Clearing
    // the press target keeps release from sending a second pointer up. When one object is both
    // targets, the press stays and may still end in a click.
    if (pressed && pressed != drag) {
      send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.on_pointer_up(data); });
      state.click_lost = true;
      state.press_target = Ref<SceneObject>();
      data.pressed = nullptr;
    }
    send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.on_begin_drag(data); });
  }
  if (state.dragging && data.delta != Vector2::zero()) {
    // The target is fetched again because the begin handler may have destroyed it.
    send<DragHandler>(state.drag_target.get(), [&](DragHandler& h) { h.on_drag(data); });
  }
}

void PointerDispatcher::release(PointerState& state) {
  PointerEventData& data = state.data;
  SceneObject* pressed = state.press_target.get();
  send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.on_pointer_up(data); });
  // Compares click handlers rather than hit objects, so pressing a button's label and releasing on
  // its icon still clicks the button, while releasing outside it does not.
  if (pressed && !state.click_lost && find_handler<PointerClickHandler>(data.hit.object) == pressed) {
    send<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.on_pointer_click(data); });
  }
  if (state.dragging) {
    // Drop goes to whatever lies under the pointer and comes before end drag; the dragged object
    // remains in the data for both.
    send<DropHandler>(find_handler<DropHandler>(data.hit.object), [&](DropHandler& h) { h.on_drop(data); });
    send<EndDragHandler>(state.drag_target.get(), [&](EndDragHandler& h) { h.on_end_drag(data); });
  }
  for (const Ref<SceneObject>& entered : state.entered) {
    send<PointerExitHandler>(entered.get(), [&](PointerExitHandler& h) { h.on_pointer_exit(data); });
  }
  state.entered.clear();
  state.press_target = Ref<SceneObject>();
  state.drag_target = Ref<SceneObject>();
  state.dragging = false;
  data.pressed = nullptr;
  data.dragged = nullptr;
}

}  // namespace engine::ui
