#pragma once

#include "engine/core/frame_hooks.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/pointer/pointer_handler.hpp"

namespace engine {

class Component;
class Engine;

// Sends the collider pointer callbacks from each frame's input (the primary
// button is the pointer). One per engine, made when the first collider is
// enabled.
class PointerDispatcher {
 public:
  explicit PointerDispatcher(Engine& engine);
  ~PointerDispatcher();
  PointerDispatcher(const PointerDispatcher&) = delete;
  PointerDispatcher& operator=(const PointerDispatcher&) = delete;

 private:
  void dispatch();
  Ref<Component> top_at(Vector2 screen) const;
  void send(const Ref<Component>& collider, void (PointerHandler::*callback)()) const;

  Engine* engine_;
  Ref<Component> pressed_;
  Ref<Component> hovered_;
  FrameHooks::HookId hook_ = 0;
};

PointerDispatcher& pointer_dispatcher(Engine& engine);

}  // namespace engine
