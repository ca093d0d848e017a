/*
 * Keeps the pancake count in module state; plita raises it and blinsl reads it.
 */
#include "game/classic/pancake/countblin.hpp"

#include "engine/core/engine.hpp"

int& countblin::count() { return engine::Engine::current().module_state<State>().count; }
