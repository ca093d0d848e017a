/*
 * Turns a skeleton animation entry into a wait that a routine can yield, and writes log lines that
 * carry the scene and object names.
 */
#include "game/shell/camera/extensions.hpp"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace KWO {

engine::Yield Extensions::Wait(const engine::skeleton::TrackEntryPtr& entry) {
  // The flag is shared because the listeners and the wait condition outlive this call. It starts
  // out true when there is no entry.
  auto done = std::make_shared<bool>(entry == nullptr);
  if (entry) {
    auto mark = [done](engine::skeleton::TrackEntry&) { *done = true; };
    entry->complete.add(mark);
    entry->end.add(mark);
  }
  return engine::wait_until([done] { return *done; });
}

void Extensions::Log(const engine::SceneObject* object, std::string_view message) {
  if (object == nullptr) {
    engine::log_info("Extensions.Log(NULL)");
    return;
  }
  const std::string line =
      engine::Engine::current().active_scene().name() + " | " + object->name() + " | " + std::string(message);
  // Object names and messages may hold stray braces, which make fmt throw.
  try {
    engine::log_info(fmt::format(fmt::runtime(line)));
  } catch (const fmt::format_error&) {
    engine::log_info(line);
  }
}

}  // namespace KWO
