#pragma once

#include <gtest/gtest.h>

#include "support/child/scripted_child.hpp"

namespace app_testing {

// Waits until the map's dish buttons are all out (its OnStart), so a tap on one counts.
::testing::AssertionResult WaitForTheMapToStart(test_support::ScriptedChild& child);

}  // namespace app_testing
