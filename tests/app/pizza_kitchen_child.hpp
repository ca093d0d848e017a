#pragma once

#include <random>
#include <string_view>

#include "support/child/scripted_child.hpp"

// How the scripted child cooks in the pizza kitchen, from what the scene
// shows: the pin's strokes over the dough, taps on the blinking dots, the
// gravy boat's rows, pieces dragged onto their silhouettes and the cheese
// poured in rows. Each waits for its step's first line.
namespace pizza_child {

void RollTheDough(test_support::ScriptedChild& child);
void CutTheDough(test_support::ScriptedChild& child);
void PourTheSauce(test_support::ScriptedChild& child);
// Until the ingredient panel has slid in with its icons.
void WaitForTheIngredientPanel(test_support::ScriptedChild& child);
void ArrangeTheToppings(test_support::ScriptedChild& child);
// Random taps, drags, double taps and the back key, `moves` of them, while `scene` stays active.
void PlayRandomly(test_support::ScriptedChild& child, std::mt19937& random, std::string_view scene, int moves);
// The four in the kitchen's order.
void CookUpToTheToppings(test_support::ScriptedChild& child);

}  // namespace pizza_child
