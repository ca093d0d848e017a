#pragma once

#include <initializer_list>

#include "support/child/scripted_child.hpp"

// The ways into and through a classic dish's chain that the classic children share.
namespace classic_testing {

// From the boot scene through the menu to the map, then a tap on the dish's map button.
void TapDishOnTheMap(test_support::ScriptedChild& child, const char* button);

using PlayScene = void (*)(test_support::ScriptedChild&);

// A dish's scenes played in order, then its eating scene, which leads back to the map.
void PlayThroughTheEatingToTheMap(test_support::ScriptedChild& child, std::initializer_list<PlayScene> scenes,
                                  int wait_frames);

}  // namespace classic_testing
