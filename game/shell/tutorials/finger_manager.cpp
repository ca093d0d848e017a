/*
 * Keeps a per-engine pool of fingers and a list of registered tutorials. Init has to run before a
 * finger is first requested, because new fingers are instantiated from the template it loads. A
 * request reuses an available pooled finger or instantiates another, and either way the finger
 * comes back already occupied. KillAll stops the registered tutorials, and stopping one releases
 * its finger for reuse.
 */
#include "game/shell/tutorials/finger_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/resources/resources.hpp"
#include "game/shell/tutorials/finger_tutorial.hpp"
#include "game/shell/tutorials/finger_utils.hpp"

namespace KWO {

using KWO_Tutorials::Finger;

FingerManager::State& FingerManager::StateOf() {
  return engine::Engine::current().module_state<State>();
}

void FingerManager::Init() {
  State& state = StateOf();
  state.fingerPrefab = engine::Engine::current().resources().load<engine::Template>(kFingerPrefabPath);
  state.allTutorials.clear();
  std::shared_ptr<engine::skeleton::SkeletonData> data;
  // Without a template, a root or a skeleton, data stays null, and FingerUtils::Init then logs an
  // error instead of reading lengths.
  if (const engine::SceneObject* root = state.fingerPrefab ? state.fingerPrefab->root() : nullptr) {
    if (const auto* skeleton = root->get_component<engine::skeleton::SkeletonAnimation>()) {
      data = skeleton->skeleton_data;
    }
  }
  KWO_Tutorials::FingerUtils::Init(data);
}

engine::Ref<Finger> FingerManager::GetAvaliableFinger() {
  auto& list = StateOf().fingerList;
  // The index moves on only past live, occupied fingers: after an erase the next entry has already
  // slid into slot i.
  for (std::size_t i = 0; i < list.size();) {
    if (!list[i]) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (list[i]->isAvaliable()) {
      list[i]->Ocupy();
      return list[i];
    }
    ++i;
  }
  return CreateNewFinger();
}

engine::Ref<Finger> FingerManager::CreateNewFinger() {
  State& state = StateOf();
  engine::SceneObject* object = engine::instantiate(state.fingerPrefab);
  Finger* finger = object ? object->get_component<Finger>() : nullptr;
  if (!finger) throw engine::NullReferenceError("Object reference not set to an instance of an object.");
  engine::Ref<Finger> handle = finger->ref_as<Finger>();
  state.fingerList.push_back(handle);
  finger->Release();
  finger->Ocupy();
  return handle;
}

void FingerManager::Add(std::shared_ptr<KWO_Tutorials::FingerTutorial> tutorial) {
  StateOf().allTutorials.push_back(std::move(tutorial));
}

void FingerManager::KillAll() {
  // The list is moved out first, so an Add made while a tutorial stops changes the member list and
  // not the one being iterated.
  auto tutorials = std::move(StateOf().allTutorials);
  StateOf().allTutorials.clear();
  for (const auto& tutorial : tutorials) {
    if (tutorial) tutorial->Stop();
  }
}

}  // namespace KWO
