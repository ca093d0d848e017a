#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "game/rolls/path/path_data.hpp"

namespace engine {
class Engine;
}

namespace Tq7 {

// The scene's registry of paths by name.
class WaypointManager : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<WaypointManager> _instance;
  };

  // The scene's manager, found and initialised on first use; empty when the
  // scene has none.
  static engine::Ref<WaypointManager> instance();

  std::vector<std::shared_ptr<PathData>> pathList;

  // Turns the manager's own collider off and registers every path by name.
  void Init();
  // The path of that name, or null.
  std::shared_ptr<PathData> GetPathData(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<PathData>, std::less<>> _pathDic;
};

}  // namespace Tq7
