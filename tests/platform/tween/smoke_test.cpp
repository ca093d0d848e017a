/*
 * Passes once the tween header compiles and the test program links.
 */
#include <gtest/gtest.h>

#include "tween/tw.hpp"

// The include above is what is tested; the body checks nothing.
TEST(TweenSmoke, Builds) { SUCCEED(); }
