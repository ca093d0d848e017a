/*
 * Moves the finished jar between two scenes and runs its pouring animation. AddFruit gathers
 * fruits as children, SaveOnLoad records the jar in the shared state and keeps its object through
 * the next load, and DropFruit hands the children over to a colander. MoveBack then rights the jar
 * and returns it.
 */
#include "game/classic/jam/sorting/jar.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace JamRecipe::Sorting {

namespace {

constexpr float kMoveTime = 1.5F;
constexpr float kTurnTime = 1;

}  // namespace

Jar::State& Jar::Statics() { return engine::Engine::current().module_state<State>(); }

void Jar::AddFruit(Fruit& fruit) {
  fruit.transform().set_parent(&transform());
  fruits.push_back(fruit.ref_as<Fruit>());
}

void Jar::SaveOnLoad() {
  Statics().SavedJar = ref_as<Jar>();
  engine::Engine::current().dont_destroy_on_load(object());
}

void Jar::ActiveForTap() {
  if (touchBc2d) touchBc2d->set_enabled(true);
}

// Taps go off first, so the jar cannot be tapped during the pour. The slide takes 1.5 seconds and
// the tilt 1 second, each awaited in turn.
engine::Coroutine Jar::DropFruit(engine::Ref<engine::Transform> colander) {
  if (touchBc2d) touchBc2d->set_enabled(false);
  if (shadow) shadow->set_active(false);
  const auto self = transform().ref_as<engine::Transform>();
  co_yield engine::tw::wait_for_completion(engine::tw::move(self, kOverColander, kMoveTime).ease(engine::tw::Ease::Linear));
  KWO::AudioController::PlaySound("Fruit_fall", KWO::StreamGroup::FX);
  co_yield engine::tw::wait_for_completion(engine::tw::rotate(self, kTipped, kTurnTime).ease(engine::tw::Ease::Linear));
  // One fruit changes parent per frame, so 25 fruits take 25 frames. AddFruit must not run
  // meanwhile, as growing the vector would invalidate this loop.
  for (const auto& fruit : fruits) {
    if (!fruit || !colander) continue;
    fruit->transform().set_parent(colander.get());
    co_yield engine::next_frame();
  }
}

engine::Coroutine Jar::MoveBack() {
  if (jarCollider) jarCollider->set_enabled(false);
  const auto self = transform().ref_as<engine::Transform>();
  co_yield engine::tw::wait_for_completion(engine::tw::rotate(self, {0, 0, 0}, kTurnTime).ease(engine::tw::Ease::Linear));
  const auto jar_shadow = shadow;
  // This move is not awaited: the routine ends after the 1 second turn, and the shadow returns 1.5
  // seconds later. The callback holds the shadow's ref, not the jar.
  engine::tw::move(self, kBack, kMoveTime).ease(engine::tw::Ease::Linear).on_complete([jar_shadow] {
    if (jar_shadow) jar_shadow->set_active(true);
  });
}

void Jar::Destroy() { engine::Engine::current().destroy(object()); }

}  // namespace JamRecipe::Sorting
