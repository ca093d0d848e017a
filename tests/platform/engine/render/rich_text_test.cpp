/*
 * Checks the rich text parser by comparing its runs with hand-written lists of text, bold flag and
 * colour. A table drives the first test, so a new markup rule needs one more row. The second test
 * calls the colour parser directly, the one that reads names and hex values.
 */
#include <gtest/gtest.h>

#include "engine/math/color32.hpp"
#include "engine/render/text/rich_text.hpp"

namespace engine::text {
namespace {

using Runs = std::vector<RichTextRun>;

// Nested tags split the text wherever the style changes: "<b><color=red>x</color>y</b>" gives a
// bold red "x", then a bold "y" without a colour. In the crossed row the colour pair wins, and
// both halves of the bold pair come out as text.
TEST(RichText, ParsesClosedTagsAndKeepsEverythingElseLiteral) {
  const Color red{1, 0, 0, 1};
  const Color half_green = Color32{0, 255, 0, 128}.to_color();
  struct Row {
    const char* markup;
    Runs expected;
  };
  const std::vector<Row> rows{
      {"plain", {{"plain", false, {}}}},
      {"a <b>bold</b> c", {{"a ", false, {}}, {"bold", true, {}}, {" c", false, {}}}},
      {"<color=red>1</color>2", {{"1", false, red}, {"2", false, {}}}},
      {"<color=#FF0000>x</color>", {{"x", false, red}}},
      {"<color=#00ff0080>x</color>", {{"x", false, half_green}}},
      {"<color=RED>x</color>", {{"x", false, red}}},
      {"<b><color=red>x</color>y</b>", {{"x", true, red}, {"y", true, {}}}},
      {"<color=red>a<color=blue>b</color>c</color>",
       {{"a", false, red}, {"b", false, Color{0, 0, 1, 1}}, {"c", false, red}}},
      // Unknown, malformed, unclosed, unopened and crossed tags stay literal.
      {"<i>x</i>", {{"<i>x</i>", false, {}}}},
      {"<color=nope>x</color>", {{"<color=nope>x</color>", false, {}}}},
      {"<color=#12345>x</color>", {{"<color=#12345>x</color>", false, {}}}},
      {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", false, {}}}},
      {"<b>open", {{"<b>open", false, {}}}},
      {"close</b>", {{"close</b>", false, {}}}},
      {"<b><color=red>x</b></color>", {{"<b>", false, {}}, {"x</b>", false, red}}},
      {"a < b > c", {{"a < b > c", false, {}}}},
      {"<<b>x</b>", {{"<", false, {}}, {"x", true, {}}}},
      {"", {}},
  };
  // The trace names the markup, since a failing comparison alone would not tell which row it came
  // from.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.markup);
    EXPECT_EQ(parse_rich_text(row.markup), row.expected);
  }
}

TEST(RichText, NamedColoursIncludeTheCommonOnes) {
  for (const char* name : {"red", "orange", "green", "yellow", "white", "black", "blue"}) {
    EXPECT_TRUE(parse_rich_text_color(name).has_value()) << name;
  }
  EXPECT_EQ(*parse_rich_text_color("orange"), (Color32{255, 165, 0, 255}.to_color()));
  // A hash sign with no digits is neither a name nor a hex value.
  EXPECT_FALSE(parse_rich_text_color("#").has_value());
}

}  // namespace
}  // namespace engine::text
