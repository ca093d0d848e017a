#pragma once

#include "engine/core/async_op.hpp"

namespace engine {

// A scene load or unload in progress. While activation is not allowed a
// loaded scene holds at progress 0.9, not done, and holds back the
// operations requested after it.
class SceneOperation final : public AsyncOp {
 public:
  bool allow_scene_activation() const { return allow_activation_; }
  void set_allow_scene_activation(bool allow) { allow_activation_ = allow; }

 private:
  friend class SceneManager;
  bool allow_activation_ = true;
};

}  // namespace engine
