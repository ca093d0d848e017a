/*
 * Checks the platform predicates, build target, URL opening, quality level, quit flag and
 * clipboard of a facts object, and the desktop opener that starts a program for a URL. The facts
 * object hands web and store addresses to the opener it owns and refuses the others tried here
 * with a warning. The desktop opener runs a real script that writes down its arguments, and the
 * test waits for the script's file to appear.
 */
#include "engine/app/application_facts.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/app/url_opener.hpp"
#include "engine/log/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

TEST(ApplicationFacts, ProfilePredicates) {
  struct Row {
    Platform platform;
    bool editor, mobile, standalone;
  };
  const Row rows[] = {
      {Platform::Editor, true, false, false},        {Platform::Android, false, true, false},
      {Platform::IPhonePlayer, false, true, false},  {Platform::LinuxPlayer, false, false, true},
      {Platform::WindowsPlayer, false, false, true}, {Platform::OSXPlayer, false, false, true},
  };
  ApplicationFacts facts;
  EXPECT_EQ(facts.platform(), Platform::Android);
  for (const Row& row : rows) {
    facts.set_platform(row.platform);
    EXPECT_EQ(facts.is_editor(), row.editor) << enum_name(row.platform);
    EXPECT_EQ(facts.is_mobile(), row.mobile) << enum_name(row.platform);
    EXPECT_EQ(facts.is_standalone_player(), row.standalone) << enum_name(row.platform);
  }
}

TEST(ApplicationFacts, BuildTargetIsChosenOnlyUnderEditor) {
  ApplicationFacts facts(Platform::Editor);
  EXPECT_EQ(facts.build_target(), Platform::Android);
  facts.set_build_target(Platform::IPhonePlayer);
  EXPECT_EQ(facts.build_target(), Platform::IPhonePlayer);
  // A player's target is its own platform; the choice made under Editor is kept aside and counts
  // again on return.
  facts.set_platform(Platform::LinuxPlayer);
  EXPECT_EQ(facts.build_target(), Platform::LinuxPlayer);
  facts.set_platform(Platform::Editor);
  EXPECT_EQ(facts.build_target(), Platform::IPhonePlayer);
}

TEST(ApplicationFacts, OpensOnlyWebAndStoreUrls) {
  ApplicationFacts facts;
  auto opener = std::make_unique<RecordingUrlOpener>();
  // Taken before the move: the unique_ptr hands over ownership but the object stays where it is,
  // so the reference is valid while facts holds it.
  const RecordingUrlOpener& recorded = *opener;
  facts.set_url_opener(std::move(opener));
  LogCapture capture;

  EXPECT_TRUE(facts.open_url("https://example.org/help"));
  EXPECT_TRUE(facts.open_url("HTTPS://EXAMPLE.ORG"));
  EXPECT_TRUE(facts.open_url("http://example.org"));
  EXPECT_TRUE(facts.open_url("market://details?id=x"));
  EXPECT_EQ(capture.count(LogLevel::Warning), 0u);

  // "httpx" shows that the whole scheme is compared, not just its start, and "example.org" that a
  // scheme is needed. Each refusal logs one warning, and none reaches the opener.
  for (std::string_view refused :
       {"file:///etc/passwd", "javascript:alert(1)", "httpx://a", "example.org", ""}) {
    EXPECT_FALSE(facts.open_url(refused)) << refused;
  }
  EXPECT_EQ(capture.count(LogLevel::Warning), 5u);
  EXPECT_TRUE(capture.contains(LogLevel::Warning, "'file:///etc/passwd'"));
  EXPECT_TRUE(capture.contains(LogLevel::Warning, "'javascript:alert(1)'"));
  EXPECT_EQ(recorded.opened(), (std::vector<std::string>{"https://example.org/help", "HTTPS://EXAMPLE.ORG",
                                                         "http://example.org", "market://details?id=x"}));
}

TEST(DesktopUrlOpener, MissingProgramLogsAWarning) {
  LogCapture capture;
  DesktopUrlOpener("no-such-url-opener-program").open("https://example.org");
  EXPECT_TRUE(capture.contains(LogLevel::Warning, "Could not start no-such-url-opener-program"));
}

// An opener program that writes its argument count and its arguments, each
// ended by a NUL, to "argv" beside itself.
std::string argv_recorder(const test_support::TempFolder& folder) {
  const std::string path = folder / "record-argv";
  // The output is written under a ".part" name and then renamed, so "argv" appears only when
  // complete and wait_for_file cannot read half of it.
  std::ofstream(path) << "#!/bin/sh\n"
                         "out=\"$(dirname \"$0\")/argv\"\n"
                         "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > \"$out.part\"\n"
                         "mv \"$out.part\" \"$out\"\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path;
}

// Polls up to 1000 × 10 ms, about 10 s. If the file never comes, the stream fails to open and the
// result is empty, so the test fails rather than hangs.
std::string wait_for_file(const std::string& path) {
  for (int i = 0; i < 1000 && !std::filesystem::exists(path); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DesktopUrlOpener, PassesTheUrlAsOneLiteralArgumentWithoutAShell) {
  test_support::TempFolder folder;
  const std::string planted = folder / "planted";
  // In a shell, the parts after ";", in "$(...)", in backquotes or after "*>" could create the
  // planted file, and the quotes, spaces and newline would split or change the argument.
  const std::string url = "https://example.org/a b?q=1;touch " + planted + "&x=$(touch " + planted +
                          ")|`touch " + planted + "` 'single' \"double\" *>" + planted + "\nsecond line";
  LogCapture capture;
  DesktopUrlOpener(argv_recorder(folder)).open(url);
  // One argument, the URL byte for byte. The closing NUL is built with a count because a "\0"
  // literal would be added as an empty string.
  EXPECT_EQ(wait_for_file(folder / "argv"), "1\n" + url + std::string(1, '\0'));
  EXPECT_FALSE(std::filesystem::exists(planted));
  EXPECT_EQ(capture.count(LogLevel::Warning), 0u);
}

TEST(ApplicationFacts, QualityLevelClampsIntoRange) {
  ApplicationFacts facts;
  EXPECT_EQ(facts.quality_level(), 2);
  EXPECT_EQ(ApplicationFacts::kQualityLevelNames[facts.quality_level()], "High");
  // The level serves as an index into the names, so it is held between 0 and 2: -1 becomes 0, and
  // 3 and 1000 become 2.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {-1, 0}, {3, 2}, {1000, 2}};
  for (auto [set, expected] : cases) {
    facts.set_quality_level(set);
    EXPECT_EQ(facts.quality_level(), expected) << set;
  }
}

TEST(ApplicationFacts, QuitRequestAndClipboard) {
  ApplicationFacts facts;
  EXPECT_FALSE(facts.quit_requested());
  facts.request_quit();
  EXPECT_TRUE(facts.quit_requested());
  facts.reset_quit_request();
  EXPECT_FALSE(facts.quit_requested());

  facts.set_clipboard_text("Пицца");
  EXPECT_EQ(facts.clipboard_text(), "Пицца");
}

}  // namespace
}  // namespace engine
