/*
 * Pins down how RemoteConfig behaves when only its stand-by service can answer. The tests boot a
 * platform first and then go through the static RemoteConfig calls, where getters hand back the
 * caller's default unless throwOnNotFound is set. The parameterised test expects the same answers
 * on three platforms, while two later tests tell desktop and mobile apart by what reaches the log.
 */
#include <gmock/gmock.h>

#include "content_fixture.hpp"
#include "service/content/remote_config/remote_config.hpp"

namespace KWO::testing {
namespace {

using Services::RemoteConfig;
using Services::RemoteDictionary;

// This executable does not register the remote-configuration implementation,
// so every profile runs the stand-by service.
class RemoteConfigStandByTest : public ContentServiceTest, public ::testing::WithParamInterface<engine::Platform> {};

TEST_P(RemoteConfigStandByTest, GettersGiveDefaultsAndUpdateCallsBackAtOnce) {
  Boot(GetParam());
  // Has to come before the first getter: the read on the next line is enough to turn IsUpdated
  // true.
  EXPECT_FALSE(RemoteConfig::IsUpdated());
  EXPECT_EQ(RemoteConfig::GetString("name", "fallback"), "fallback");
  EXPECT_TRUE(RemoteConfig::IsUpdated());
  EXPECT_EQ(RemoteConfig::GetInt("count", 7), 7);
  EXPECT_TRUE(RemoteConfig::GetBool("flag", true));
  const RemoteDictionary fallback{{"level_1", 3}};
  EXPECT_EQ(RemoteConfig::GetDictionary("levels", fallback), fallback);
  int calls = 0;
  RemoteConfig::Update([&] { ++calls; });
  // No frame is stepped after Update, so a count of 1 means the callback ran inside the call.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(RemoteConfig::GetService().identifier(), "RemoteConfig update");
  EXPECT_FLOAT_EQ(RemoteConfig::GetService().progress(), 1.f);
}

INSTANTIATE_TEST_SUITE_P(Profiles, RemoteConfigStandByTest,
                         ::testing::Values(engine::Platform::LinuxPlayer, engine::Platform::Editor,
                                           engine::Platform::Android));

TEST_F(ContentServiceTest, DesktopProfileMakesTheStandByServiceSilently) {
  Boot(engine::Platform::LinuxPlayer);
  RemoteConfig::GetService();
  EXPECT_FALSE(log_.contains(engine::LogLevel::Exception, "RemoteConfig"));
}

TEST_F(ContentServiceTest, MobileProfileWithoutTheImplementationLogsOneExceptionAndStandsBy) {
  Boot(engine::Platform::Android);
  EXPECT_EQ(RemoteConfig::GetInt("count", 4), 4);
  // The repeated read shows that the exception is logged once and not again for a later read.
  EXPECT_EQ(RemoteConfig::GetInt("count", 4), 4);
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 1u);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, RemoteConfig::ServiceTypeName));
}

TEST_F(ContentServiceTest, ThrowOnNotFoundRethrowsTheServiceFailureNamingTheKey) {
  Boot(engine::Platform::LinuxPlayer);
  try {
    RemoteConfig::GetString("missing_key", "", /*throwOnNotFound=*/true);
    FAIL() << "no failure";
  } catch (const Services::KeyNotFoundError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("missing_key"));
  }
  EXPECT_THROW(RemoteConfig::GetDictionary("missing_key", std::nullopt, true), Services::KeyNotFoundError);
}

}  // namespace
}  // namespace KWO::testing
