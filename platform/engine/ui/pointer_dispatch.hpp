#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/pointer_input.hpp"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class UiSystem;

// Pointer dispatch of one event system: per pointer the press target, drag
// target and entered objects across frames. Mouse is a touch: enter comes with
// the press and exit with the release.
class PointerDispatcher {
 public:
  static constexpr float kDragThreshold = 10.0f;

  void run(UiSystem& ui, std::span<const PointerSample> samples, float wheel);
  bool is_over_ui(int pointer_id) const;
  // Forgets the hits (a disabled event system's pointers are not over UI).
  void clear_hits();

 private:
  struct PointerState {
    int id = 0;
    bool held = false;
    bool over_ui = false;
    Vector2 position;
    Vector2 press_position;
    Ref<SceneObject> press_target;
    Ref<SceneObject> drag_target;
    bool dragging = false;
    bool click_lost = false;
    std::vector<Ref<SceneObject>> entered;
    PointerEventData data;
  };
  PointerState& state_for(int id);
  void press(UiSystem& ui, PointerState& state);
  void move(PointerState& state);
  void release(PointerState& state);

  std::vector<PointerState> pointers_;
};

}  // namespace engine::ui
