#pragma once

#include <functional>
#include <vector>

#include "engine/core/async_op.hpp"

namespace engine {

// A scene load or unload in progress. While activation is not allowed a
// loaded scene holds at progress 0.9, not done, and holds back the
// operations requested after it.
class SceneOperation final : public AsyncOp {
 public:
  // The progress of a loaded scene that has not activated yet.
  static constexpr float kLoadedProgress = 0.9f;

  bool allow_scene_activation() const { return allow_activation_; }
  void set_allow_scene_activation(bool allow) { allow_activation_ = allow; }

  // A load's handlers run once, each guarded, when its scene is loaded and
  // about to activate: the scenes a single load replaces are gone, progress
  // reads 0.9 and the new scene's creation, enable and start callbacks have
  // not run yet. Completion (progress 1) follows its enable callbacks.
  void on_ready_to_activate(std::function<void(SceneOperation&)> handler);

 private:
  friend class SceneManager;
  void report_ready_to_activate();

  bool allow_activation_ = true;
  std::vector<std::function<void(SceneOperation&)>> ready_handlers_;
};

}  // namespace engine
