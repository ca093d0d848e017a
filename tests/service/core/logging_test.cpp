/*
 * Checks how log calls on a channel are filtered, tagged and turned into records, and how a caught
 * exception is wrapped before it is logged. The fixtures boot no game; each test sets the engine
 * facts it depends on, such as platform or development build, then calls the static log functions
 * and reads the result from the captured log. The wrapper is tested alone first, then through a
 * channel, where the tag and the caller's text become the wrapper's prefix.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/errors.hpp"
#include "service/core/logging/catched_exception.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

struct EnabledCase {
  KWODebug channel;
  std::uint8_t mode;
  bool development;
  bool expected;
};

// The rows that leave the mode at 0 depend on two settings flags, so this fixture loads settings
// in which one is on and the other off.
class AuthoredLoggingTest : public ServiceTest {
 protected:
  AuthoredLoggingTest() : ServiceTest("authored") {}  // scene_loader_debug on, audio_controller_debug off
};

// Mode 1 forces a channel on and mode 2 forces it off, whatever the build. Mode 0 falls back to
// the channel's own rule: ADS follows the development flag, while SceneLoader stays on even
// outside a development build.
TEST_F(AuthoredLoggingTest, IsEnabledFollowsOverrideThenChannelRule) {
  const std::vector<EnabledCase> table{
      {KWODebug::ADS, 0, true, true},          {KWODebug::ADS, 0, false, false},
      {KWODebug::Game, 1, false, true},        {KWODebug::Game, 2, true, false},
      {KWODebug::Game, 7, true, false},        {KWODebug::Audio, 0, true, false},
      {KWODebug::Audio, 1, false, true},       {KWODebug::SceneLoader, 0, false, true},
      {KWODebug::SceneLoader, 2, true, false}, {KWODebug::Analytics, 0, true, false},
      {KWODebug::Localization, 0, true, true},
  };
  for (const auto& row : table) {
    engine_.facts().set_development_build(row.development);
    // DebugMode returns a reference, so the write changes the stored override. It lasts into the
    // next row, which is why each row sets both the flag and the mode.
    KWODebugExtensions::DebugMode(row.channel) = row.mode;
    EXPECT_EQ(KWODebugExtensions::IsEnabled(row.channel), row.expected)
        << engine::enum_name(row.channel) << " mode " << int(row.mode) << " dev " << row.development;
  }
}

TEST_F(ServiceTest, TagIsTheChannelNameBetweenKwoAndThePointer) {
  EXPECT_EQ(KWODebugExtensions::GetTag(KWODebug::ADS), "KWO ADS \xE2\x96\xBA ");
  // In the editor the tag gains colour markup, and the Game channel shows the active scene's name
  // in place of its own.
  engine_.facts().set_platform(engine::Platform::Editor);
  EXPECT_EQ(KWODebugExtensions::GetTag(KWODebug::Audio), "<color=#8604CC><b>KWO Audio \xE2\x96\xBA </b></color>");
  EXPECT_EQ(KWODebugExtensions::GetTag(KWODebug::Game),
            "<color=#02BD8E><b>" + engine_.active_scene().name() + " \xE2\x96\xBA </b></color>");
}

TEST_F(ServiceTest, InfoPrintsOnlyForEnabledChannelsOthersAlways) {
  engine_.facts().set_development_build(false);
  KWODebugExtensions::Log(KWODebug::ADS, "hidden");
  KWODebugExtensions::Error(KWODebug::ADS, "shown");
  // An empty message is still written, as a record that holds the tag alone.
  KWODebugExtensions::Warning(KWODebug::ADS, "");
  ASSERT_EQ(log_.records().size(), 2u);
  EXPECT_EQ(log_.records()[0].message, "KWO ADS \xE2\x96\xBA shown");
  EXPECT_EQ(log_.records()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log_.records()[1].message, "KWO ADS \xE2\x96\xBA ");
}

TEST_F(ServiceTest, LogWithATargetNamesItsType) {
  // Info lines are dropped on a disabled channel, so the override is set before the line under
  // test.
  KWODebugExtensions::SetEnabled(KWODebug::Game, true);
  auto& agent = engine_.create_object("A").add_component<ProbeAgent>();
  KWODebugExtensions::Log(KWODebug::Game, agent, "ready");
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "KWO Game \xE2\x96\xBA ProbeAgent: ready"));
}

TEST(CatchedExceptionTest, WrapsTypeAndMessageAndCleansTheTrace) {
  const CatchedException plain("Loadable", std::runtime_error("gone"));
  EXPECT_STREQ(plain.what(), "Loadable runtime_error - gone");
  EXPECT_EQ(plain.StackTrace(), "\n^^^");
  const CatchedException engine_error("P", engine::ArgumentError("bad"));
  EXPECT_EQ(engine_error.Message(), "P ArgumentError - bad");
  // Wrapping a wrapper keeps the whole inner message after the new prefix and adds one more marker
  // line to the trace, so two layers give two markers.
  const CatchedException outer("Outer", plain);
  EXPECT_EQ(outer.Message(), "Outer CatchedException - Loadable runtime_error - gone");
  EXPECT_EQ(outer.StackTrace(), "\n^^^\n^^^");
}

TEST_F(ServiceTest, ExceptionOnAChannelUsesTheTagAndTheMessageAsPrefix) {
  KWODebugExtensions::Exception(KWODebug::Audio, "Play", std::logic_error("no clip"));
  const auto record = log_.find(engine::LogLevel::Exception, "no clip");
  ASSERT_TRUE(record);
  // The wrapper's own message starts at the tag; the type name before the colon is put in front
  // when the record is written.
  EXPECT_EQ(record->message, "CatchedException: KWO Audio \xE2\x96\xBA Play logic_error - no clip");
  EXPECT_EQ(record->stack_trace, "\n^^^");
  EXPECT_EQ(record->exception_type, "CatchedException");
}

}  // namespace
}  // namespace KWO::testing
