#include "engine/sandbox/callback_logger.hpp"

#include <fmt/format.h>

#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics2d/collider_2d.hpp"

namespace engine::sandbox {

// A held press drags every frame: only its first drag is logged.
void CallbackLogger::on_pointer_drag() {
  if (dragging_) return;
  dragging_ = true;
  write("drag");
}

void CallbackLogger::on_pointer_up() {
  dragging_ = false;
  write("up");
}

void CallbackLogger::write(std::string_view callback, const Ref<Collider2D>& other) const {
  std::string line = fmt::format("Sandbox: {} {}", object().name(), callback);
  if (const Collider2D* collider = other.get()) line += " " + collider->object().name();
  log_info(line);
}

}  // namespace engine::sandbox
