/*
 * Stores the handlers of a scene load and runs them when it is about to activate.
 */
#include "engine/scenes/scene_operation.hpp"

#include "engine/core/failure_boundary.hpp"

namespace engine {

void SceneOperation::on_ready_to_activate(std::function<void(SceneOperation&)> handler) {
  ready_handlers_.push_back(std::move(handler));
}

void SceneOperation::report_ready_to_activate() {
  set_progress(kLoadedProgress);
  // Moved out first, so a handler that registers another cannot disturb the loop.
  auto handlers = std::move(ready_handlers_);
  for (auto& handler : handlers) guarded_call([&] { handler(*this); });
}

}  // namespace engine
