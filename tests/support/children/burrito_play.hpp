#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/scene_object.hpp"
#include "game/shell/audio/stream_group.hpp"
#include "support/child/scripted_child.hpp"

// The burrito as a child plays it: the hub, the corn, the vegetables, the
// meat, the drink and the folding, each only through real input.
// PlayToTheMap is the whole chain; the other functions are its steps.
namespace burrito_testing {

using test_support::ScriptedChild;

inline constexpr int kLongWait = 1800;

template <class T>
T& Script(ScriptedChild& child, std::string_view name) {
  engine::SceneObject* object = child.find(name);
  if (object == nullptr) throw std::logic_error("no " + std::string(name) + " in " + child.active_scene());
  return *object->get_component<T>();
}

// The stored "StateCookingScene", absent when the store has none.
std::optional<int> Stored(ScriptedChild& child);
// A clip of that name plays in the group.
bool Playing(std::string_view name, KWO::StreamGroup group = KWO::StreamGroup::FX);
// One of the background tracks of the scene's data object (on `holder`) plays.
bool MusicPlaying(ScriptedChild& child, std::string_view holder);
::testing::AssertionResult NoErrors(const ScriptedChild& child);

// From the map, once it has started, the hub's button, until the hub is entered.
::testing::AssertionResult EnterTheHub(ScriptedChild& child);
// Waits until `ready` holds, then taps the object.
::testing::AssertionResult TapWhen(ScriptedChild& child, std::string_view name, const std::function<bool()>& ready);
// Waits until the hub's ingredient may be tapped, then taps it.
::testing::AssertionResult TapWhenReady(ScriptedChild& child, std::string_view name);
// Swipes along each row of grains, left to right, until the corn scene finishes.
::testing::AssertionResult PickTheCorn(ScriptedChild& child);
// The five vegetables cut, one after the other.
::testing::AssertionResult SliceTheVegetables(ScriptedChild& child);
// The meat to the board, every piece into the pan, fifteen minutes, start.
::testing::AssertionResult FryTheMeat(ScriptedChild& child);
// Three tomatoes, the orange and the lime, the three further ingredients, the spatula.
::testing::AssertionResult MakeTheDrink(ScriptedChild& child);
// The fried meat's bowl, then the tortilla's three folds.
::testing::AssertionResult FoldTheBurrito(ScriptedChild& child);

// From the map's "Dishes/CookingScene" pressed on a fresh store: the hub,
// the corn, the hub, the vegetables, the hub, the meat, the drink, the hub
// and the map, checking the stored progress and each side scene's first
// line on the way.
void PlayToTheMap(ScriptedChild& child);
// Its first part: up to the frying scene started, the store holding 5.
void PlayToTheMeat(ScriptedChild& child);
// From the hub holding 5: the vegetable bowl's tap, until the frying scene has started.
void SendOnToTheMeat(ScriptedChild& child);
// Its second part, from the frying scene: the meat, the drink, the folding, the map.
void PlayFromTheMeat(ScriptedChild& child);

}  // namespace burrito_testing
