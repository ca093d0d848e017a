#include "engine/app/platform.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Platform, NamesRoundTripIgnoringCase) {
  for (Platform platform : kAllPlatforms) {
    EXPECT_EQ(parse_platform(platform_name(platform)), platform);
  }
  EXPECT_EQ(platform_name(Platform::IPhonePlayer), "IPhonePlayer");
  EXPECT_EQ(parse_platform("linuxplayer"), Platform::LinuxPlayer);
  EXPECT_EQ(parse_platform("ANDROID"), Platform::Android);
  EXPECT_EQ(parse_platform("Android "), std::nullopt);
  EXPECT_EQ(parse_platform("Linux"), std::nullopt);
  EXPECT_EQ(parse_platform("1"), std::nullopt);
}

}  // namespace
}  // namespace engine
