#pragma once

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
// The four in the kitchen's order.
void CookUpToTheToppings(test_support::ScriptedChild& child);

}  // namespace pizza_child
