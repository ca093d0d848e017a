#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"

namespace KWO {

// A named set of inactive copies of a template; a copy is in use while it is
// active in the hierarchy and goes back by being deactivated.
struct Pool {
  std::string name;
  engine::Ref<engine::SceneObject> pooledObject;
  int poolAmount = 10;
  bool willGrow = true;
  std::vector<engine::Ref<engine::SceneObject>> pooledObjects;

  // The first copy not active in the hierarchy, in list order; else a new
  // copy when the pool may grow; else null. Handing out does not activate.
  engine::SceneObject* GetPooledObject();
};

// The scene's pools, made at creation: each pool's copies are instantiated,
// deactivated and put under the container, then the pool is registered by
// name and the authored list is cleared.
class PoolManager : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<PoolManager> instance;
  };

  engine::Ref<engine::SceneObject> m_ObjectsContainer;
  std::vector<Pool> pools;
  std::map<std::string, Pool, std::less<>> poolsDictionary;
  bool isInited = false;

  static engine::Ref<PoolManager> instance();
  // Null for an unregistered name or without a pool manager in the scene.
  static Pool* GetPoolByName(std::string_view poolName);
  // A new inactive copy appended to the pool; it is not put under the container.
  static engine::SceneObject& AddObjectToPool(Pool& pool);
  static engine::SceneObject* objectsCointainer();
  static void SetDefaultContainer(engine::SceneObject& tempObject);
  // Finds the scene's pool manager; when found it becomes the instance and is initialised.
  static void InitSingletone();

  void awake() override;

 private:
  static State& StateOf();
  void Init();
  void FillPool(Pool& pool);
};

}  // namespace KWO
