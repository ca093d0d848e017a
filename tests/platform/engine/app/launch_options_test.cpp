/*
 * Checks how command-line arguments become a LaunchOptions value, and how one of those options
 * feeds the desktop facts. The parsing cases go through the local parse helper, except one that
 * uses the argc/argv form. A result tests true on success, and then its value is read; on failure
 * its error text is searched for an expected part. The reachability case skips parsing and hands
 * options built in code to configure_facts_for_desktop.
 */
#include "engine/app/launch_options.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/desktop_facts.hpp"

namespace engine {
namespace {

// Takes the list by value so that a braced list can be written at the call. The views point at
// string literals in this file, which outlive the returned result.
ParseResult<LaunchOptions> parse(std::vector<std::string_view> args) {
  return parse_launch_options(args);
}

TEST(LaunchOptions, DefaultsWithoutArguments) {
  auto result = parse({});
  // ASSERT rather than EXPECT: a failed result has no value to dereference on the next line.
  ASSERT_TRUE(result) << result.error;
  const LaunchOptions& options = *result.value;
  EXPECT_EQ(options.profile, Platform::Android);
  // For the optional members presence is tested, not the number inside, so a default of 0 would
  // count as set and fail here.
  EXPECT_FALSE(options.frames || options.seconds || options.dt || options.seed || options.data_dir);
  EXPECT_FALSE(options.scene || options.input_file || options.audio || options.reachability || options.log_scenes ||
               options.fail_on_error);
  EXPECT_FALSE(options.record_file);
  EXPECT_TRUE(options.screenshots.empty());
  EXPECT_EQ(options.window_width, 1280);
  EXPECT_EQ(options.window_height, 720);
}

TEST(LaunchOptions, ParsesEveryOption) {
  // Several values sit at an edge. The seed is 2^64 - 1, the largest unsigned 64-bit number;
  // linuxplayer must match although its case differs; and --screenshot comes twice to show that
  // repeats add up. --log-scenes and --fail-on-error take no value, so the argument after each is
  // read as the next option.
  auto result = parse({"--frames",     "600",
                       "--seconds",    "2.5",
                       "--dt",         "0.02",
                       "--profile",    "linuxplayer",
                       "--seed",       "18446744073709551615",
                       "--data-dir",   "/tmp/run",
                       "--scene",      "Menu",
                       "--input",      "taps.txt",
                       "--record",     "moves.txt",
                       "--screenshot", "a@1.5",
                       "--screenshot", "mail@home.png@0",
                       "--audio",      "null",
                       "--reachability", "1",
                       "--log-scenes", "--fail-on-error",
                       "--size",       "800x600"});
  ASSERT_TRUE(result) << result.error;
  const LaunchOptions& options = *result.value;
  EXPECT_EQ(options.frames, 600);
  EXPECT_EQ(options.seconds, 2.5);
  // 0.02 has no exact double, so equality needs the parser to round the text the same way as the
  // literal here.
  EXPECT_EQ(options.dt, 0.02);
  EXPECT_EQ(options.profile, Platform::LinuxPlayer);
  EXPECT_EQ(options.seed, 18446744073709551615ull);
  EXPECT_EQ(options.data_dir, "/tmp/run");
  EXPECT_EQ(options.scene, "Menu");
  EXPECT_EQ(options.input_file, "taps.txt");
  EXPECT_EQ(options.record_file, "moves.txt");
  EXPECT_EQ(options.screenshots, (std::vector<ScreenshotRequest>{{"a", 1.5}, {"mail@home.png", 0.0}}));
  EXPECT_EQ(options.audio, AudioBackendKind::kNull);
  EXPECT_EQ(options.reachability, InternetReachability::ViaCarrierDataNetwork);
  EXPECT_TRUE(options.log_scenes);
  EXPECT_TRUE(options.fail_on_error);
  EXPECT_EQ(options.window_width, 800);
  EXPECT_EQ(options.window_height, 600);
}

TEST(LaunchOptions, ArgvFormSkipsProgramName) {
  // The program name counts towards the 3 but must be skipped, because a bare word is otherwise
  // rejected as an unexpected argument.
  const char* argv[] = {"game_headless", "--frames", "3"};
  auto result = parse_launch_options(3, argv);
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.value->frames, 3);
}

TEST(LaunchOptions, RejectsInvalidInput) {
  struct Case {
    std::vector<std::string_view> args;
    // Only a part of the message is matched, so a case can pin the option's name alone or more of
    // the wording where that matters.
    std::string_view error_part;
  };
  // Each list breaks one rule. 18446744073709551616 is 2^64, one past the largest seed; "@2" has a
  // time but no file name; in the WxH form "0x600" is a width of 0; and "--frames=3" is unknown
  // because name and value must be separate arguments.
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"stray"}, "unexpected argument 'stray'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames: expected"},
      {{"--frames", "-3"}, "--frames"},
      {{"--frames", "10x"}, "got '10x'"},
      {{"--seconds", "-1"}, "--seconds"},
      {{"--seconds", "inf"}, "--seconds"},
      {{"--dt", "0"}, "--dt"},
      {{"--dt", "nan"}, "--dt"},
      {{"--profile", "Linux"}, "--profile"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--screenshot", "shot.png"}, "--screenshot"},
      {{"--screenshot", "@2"}, "--screenshot"},
      {{"--screenshot", "shot.png@-1"}, "--screenshot"},
      {{"--audio", "alsa"}, "--audio: expected sdl or null"},
      {{"--reachability", "3"}, "--reachability: expected 0 (none), 1 (carrier) or 2 (local network)"},
      {{"--reachability", "-1"}, "--reachability"},
      {{"--reachability", "carrier"}, "--reachability"},
      {{"--size", "800"}, "--size"},
      {{"--size", "0x600"}, "--size"},
      {{"--size", "800x"}, "--size"},
      {{"--frames=3"}, "unknown option '--frames=3'"},
  };
  for (const Case& c : cases) {
    auto result = parse(c.args);
    EXPECT_FALSE(result) << c.args.front();
    EXPECT_NE(result.error.find(c.error_part), std::string::npos) << result.error;
  }
}

TEST(LaunchOptions, UsageListsEveryOption) {
  const std::string usage = launch_usage("game");
  EXPECT_TRUE(usage.starts_with("usage: game [options]\n"));
  // Each entry with a value includes its placeholder, so a renamed placeholder fails here just
  // like a dropped option.
  for (std::string_view option :
       {"--frames N", "--seconds S", "--dt S", "--profile NAME", "--seed N", "--data-dir DIR", "--scene NAME",
        "--input FILE", "--record FILE", "--screenshot FILE@T", "--audio NAME", "--reachability N", "--log-scenes", "--fail-on-error", "--size WxH"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

TEST(LaunchOptions, ReachabilityReplacesTheOsReadingInTheDesktopFacts) {
  for (const auto reachability : {InternetReachability::NotReachable, InternetReachability::ViaCarrierDataNetwork,
                                  InternetReachability::ViaLocalAreaNetwork}) {
    // New facts for each value, so a reading left from the previous round cannot satisfy the
    // check.
    ApplicationFacts facts;
    LaunchOptions options;
    options.reachability = reachability;
    configure_facts_for_desktop(facts, options);
    EXPECT_EQ(facts.internet_reachability(), reachability) << enum_name(reachability);
  }
  // Without the option the facts follow the operating system. Both sides come from the live
  // machine, so this holds on any network that does not change between the two reads.
  ApplicationFacts facts;
  configure_facts_for_desktop(facts, LaunchOptions{});
  EXPECT_EQ(facts.internet_reachability(), read_system_reachability());
}

}  // namespace
}  // namespace engine
