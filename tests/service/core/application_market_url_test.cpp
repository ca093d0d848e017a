/*
 * Checks the store link that ConstSettings builds for the current platform. Android uses the
 * application identifier, while iPhone depends on a store id from a provider and otherwise gives
 * an empty link and an error.
 */
#include <gtest/gtest.h>

#include "service/core/settings/const_settings.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

class ApplicationMarketUrlTest : public ServiceTest {
 protected:
  // Both facts are set before the link is requested, since GetApplicationMarketURL takes no
  // arguments.
  void On(engine::Platform platform) {
    engine_.facts().set_platform(platform);
    engine_.facts().set_identifier("com.kwo.cooking");
  }
};

TEST_F(ApplicationMarketUrlTest, AndroidOpensThePlayStoreWithTheReferrerOfTheApp) {
  On(engine::Platform::Android);
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
            "market://details?id=com.kwo.cooking&referrer=utm_source%3DOpenSelf%26utm_medium%3Dkwo_referral");
}

TEST_F(ApplicationMarketUrlTest, IPhoneWithoutAStoreIdGivesNoLinkAndTheError) {
  On(engine::Platform::IPhonePlayer);
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "");
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "ConstSettings: GetMarketURL( app_alias ) is empty"));
}

TEST_F(ApplicationMarketUrlTest, IPhoneLinksThroughTheDynamicLinkOfItsStoreId) {
  On(engine::Platform::IPhonePlayer);
  // The one id fills the host, the app path and the ibi and isi parameters.
  ConstSettings::SetStoreIdProvider([] { return std::string("123456"); });
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
            "https://123456.link.invalid/?link=https://apps.store.invalid/app/id123456&ibi=123456&isi=123456"
            "&utm_source=OpenSelf&utm_medium=kwo_referral&efr=1");
}

}  // namespace
}  // namespace KWO::testing
