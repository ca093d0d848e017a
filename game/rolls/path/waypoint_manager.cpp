/*
 * Finds the scene's path registry on first use, keeps it in the engine's module state, and answers
 * lookups by name from a map that Init rebuilds out of pathList.
 */
#include "game/rolls/path/waypoint_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics2d/collider_2d.hpp"

namespace Tq7 {

engine::Ref<WaypointManager> WaypointManager::instance() {
  engine::Engine& engine = engine::Engine::current();
  engine::Ref<WaypointManager>& known = engine.module_state<State>()._instance;
  // While no manager is known, each call searches the scene again.
  if (!known) {
    WaypointManager* found = engine.find_object_of_type<WaypointManager>();
    if (found == nullptr) return {};
    known = found->ref_as<WaypointManager>();
    found->Init();
  }
  return known;
}

void WaypointManager::Init() {
  if (auto* collider = object().get_component<engine::Collider2D>()) collider->set_enabled(false);
  _pathDic.clear();
  for (const std::shared_ptr<PathData>& path : pathList) {
    // Null entries are skipped; of two paths sharing a name, the later one in pathList wins.
    if (path) _pathDic[path->pathName] = path;
  }
}

std::shared_ptr<PathData> WaypointManager::GetPathData(std::string_view name) const {
  const auto found = _pathDic.find(name);
  return found == _pathDic.end() ? nullptr : found->second;
}

}  // namespace Tq7
