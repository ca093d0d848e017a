/*
 * Checks that the build's version text and identifier are not empty.
 */
#include "engine/core/build_info.hpp"

#include <gtest/gtest.h>

TEST(BuildInfo, CarriesVersionAndIdentifier) {
  EXPECT_FALSE(engine::BuildInfo::kVersionText.empty());
  EXPECT_FALSE(engine::BuildInfo::kIdentifier.empty());
}
