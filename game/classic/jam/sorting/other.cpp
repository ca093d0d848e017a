/*
 * Announces the item's destruction through a shared event and answers taps with a random line from
 * qz-133 to qz-136.
 */
#include "game/classic/jam/sorting/other.hpp"

#include "engine/core/engine.hpp"

namespace JamRecipe::Sorting {

Other::State& Other::Statics() { return engine::Engine::current().module_state<State>(); }

void Other::on_destroy() { Statics().OtherDestroy.raise(*this); }

void Other::DropFromBasket(engine::Vector2 force) { Drop(force); }

void Other::OnTap() { SayLine(133, 137); }

}  // namespace JamRecipe::Sorting
