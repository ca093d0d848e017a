/*
 * Exercises UTF-8 helpers that count, validate, truncate, encode, change case, compare, trim,
 * split and replace. The tests share no state. Readable text sits in the literals as it is, so the
 * source must be compiled as UTF-8, while ill-formed input is spelled as hex bytes. Table rows run
 * inside a SCOPED_TRACE, so a failure shows the input it came from.
 */
#include "engine/text/utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::text {
namespace {

struct CountCase {
  std::string text;
  bool valid;
  std::size_t code_points;
  // Exceeds code_points only for code points above U+FFFF, which take two units: the emoji row is
  // 1 + 2 = 3.
  std::size_t utf16_units;
};

TEST(Utf8, CountsAndValidation) {
  const std::vector<CountCase> cases{
      {"", true, 0, 0},
      {"abc", true, 3, 3},
      {"Привет", true, 6, 6},                // 2-byte letters
      {"a€►", true, 3, 3},                   // 3-byte signs
      {"x😀", true, 2, 3},                   // 4-byte: a surrogate pair in UTF-16
      {"\xEF\xBF\xBD", true, 1, 1},          // a real U+FFFD
      {"a\xFF" "b", false, 3, 3},            // each bad byte counts as one
      {"\xC0\xAF", false, 2, 2},             // overlong '/'
      {"\xED\xA0\x80", false, 3, 3},         // surrogate
      {"\xE2\x82", false, 2, 2},             // cut short
      {"\xF4\x90\x80\x80", false, 4, 4},     // beyond U+10FFFF
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(is_valid_utf8(c.text), c.valid);
    EXPECT_EQ(code_point_count(c.text), c.code_points);
    EXPECT_EQ(utf16_length(c.text), c.utf16_units);
  }
}

TEST(Utf8, TruncationNeverSplitsACodePoint) {
  EXPECT_EQ(truncate_code_points("Привет", 3), "При");
  // The limit counts code points, not bytes: the two kept here take 1 + 3 = 4 bytes.
  EXPECT_EQ(truncate_code_points("a€b", 2), "a€");
  EXPECT_EQ(truncate_code_points("a€b", 1), "a");
  EXPECT_EQ(truncate_code_points("😀😀", 1), "😀");
  EXPECT_EQ(truncate_code_points("abc", 0), "");
  EXPECT_EQ(truncate_code_points("Ёж", 40), "Ёж");
}

TEST(Utf8, EncodeDecodeAtSequenceBoundaries) {
  // Pairs the last code point of one encoded length with the first of the next: 1 byte up to U+7F,
  // 2 up to U+7FF, 3 up to U+FFFF, then 4.
  for (const char32_t c : {U'\0', U'\x7F', U'\x80', U'\x7FF', U'\x800', U'\xFFFF', U'\x10000', U'\x10FFFF'}) {
    const std::string bytes = encode_code_point(c);
    const DecodedCodePoint decoded = decode_code_point(bytes, 0);
    EXPECT_EQ(decoded.code_point, c);
    EXPECT_EQ(decoded.length, bytes.size());
  }
  // A surrogate or a value past U+10FFFF has no encoding, so U+FFFD comes out instead of an error.
  EXPECT_EQ(encode_code_point(0xD800), "\xEF\xBF\xBD");
  EXPECT_EQ(encode_code_point(0x110000), "\xEF\xBF\xBD");
}

TEST(Utf8, CaseMappingOfTheCoveredScripts) {
  EXPECT_EQ(to_upper("Привет, Мир! ёж"), "ПРИВЕТ, МИР! ЁЖ");
  EXPECT_EQ(to_lower("СuttingScreenViewEvent"), "сuttingscreenviewevent");  // leading Cyrillic С
  EXPECT_EQ(to_upper("Σίσυφος"), "ΣΊΣΥΦΟΣ");                                // final sigma
  // Mapping looks at one letter at a time, so the last sigma does not become the final form.
  EXPECT_EQ(to_lower("ΣΊΣΥΦΟΣ"), "σίσυφοσ");
  EXPECT_EQ(to_upper("ærøskøbing łódź ÿ"), "ÆRØSKØBING ŁÓDŹ Ÿ");
  EXPECT_EQ(to_lower("ÆRØSKØBING ŁÓDŹ Ÿ"), "ærøskøbing łódź ÿ");
  EXPECT_EQ(to_upper("ß ı"), "ß I");       // no single upper case letter; dotless i
  // The literal is split because b is a hex digit and would be read as part of the escape.
  EXPECT_EQ(to_upper("a\xFF" "b"), "A\xFF" "B");  // ill-formed bytes stay untouched
  EXPECT_EQ(to_upper("日本"), "日本");
}

TEST(Utf8, CasePairsMapBackAndForth) {
  // Letters that share a counterpart with another cannot make the round trip: U+0131 goes up to I,
  // which comes down to i.
  const std::u32string one_way = U"\u0130\u03F4\u00B5\u0131\u017F\u03C2\u03D0\u03D1\u03D5\u03D6\u03F0\u03F1\u03F5";
  for (char32_t c = 0; c < 0x0530; ++c) {
    if (one_way.find(c) != std::u32string::npos) continue;
    SCOPED_TRACE(static_cast<unsigned>(c));
    if (to_lower(c) != c) {
      EXPECT_EQ(to_upper(to_lower(c)), c);
    }
    if (to_upper(c) != c) {
      EXPECT_EQ(to_lower(to_upper(c)), c);
    }
  }
}

TEST(Utf8, AsciiCaseInsensitiveComparison) {
  EXPECT_TRUE(iequals("Map", "mAP"));
  EXPECT_FALSE(iequals("Map", "Maps"));
  EXPECT_FALSE(iequals("Привет", "привет"));  // ASCII letters only
  EXPECT_TRUE(iless("apple", "Banana"));
  EXPECT_FALSE(iless("Banana", "apple"));
  // Neither of two strings that differ only in case is less, as a sort order needs for equivalent
  // keys.
  EXPECT_FALSE(iless("a", "A"));
  EXPECT_FALSE(iless("A", "a"));
  EXPECT_TRUE(iless("ab", "ABC"));
  // 0xD0 is 208, above 'z' at 122; as a signed char it would be negative and sort first.
  EXPECT_TRUE(iless("z", "\xD0\x90"));  // bytes above ASCII compare unsigned
}

TEST(Utf8, Trim) {
  EXPECT_EQ(trim("  \t x y \r\n\v\f"), "x y");
  EXPECT_EQ(trim("\u00A0x"), "\u00A0x");
  EXPECT_EQ(trim(" \n "), "");
  EXPECT_EQ(trim_unicode("\u00A0\u3000 x y\u2003\u2028"), "x y");
  // U+00A0 is the bytes C2 A0, so trimming from the end must match a whole code point, not its
  // last byte.
  EXPECT_EQ(trim_unicode("x\xA0"), "x\xA0");  // a lone continuation byte is not U+00A0
  EXPECT_EQ(trim_unicode("\u3000"), "");
}

struct SplitCase {
  std::string text;
  std::string separator;
  SplitEmpty empty;
  std::vector<std::string> parts;
};

TEST(Utf8, Split) {
  // With kKeep, n separators give n + 1 parts, so empty text still gives one; an empty separator
  // never cuts.
  const std::vector<SplitCase> cases{
      {"a,b,,c", ",", SplitEmpty::kKeep, {"a", "b", "", "c"}},
      {"a,b,,c", ",", SplitEmpty::kDrop, {"a", "b", "c"}},
      {",", ",", SplitEmpty::kKeep, {"", ""}},
      {"", ",", SplitEmpty::kKeep, {""}},
      {"", ",", SplitEmpty::kDrop, {}},
      {"a::b::", "::", SplitEmpty::kKeep, {"a", "b", ""}},
      {"ёж::уж", "::", SplitEmpty::kDrop, {"ёж", "уж"}},
      {"a::b", "", SplitEmpty::kKeep, {"a::b"}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.text + " by " + c.separator);
    EXPECT_EQ(split(c.text, c.separator, c.empty), c.parts);
    // The single-character overload must agree with the string one wherever the separator fits in
    // one char.
    if (c.separator.size() == 1) {
      EXPECT_EQ(split(c.text, c.separator[0], c.empty), c.parts);
    }
  }
}

TEST(Utf8, ReplaceAll) {
  // Matches are taken from the left without overlap: the first two letters become b and the third
  // is left over.
  EXPECT_EQ(replace_all("aaa", "aa", "b"), "ba");
  EXPECT_EQ(replace_all("a.b.c", ".", "::"), "a::b::c");
  EXPECT_EQ(replace_all("abc", "b", ""), "ac");
  EXPECT_EQ(replace_all("abc", "", "x"), "abc");
  EXPECT_EQ(replace_all("{0} из {0}", "{0}", "5"), "5 из 5");
}

}  // namespace
}  // namespace engine::text
