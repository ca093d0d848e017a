#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/frame_hooks.hpp"
#include "engine/core/life_token.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/batch_builder.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/pointer_dispatch.hpp"
#include "engine/ui/pointer_input.hpp"

namespace engine {
class Engine;
class SceneObject;
class Transform;
namespace render {
class RenderSystem;
class RenderBackend;
}  // namespace render
}  // namespace engine

namespace engine::ui {

class Canvas;
class EventSystem;

// The UI of one engine (Engine::module_state): its canvases and event
// systems, the canvas update, the overlay draw and pointer dispatch (frame
// step 4, after fitting the root canvases to the screen, so first-frame
// callbacks see their canvas's real size). attach() plugs the canvas update, the overlay canvases and then
// the immediate-mode overlay into a render system's hooks; without one,
// update_canvases() runs the canvas update by hand.
class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  void attach(render::RenderSystem& system);

  // Scalers, layout controllers, followers, dimension callbacks and the draw
  // lists of every root canvas (or of the one canvas under `root`).
  void update_canvases();
  void update_canvas(Canvas& canvas);
  // Screen-overlay canvases in ascending sorting order (ties: creation order).
  void draw_overlays(const std::shared_ptr<render::RenderBackend>& backend);

  // Every hit under a screen point, top first.
  std::vector<UiHit> raycast_all(Vector2 screen) const;
  // Overlay canvases (top first), then camera and world canvases (top first).
  std::vector<Canvas*> canvases_in_hit_order() const;

  // Filled from the engine's input at the start of each dispatch; tests may
  // write it directly.
  PointerInput& input() { return input_; }
  // Frame step 4: this frame's input, then the current event system's pointer dispatch.
  void dispatch();
  bool is_pointer_over_ui(int pointer_id = 0) const { return dispatcher_.is_over_ui(pointer_id); }

  SceneObject* selected() const { return selected_.get(); }
  void set_selected(SceneObject* object);

  EventSystem* current_event_system() const;
  void add(Canvas& canvas) { canvases_.push_back(&canvas); }
  void remove(Canvas& canvas);
  void canvas_enabled(Canvas& canvas);
  void event_system_enabled(EventSystem& system);
  void remove(EventSystem& system);

 private:
  void feed_focused_field();
  // Scale factor and root placement (screen, scaler, camera) of root canvases.
  void fit_root_canvases();
  void fit_root(Canvas& canvas);

  Engine* engine_;
  LifeTokenPtr token_ = std::make_shared<LifeToken>();
  FrameHooks::HookId dispatch_hook_ = 0;
  std::vector<Canvas*> canvases_;
  std::vector<EventSystem*> event_systems_;  // last enabled last
  PointerInput input_;
  PointerDispatcher dispatcher_;
  Ref<SceneObject> selected_;
  render::BatchBuilder overlay_builder_;
};

// The UI of the current engine.
UiSystem& ui_system();
// Runs the canvas update at once for the canvas above `rect`.
void force_layout(Transform& rect);

}  // namespace engine::ui
