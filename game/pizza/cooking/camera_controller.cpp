/*
 * Keeps the camera request event in the current engine's module state, where MoveCamera raises it
 * for whoever subscribed through NeedCamera.
 */
#include "game/pizza/cooking/camera_controller.hpp"

#include "engine/core/engine.hpp"

namespace Game::Scripts::Cooking::CameraController {

namespace {

struct State {
  explicit State(engine::Engine&) {}
  engine::Event<engine::Vector3> needCamera;
};

}  // namespace

engine::Event<engine::Vector3>& NeedCamera() { return engine::Engine::current().module_state<State>().needCamera; }

void MoveCamera(engine::Vector3 target) { NeedCamera().raise(target); }

}  // namespace Game::Scripts::Cooking::CameraController
