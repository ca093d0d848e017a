/*
 * Marks the finished dish to outlive its scene, then sets its flag and requests the eating scene.
 * Both entry points end in SwitchToEating and differ only in how they find the objects to keep.
 */
#include "game/classic/eating/dish_hand_over.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/shell/scenes/scene_loader.hpp"

namespace classic {

namespace {

void SwitchToEating(bool EatingController::State::*dish) {
  // Set before the switch is requested, because EatingController's awake reads the flag to know
  // what was carried over.
  EatingController::Statics().*dish = true;
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Eating);
}

}  // namespace

void HandOverDish(bool EatingController::State::*dish) {
  auto& engine = engine::Engine::current();
  // A carried piece inside the whole dish travels with it; only roots are marked.
  for (const char* tag : {"DontDestroy", "DontDestroyFull"}) {
    auto* carried = engine.find_with_tag(tag);
    if (carried && !carried->transform().parent()) engine.dont_destroy_on_load(*carried);
  }
  SwitchToEating(dish);
}

void HandOverDishNamed(std::string_view root, bool EatingController::State::*dish) {
  auto& engine = engine::Engine::current();
  if (auto* carried = engine.find(root)) engine.dont_destroy_on_load(*carried);
  SwitchToEating(dish);
}

}  // namespace classic
