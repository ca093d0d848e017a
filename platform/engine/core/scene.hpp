#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

class SceneObject;

// The engine's record of a scene. Game code sees it through Scene values.
class SceneState {
 public:
  SceneState(std::string name, int build_index, bool persistent)
      : name(std::move(name)), build_index(build_index), persistent(persistent) {}
  std::string name;
  std::string path;
  int build_index;
  bool persistent;
  bool loaded = true;
  std::vector<SceneObject*> roots;
};

// A scene value: keeps its name and build index readable after the scene is
// unloaded. Compares by identity.
class Scene {
 public:
  Scene() = default;
  explicit Scene(std::shared_ptr<SceneState> state) : state_(std::move(state)) {}

  bool is_valid() const { return state_ != nullptr; }
  const std::string& name() const;
  int build_index() const { return state_ ? state_->build_index : -1; }
  bool is_loaded() const { return state_ && state_->loaded; }
  bool is_persistent() const { return state_ && state_->persistent; }
  std::size_t root_count() const { return state_ ? state_->roots.size() : 0; }
  std::vector<Ref<SceneObject>> root_objects() const;

  const std::shared_ptr<SceneState>& state() const { return state_; }
  bool operator==(const Scene& other) const { return state_ == other.state_; }

 private:
  std::shared_ptr<SceneState> state_;
};

}  // namespace engine
