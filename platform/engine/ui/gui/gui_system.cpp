/*
 * Drives the overlay once per render from a handler in the render system's overlay event.
 * run_frame() opens a Gui frame, calls the registered behaviours and closes it; draw() then turns
 * the resulting draw list into batches for the backend. Behaviours are held as plain pointers, so
 * each must be removed before it is destroyed.
 */
#include "engine/ui/gui/gui_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/failure_boundary.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/gui/gui_behaviour.hpp"

namespace engine::ui::gui {

namespace {

constexpr float kOverlayDepth = 10000.0f;

}  // namespace

GuiSystem::GuiSystem(Engine& engine)
    : engine_(&engine),
      gui_(engine.resources().builtin_font("Arial.ttf"), engine.resources().builtin_font("Arial.ttf", true),
           engine.facts()) {}

// The handler bound in attach() captures `this` together with this token, so the token is marked
// dead here.
GuiSystem::~GuiSystem() { token_->alive = false; }

void GuiSystem::attach(render::RenderSystem& system) {
  std::shared_ptr<render::RenderBackend> backend = system.backend_ptr();
  system.overlays().add(Event<>::Handler::bind(token_, [this, backend] {
    run_frame();
    draw(backend);
  }, this));
}

void GuiSystem::remove(GuiBehaviour& behaviour) { std::erase(behaviours_, &behaviour); }

// Input has its origin at the bottom left and the GUI at the top left: on a screen 600 high, y 590
// becomes 10.
GuiPointer GuiSystem::pointer() const {
  const InputState& state = input_system(*engine_).state();
  const float height = static_cast<float>(engine_->module_state<RenderWorld>().screen_height());
  const Vector2 at = state.pointer_position();
  return {{at.x, height - at.y},
          state.button_down(PointerButton::Primary),
          state.button_held(PointerButton::Primary),
          state.button_up(PointerButton::Primary)};
}

void GuiSystem::run_frame() {
  // Iterates over a copy because on_gui() may add or remove behaviours. One added during the frame
  // waits for the next.
  const std::vector<GuiBehaviour*> behaviours = behaviours_;
  if (std::none_of(behaviours.begin(), behaviours.end(), [](GuiBehaviour* b) { return b->is_active_and_enabled(); })) {
    gui_.clear();  // no ImGui frame (nor context) while nothing draws
    return;
  }
  const RenderWorld& world = engine_->module_state<RenderWorld>();
  gui_.begin_frame({static_cast<float>(world.screen_width()), static_cast<float>(world.screen_height())}, pointer());
  for (GuiBehaviour* behaviour : behaviours) {
    // A behaviour removed by an earlier on_gui() may already be destroyed, so the live list is
    // searched before the pointer is used.
    if (std::find(behaviours_.begin(), behaviours_.end(), behaviour) == behaviours_.end()) continue;
    if (behaviour->is_active_and_enabled()) guarded_call([&] { behaviour->on_gui(gui_); });
  }
  gui_.end_frame();
}

void GuiSystem::draw(const std::shared_ptr<render::RenderBackend>& backend) {
  if (gui_.draw_list().commands().empty()) return;
  const RenderWorld& world = engine_->module_state<RenderWorld>();
  const int width = world.screen_width();
  const int height = world.screen_height();
  backend->begin_pass({render::kScreenTarget, {0, 0, width, height}, std::nullopt, false});
  builder_.clear();
  gui_.draw_list().build(builder_);
  // One unit is one pixel with the origin at the bottom left, matching GuiDrawList. Its vertices
  // have z 0, the middle of the depth range.
  const auto view = Matrix4x4::ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -kOverlayDepth,
                                     kOverlayDepth);
  builder_.submit(backend, view);
}

}  // namespace engine::ui::gui
