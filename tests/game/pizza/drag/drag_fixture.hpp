#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/drag/simple_drag_n_drop.hpp"
#include "game/pizza/pizza_fixture.hpp"
#include "service/core/startup/startup_hooks.hpp"

namespace pizza_testing {

using Game::Scripts::Helpers::SimpleDragNDrop;
using Game::Scripts::Vorlo::DragNDrop3S;
using Game::Scripts::Vorlo::DragNDrop3SSimple;

// An orthographic main camera at z -10 (size 5) over a 160 x 90 screen, the
// service core (for the pause), a target at (4, 0) and tools made on demand:
// a 1 x 1 sprite with a collider at the origin carrying a drag component.
class DragTest : public PizzaTest {
 protected:
  DragTest() {
    KWO::InstallServiceCore(engine_, no_hooks_);
    engine_.module_state<engine::RenderWorld>().set_screen_size(160, 90);
    engine::SceneObject& camera = engine_.create_object("Main Camera");
    camera.transform().set_position({0, 0, -10});
    camera_ = &camera.add_component<engine::Camera>();
    camera_->main = true;
    target_ = &engine_.create_object("Target");
    target_->transform().set_position({4, 0, 0});
    auto pixels = engine::Texture::create(10, 10, "Tool");
    sprite_ = engine::Sprite::create(pixels, {0, 0, 10, 10}, {0.5F, 0.5F}, 10, "Tool");
    Step();
  }

  // A tool configured (and traced) before its creation hook runs, so the
  // trace sees each event before the kit's own handlers.
  template <class T = SimpleDragNDrop>
  T& Tool(const std::type_identity_t<std::function<void(T&)>>& configure = {},
          const std::string& name = "Tool") {
    engine::SceneObject& tool = engine_.create_object(name);
    tool.set_active(false);
    tool.add_component<engine::SpriteRenderer>().sprite = sprite_;
    tool.add_component<engine::BoxCollider2D>().size = {1, 1};
    T& drag = tool.add_component<T>();
    drag._targetObject = target_->ref();
    Trace(drag);
    if (configure) configure(drag);
    tool.set_active(true);
    return drag;
  }

  // The drag settings of a tool that stays where it is: off until a step arms
  // it, its target never shown, no move onto the target and no turn.
  static void StayInPlace(DragNDrop3S& tool) {
    tool.isActive = false;
    tool._inactiveAfterDrop = false;
    tool._moveToTargetAfterDrop = false;
    tool._useRotation = false;
    tool.neverTargetActive = true;
  }

  // Records the kit's events of one tool in order.
  void Trace(DragNDrop3SSimple& drag) {
    drag.DragStart.add([this] { trace_.push_back("DragStart"); });
    drag.StartDrag.add([this] { trace_.push_back("StartDrag"); });
    drag.Drag.add([this](engine::Vector2) { trace_.push_back("Drag"); });
    drag.DragEnd.add([this](bool success) { trace_.push_back(fmt::format("DragEnd({})", success)); });
    drag.EndDrag.add([this] { trace_.push_back("EndDrag"); });
    drag.DragComplete.add([this] { trace_.push_back("DragComplete"); });
    drag.DragSuccessComplete.add_listener([this] { trace_.push_back("DragSuccessComplete"); });
    drag.ToTargetMoved.add([this] { trace_.push_back("ToTargetMoved"); });
    drag.PositionRestored.add([this] { trace_.push_back("PositionRestored"); });
  }

  // The real pointer pressed at `from` and moved to `to`, a frame each.
  void PressAndMove(engine::Vector2 from, engine::Vector2 to) {
    inject_.press(Screen(from));
    Step();
    inject_.move(Screen(to));
    Step();
  }

  engine::Vector2 Screen(engine::Vector2 world) const {
    const engine::Vector3 screen = camera_->world_to_screen({world.x, world.y, 0});
    return {screen.x, screen.y};
  }

  KWO::StartupHookTable no_hooks_;
  engine::InputInjector inject_{engine_};
  engine::Camera* camera_ = nullptr;
  engine::SceneObject* target_ = nullptr;
  std::shared_ptr<engine::Sprite> sprite_;
  std::vector<std::string> trace_;
};

}  // namespace pizza_testing
