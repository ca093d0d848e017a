/*
 * Keeps named pools of reusable object copies. awake, or a lookup made while no instance is
 * registered, sets the instance and runs Init, which fills the authored pools and stores them in
 * the dictionary. GetPoolByName returns a pointer into that dictionary, and GetPooledObject picks
 * an inactive copy from the pool or adds one through AddObjectToPool.
 */
#include "game/shell/kit/pool_manager.hpp"

#include <utility>

#include "engine/core/errors.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/instantiate.hpp"

namespace KWO {

engine::SceneObject* Pool::GetPooledObject() {
  for (const auto& copy : pooledObjects) {
    // Empty handles are skipped. Until the caller activates the copy, another call returns the
    // same one.
    if (copy && !copy->active_in_hierarchy()) return copy.get();
  }
  if (willGrow) return &PoolManager::AddObjectToPool(*this);
  return nullptr;
}

PoolManager::State& PoolManager::StateOf() { return engine::Engine::current().module_state<State>(); }

engine::Ref<PoolManager> PoolManager::instance() { return StateOf().instance; }

void PoolManager::awake() {
  // Must come before Init, which returns at once when no instance is registered.
  StateOf().instance = ref_as<PoolManager>();
  Init();
}

void PoolManager::InitSingletone() {
  auto* manager = engine::Engine::current().find_object_of_type<PoolManager>();
  if (manager == nullptr) return;
  StateOf().instance = manager->ref_as<PoolManager>();
  manager->Init();
}

void PoolManager::Init() {
  if (!StateOf().instance) return;
  if (!m_ObjectsContainer) m_ObjectsContainer = object().engine().create_object("PooledObjects").ref();
  poolsDictionary.clear();
  for (Pool& pool : pools) {
    FillPool(pool);
    // emplace would silently keep the first pool of a repeated name, so a duplicate is raised as
    // an error instead.
    if (poolsDictionary.contains(pool.name)) {
      throw engine::ArgumentError("An item with the same key has already been added. Key: " + pool.name);
    }
    // Stores a copy of the filled pool, so the authored list can be cleared afterwards.
    poolsDictionary.emplace(pool.name, pool);
  }
  pools.clear();
}

void PoolManager::FillPool(Pool& pool) {
  pool.pooledObjects.clear();
  for (int i = 0; i < pool.poolAmount; ++i) {
    engine::SceneObject& copy = AddObjectToPool(pool);
    copy.transform().set_parent(&m_ObjectsContainer->transform());
  }
}

engine::SceneObject& PoolManager::AddObjectToPool(Pool& pool) {
  if (!pool.pooledObject) throw engine::NullReferenceError("The pool '" + pool.name + "' has no object to copy");
  engine::SceneObject& copy = engine::instantiate(*pool.pooledObject);
  copy.set_active(false);
  pool.pooledObjects.push_back(copy.ref());
  return copy;
}

Pool* PoolManager::GetPoolByName(std::string_view poolName) {
  if (!instance()) InitSingletone();
  const auto manager = instance();
  if (!manager) return nullptr;
  const auto found = manager->poolsDictionary.find(poolName);
  // std::map does not move its elements, so the pointer stays valid for as long as the entry
  // exists.
  return found == manager->poolsDictionary.end() ? nullptr : &found->second;
}

engine::SceneObject* PoolManager::objectsCointainer() {
  const auto manager = instance();
  return manager ? manager->m_ObjectsContainer.get() : nullptr;
}

void PoolManager::SetDefaultContainer(engine::SceneObject& tempObject) {
  if (auto* container = objectsCointainer()) tempObject.transform().set_parent(&container->transform());
}

}  // namespace KWO
