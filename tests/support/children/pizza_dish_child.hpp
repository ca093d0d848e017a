#pragma once

#include <string_view>

#include "support/child/scripted_child.hpp"

namespace pizza_dish {

constexpr int kOpeningFrames = 20 * 60;  // the intro's lines run about 15 s
constexpr int kCutsceneFrames = 30 * 60;

// From the boot to the map's dish buttons: 6 s on the menu (the ads manager
// exists 5 s into a run), the fade cleared, Play, the map started.
void GoToTheMap(test_support::ScriptedChild& child);

// On the intro: waits for the grid, taps the pizza `id`, checks that its card
// names `pizza`, waits for the choose button to grow and taps it.
void ChooseThePizza(test_support::ScriptedChild& child, int id, std::string_view pizza);

// Every record the run logged stays below an error.
void ExpectNoErrorLogged(const test_support::ScriptedChild& child);

}  // namespace pizza_dish
