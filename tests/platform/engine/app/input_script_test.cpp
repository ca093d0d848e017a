/*
 * Tests a text format for timed input events, from parsing and formatting to playing them back.
 * Each event line holds a time, a kind and its arguments; one bad line makes the whole result an
 * error that gives the line number, and loading from a file puts the path in front. Times may
 * repeat but not go back, and the player relies on them to hand events out when due.
 */
#include "engine/app/input_script.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

using Kind = ScriptedInputKind;

TEST(InputScript, ParsesEveryEventKind) {
  // The script mixes in what the parser has to skip: comments, an empty line, a tab, a CR before
  // the newline, leading spaces, and a last line without a newline.
  auto result = parse_input_script(
      "# a drag, then a tap and a key\n"
      "\n"
      "0.5 down 0.25 0.75\n"
      "0.5\tmove 0.5 0.75   # same time is fine\r\n"
      "1 up 1 0\n"
      "  2 tap 0 1\n"
      "2.25 key Escape\n"
      "3 text h\xc3\xa9llo");
  ASSERT_TRUE(result) << result.error;
  const std::vector<ScriptedInput> expected{
      {0.5, Kind::Down, 0.25f, 0.75f, ""},     {0.5, Kind::Move, 0.5f, 0.75f, ""},
      {1.0, Kind::Up, 1.0f, 0.0f, ""},         {2.0, Kind::Tap, 0.0f, 1.0f, ""},
      {2.25, Kind::Key, 0.0f, 0.0f, "Escape"}, {3.0, Kind::Text, 0.0f, 0.0f, "h\xc3\xa9llo"},
  };
  EXPECT_EQ(*result.value, expected);
}

TEST(InputScript, ErrorsNameTheLine) {
  struct Case {
    std::string_view script;
    std::string_view error;
  };
  const Case cases[] = {
      {"1 tap 0.5 0.5\n\n1 jump 0 0", "line 3: unknown event 'jump'"},
      {"x tap 0.5 0.5", "line 1: invalid time 'x'"},
      {"-1 tap 0.5 0.5", "line 1: invalid time '-1'"},
      {"1 tap 0.5", "line 1: expected 'T tap X Y'"},
      {"1 tap 0.5 0.5 0.5", "line 1: expected 'T tap X Y'"},
      {"1 down 1.5 0", "line 1: X and Y must be fractions of the screen from 0 to 1"},
      {"1 move 0 nan", "line 1: X and Y must be fractions of the screen from 0 to 1"},
      {"1 key", "line 1: expected 'T key NAME'"},
      {"1 text", "line 1: expected 'T text STRING'"},
      {"1 text two words", "line 1: expected 'T text STRING'"},
      {"1 text \xc3", "line 1: the text is not UTF-8"},
      {"# only\n1", "line 2: expected 'T KIND ...'"},
      {"2 tap 0 0\n1 tap 0 0", "line 2: time 1 is before the previous event's 2"},
  };
  for (const Case& c : cases) {
    auto result = parse_input_script(c.script);
    EXPECT_FALSE(result) << c.script;
    EXPECT_EQ(result.error, c.error);
  }
}

TEST(InputScript, FormattedEventsParseBackToThemselves) {
  // 1/3 and 2/3 must come back as the same floats, since the events are compared exactly. The "5"
  // has a literal of its own, or it would be read as a further hex digit of \xac.
  const std::vector<ScriptedInput> events{
      {0.0, Kind::Down, 0.1f, 0.7f, ""},       {0.008333, Kind::Move, 1.0f / 3.0f, 0.0f, ""},
      {0.008333, Kind::Up, 1.0f, 2.0f / 3.0f, ""}, {1.5, Kind::Tap, 0.0f, 1.0f, ""},
      {2.0, Kind::Key, 0.0f, 0.0f, "escape"}, {2.0, Kind::Text, 0.0f, 0.0f, "\xe2\x82\xac" "5"},
  };
  std::string script;
  for (const ScriptedInput& event : events) script += format_scripted_input(event) + "\n";
  // 0.1f is written as "0.1", not with the longer digits of its binary value.
  EXPECT_EQ(script.substr(0, script.find('\n')), "0 down 0.1 0.7");
  auto parsed = parse_input_script(script);
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_EQ(*parsed.value, events);
}

TEST(InputScript, LoadNamesTheFile) {
  const std::filesystem::path dir = testing::TempDir();
  const auto good = dir / "input_script_good.txt";
  std::ofstream(good) << "0 tap 0.5 0.5\n";
  auto loaded = load_input_script(good);
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_EQ(loaded.value->size(), 1u);

  const auto bad = dir / "input_script_bad.txt";
  std::ofstream(bad) << "0 tap 0.5\n";
  EXPECT_EQ(load_input_script(bad).error, bad.string() + ": line 1: expected 'T tap X Y'");
  EXPECT_NE(load_input_script(dir / "missing.txt").error.find("cannot open"), std::string::npos);
}

TEST(ScriptedInputPlayer, HandsOutEachEventOnceWhenDue) {
  ScriptedInputPlayer player(*parse_input_script("0 down 0 0\n0.5 move 0 0\n0.5 up 0 0\n2 key A").value);
  auto kinds = [](std::span<const ScriptedInput> events) {
    std::vector<Kind> out;
    for (const auto& event : events) out.push_back(event.kind);
    return out;
  };
  EXPECT_EQ(kinds(player.take_due(0.0)), std::vector<Kind>{Kind::Down});
  EXPECT_TRUE(player.take_due(0.25).empty());
  // Both events at 0.5 come out together in script order, and a second call with the same time
  // gives nothing. The outer parentheses keep the comma from splitting the macro argument.
  EXPECT_EQ(kinds(player.take_due(0.5)), (std::vector<Kind>{Kind::Move, Kind::Up}));
  EXPECT_TRUE(player.take_due(0.5).empty());
  EXPECT_FALSE(player.finished());
  // A late call still delivers: the key due at 2 comes out at 10, and only then is the player
  // finished.
  EXPECT_EQ(kinds(player.take_due(10.0)), std::vector<Kind>{Kind::Key});
  EXPECT_TRUE(player.finished());
  EXPECT_TRUE(player.take_due(20.0).empty());
}

}  // namespace
}  // namespace engine
