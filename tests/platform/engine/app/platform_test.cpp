/*
 * Checks that Platform values convert to their names and back; parsing ignores case but needs the
 * whole name, so a trailing space, a shortened name or a number gives nullopt.
 */
#include "engine/app/platform.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Platform, NamesRoundTripIgnoringCase) {
  for (Platform platform : enum_values<Platform>()) {
    EXPECT_EQ(enum_parse<Platform>(enum_name(platform)), platform);
  }
  EXPECT_EQ(enum_count<Platform>(), 6U);
  EXPECT_EQ(enum_name(Platform::IPhonePlayer), "IPhonePlayer");
  EXPECT_EQ(enum_parse<Platform>("linuxplayer"), Platform::LinuxPlayer);
  EXPECT_EQ(enum_parse<Platform>("ANDROID"), Platform::Android);
  EXPECT_EQ(enum_parse<Platform>("Android "), std::nullopt);
  EXPECT_EQ(enum_parse<Platform>("Linux"), std::nullopt);
  EXPECT_EQ(enum_parse<Platform>("1"), std::nullopt);
}

}  // namespace
}  // namespace engine
