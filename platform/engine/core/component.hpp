#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/callback_mask.hpp"
#include "engine/core/life_token.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class SceneObject;
class Transform;
struct TypeInfo;
class Engine;

// Base of everything attached to a scene object. The engine calls only the
// callbacks the concrete type overrides (see CallbackMask); docs/engine.md
// gives their order.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;
  std::uint64_t instance_id() const { return instance_id_; }
  const TypeInfo& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled and its object active in the hierarchy: what on_enable/on_disable track.
  bool is_active_and_enabled() const { return enable_called_; }
  bool is_destroyed() const { return !token_->alive; }

  Ref<Component> ref() { return Ref<Component>(this, token_); }
  template <class T>
  Ref<T> ref_as() {
    return ref_cast<T>(ref());
  }
  const LifeTokenPtr& life_token() const { return token_; }

  // Convenience forwards to the owning object.
  template <class T>
  T* get_component() const;

  // Engine callbacks. Overrides must be public (the mask is found at compile time).
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void fixed_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_application_pause(bool /*paused*/) {}
  virtual void on_application_focus(bool /*focused*/) {}
  virtual void on_application_quit() {}

 private:
  friend class Lifecycle;
  friend class SceneObject;
  friend class Engine;

  SceneObject* object_ = nullptr;
  LifeTokenPtr token_ = std::make_shared<LifeToken>();
  const TypeInfo* type_ = nullptr;
  std::uint64_t instance_id_ = 0;
  CallbackMask callbacks_;
  bool enabled_ = true;
  // Lifecycle state.
  bool awoken_ = false;
  bool enable_called_ = false;
  bool start_queued_ = false;
  bool started_ = false;
  bool destroy_queued_ = false;
  bool in_frame_lists_ = false;
};

// The callbacks a type overrides, found by comparing member pointers with the base's.
template <class T>
constexpr CallbackMask callbacks_of() {
  CallbackMask mask;
#define ENGINE_CHECK_CALLBACK(method, flag)                                      \
  if constexpr (!std::is_same_v<decltype(&T::method), decltype(&Component::method)>) \
    mask.set(Callback::flag);
  ENGINE_CHECK_CALLBACK(awake, Awake)
  ENGINE_CHECK_CALLBACK(on_enable, OnEnable)
  ENGINE_CHECK_CALLBACK(start, Start)
  ENGINE_CHECK_CALLBACK(update, Update)
  ENGINE_CHECK_CALLBACK(late_update, LateUpdate)
  ENGINE_CHECK_CALLBACK(fixed_update, FixedUpdate)
  ENGINE_CHECK_CALLBACK(on_disable, OnDisable)
  ENGINE_CHECK_CALLBACK(on_destroy, OnDestroy)
  ENGINE_CHECK_CALLBACK(on_application_pause, OnApplicationPause)
  ENGINE_CHECK_CALLBACK(on_application_focus, OnApplicationFocus)
  ENGINE_CHECK_CALLBACK(on_application_quit, OnApplicationQuit)
#undef ENGINE_CHECK_CALLBACK
  return mask;
}

}  // namespace engine
