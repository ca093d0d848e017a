/*
 * Hands out the one state object the current engine keeps for this type.
 */
#include "game/classic/dough/hint_arrow_statics.hpp"

#include "engine/core/engine.hpp"

HintArrowStatics& HintArrowStatics::Get() { return engine::Engine::current().module_state<HintArrowStatics>(); }
