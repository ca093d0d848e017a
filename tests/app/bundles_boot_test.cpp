#include <gtest/gtest.h>

#include "engine/app/application_facts.hpp"
#include "service/content/bundles/bundle_behaviour.hpp"
#include "service/content/bundles/main_manifest.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "shipped_game.hpp"

namespace {

// The game ships with content bundles off: its menu boots on the resources
// storage, no manifest is asked for and no bundle component stays.
class ShippedBundlesTest : public app_testing::ShippedGame {};

TEST_F(ShippedBundlesTest, BundlesStayOffInTheShippedGame) {
  engine_.facts().set_platform(engine::Platform::Android);
  ASSERT_TRUE(ArriveAt("MainMenu"));
  EXPECT_NE(dynamic_cast<KWO::LocalizationResources*>(KWO::LocalizationManager::storage()), nullptr);
  EXPECT_EQ(KWO::AssetBundles::MainManifest::GetState(), KWO::AssetBundles::MainManifest::State::Empty);
  EXPECT_EQ(engine_.find_object_of_type<KWO::AssetBundles::BundleBehaviour>(true), nullptr);
  EXPECT_FALSE(log_.contains(engine::LogLevel::Error, "bundle"));
}

}  // namespace
