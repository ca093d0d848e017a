/*
 * Checks the conversion between numbers and text in both directions, along with rounding to a
 * number of decimals. Most tests are tables of input and expected result, where an empty optional
 * means that the text must be refused. Formatting gives the shortest text that reads back to the
 * same value, or a fixed number of digits. The cases cluster at the edges: type limits, exact
 * midpoints, negative zero, and the sizes at which exponent form begins.
 */
#include "engine/text/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/errors.hpp"

namespace engine::text {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumberText, ShortestFloatText) {
  // Plain digits are used from 1e-5 up to just below 1e15, and exponent form outside that range,
  // with a sign and at least two exponent digits: 1e14F is written out, 1e15F becomes "1E+15" and
  // 9.9e-6F becomes "9.9E-06".
  const std::vector<std::pair<float, std::string>> cases{
      {0.1F, "0.1"},         {1.0F, "1"},           {-2.5F, "-2.5"},       {1e15F, "1E+15"},
      {123456.7F, "123456.7"}, {1e14F, "100000000000000"}, {1e-5F, "0.00001"},  {9.9e-6F, "9.9E-06"},
      {-0.0F, "-0"},         {0.0F, "0"},           {3.4028235e38F, "3.4028235E+38"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(format_float(value), text);
  EXPECT_EQ(format_float(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(format_float(std::numeric_limits<float>::infinity()), "Infinity");
}

TEST(NumberText, ShortestDoubleText) {
  // Doubles switch form at the same bounds as floats: 999999999999999 is still plain, while 1e15
  // is not. Exponents of three digits need no padding, as in "5E-324".
  const std::vector<std::pair<double, std::string>> cases{
      {0.1, "0.1"},
      {0.1F, "0.10000000149011612"},  // a float widened keeps its binary value
      {1e15, "1E+15"},
      {999999999999999.0, "999999999999999"},
      {-1.5e-7, "-1.5E-07"},
      {1e-5, "0.00001"},
      {0.000123, "0.000123"},
      {1e300, "1E+300"},
      {5e-324, "5E-324"},
      {-0.0, "-0"},
      {kNaN, "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(format_double(value), text);
}

TEST(NumberText, FixedPercentAndMinimumDigits) {
  EXPECT_EQ(format_fixed(3.14159, 2), "3.14");
  EXPECT_EQ(format_fixed(2.675, 2), "2.67");    // stored just below the midpoint
  EXPECT_EQ(format_fixed(0.125, 2), "0.13");    // an exact midpoint goes away from zero
  EXPECT_EQ(format_fixed(-0.125, 2), "-0.13");
  // Rounding up may carry into a new digit in front of the point.
  EXPECT_EQ(format_fixed(9.999, 2), "10.00");
  EXPECT_EQ(format_fixed(2.5, 0), "3");
  EXPECT_EQ(format_fixed(1234567.0, 1), "1234567.0");
  // The sign survives even when all remaining digits are zero.
  EXPECT_EQ(format_fixed(-0.001, 2), "-0.00");
  EXPECT_EQ(format_fixed(1e20, 2), "100000000000000000000.00");
  EXPECT_EQ(format_fixed(kNaN, 2), "NaN");

  EXPECT_EQ(format_percent(0.45, 1), "45.0%");
  EXPECT_EQ(format_percent(1.0, 0), "100%");
  // 0.0005 is 0.05 percent, which rounds up to 0.1 at one decimal.
  EXPECT_EQ(format_percent(0.0005, 1), "0.1%");
  EXPECT_EQ(format_percent(-0.1234, 2), "-12.34%");

  EXPECT_EQ(format_min_digits(5, 2), "05");
  // The minimum counts digits alone; the sign comes on top of it.
  EXPECT_EQ(format_min_digits(-5, 2), "-05");
  EXPECT_EQ(format_min_digits(123, 2), "123");
  EXPECT_EQ(format_min_digits(0, 0), "0");
  // The lowest value has no positive counterpart in 64 bits, so simply negating it to get its
  // digits would overflow.
  EXPECT_EQ(format_min_digits(std::numeric_limits<std::int64_t>::min(), 2), "-9223372036854775808");

  EXPECT_EQ(bool_text(true), "True");
  EXPECT_EQ(bool_text(false), "False");
  EXPECT_THROW(format_fixed(1.0, -1), ArgumentOutOfRangeError);
}

TEST(NumberText, ParsesFloatingPointText) {
  // Outer ASCII whitespace is trimmed, and digits may be absent on one side of the point but not
  // on both. An exponent mark needs digits after it. Separators, suffixes, hex and the words for
  // infinity and NaN are refused, although the formatters write those words. "1e400" is refused
  // rather than turned into infinity, and the last entry is a no-break space before a 1, which is
  // not trimmed.
  const std::vector<std::pair<std::string, std::optional<double>>> cases{
      {"1.5", 1.5},      {"  -2.25\t\n", -2.25}, {"+3", 3.0},       {".5", 0.5},     {"5.", 5.0},
      {"1e3", 1000.0},   {"1.5E-2", 0.015},      {"-0", -0.0},      {"", {}},        {"  ", {}},
      {".", {}},         {"1,5", {}},            {"1e", {}},        {"1e+", {}},     {"Infinity", {}},
      {"NaN", {}},       {"0x10", {}},           {"1.5f", {}},      {"+-1", {}},     {"1 000", {}},
      {"1e400", {}},     {"\u00A01", {}},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parse_double(text), value);
    if (value) {
      EXPECT_EQ(parse_float(text), static_cast<float>(*value));
    }
  }
  // -0.0 == 0.0 holds, so the table comparison cannot see a lost sign.
  EXPECT_TRUE(std::signbit(*parse_double("-0")));
  EXPECT_EQ(parse_float("0.1"), 0.1F);
  EXPECT_EQ(parse_float("1e39"), std::nullopt);  // beyond float, fine for double
  EXPECT_EQ(parse_double("1e39"), 1e39);
}

TEST(NumberText, ShortestTextReadsBack) {
  for (const double value : {0.1, 1.0 / 3.0, 2.675, 1e15, 1.5e-7, 123456789.125, 5e-324}) {
    EXPECT_EQ(parse_double(format_double(value)), value);
    // 5e-324 is too small for a float and narrows to zero, so its second check is a round trip of
    // "0".
    const auto narrow = static_cast<float>(value);
    EXPECT_EQ(parse_float(format_float(narrow)), narrow);
  }
}

TEST(NumberText, ParsesIntegers) {
  // One step past either limit is refused, not clamped or wrapped. Leading zeros and a plus sign
  // are fine, but a point or an exponent is not, even when the value would be whole.
  const std::vector<std::pair<std::string, std::optional<std::int32_t>>> int_cases{
      {"42", 42},         {" -17 ", -17},      {"+8", 8},          {"007", 7},
      {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", {}}, {"-2147483649", {}}, {"99999999999999999999", {}},
      {"", {}},           {"-", {}},           {"1.0", {}},        {"1e3", {}},     {"12a", {}},
  };
  for (const auto& [text, value] : int_cases) EXPECT_EQ(parse_int32(text), value) << '"' << text << '"';

  // A minus sign is accepted for unsigned types only if the value is zero: "-0" parses and "-1"
  // does not.
  const std::vector<std::pair<std::string, std::optional<std::uint32_t>>> uint_cases{
      {"4294967295", 4294967295U}, {"4294967296", {}}, {"0", 0U}, {"-0", 0U}, {"-1", {}}, {" +12 ", 12U},
  };
  for (const auto& [text, value] : uint_cases) EXPECT_EQ(parse_uint32(text), value) << '"' << text << '"';

  const std::vector<std::pair<std::string, std::optional<std::int64_t>>> int64_cases{
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"9223372036854775808", {}}, {"-9223372036854775809", {}}, {" -5 ", -5}, {"1.5", {}},
  };
  for (const auto& [text, value] : int64_cases) EXPECT_EQ(parse_int64(text), value) << '"' << text << '"';

  // The two oversized texts are the maximum plus one and the maximum times ten. A reader that
  // builds the value digit by digit meets the first overflow when adding the last digit and the
  // second when multiplying by ten.
  const std::vector<std::pair<std::string, std::optional<std::uint64_t>>> uint64_cases{
      {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
      {"18446744073709551616", {}}, {"184467440737095516150", {}}, {"-0", 0U}, {"-1", {}},
  };
  for (const auto& [text, value] : uint64_cases) EXPECT_EQ(parse_uint64(text), value) << '"' << text << '"';
}

TEST(NumberText, RoundsHalfToEven) {
  // Ties go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2, while values a hair off the
  // midpoint go to the nearer side. 4503599627370497 is 2^52 + 1, where doubles have no fraction
  // left; adding 0.5 and taking the floor would turn it into ...498.
  const std::vector<std::pair<double, double>> to_integer{
      {0.5, 0.0}, {1.5, 2.0}, {2.5, 2.0}, {3.5, 4.0}, {-0.5, -0.0}, {-1.5, -2.0},
      {2.4999999999999996, 2.0}, {0.5000000000000001, 1.0}, {-2.6, -3.0}, {4503599627370497.0, 4503599627370497.0},
  };
  for (const auto& [value, rounded] : to_integer) {
    SCOPED_TRACE(value);
    EXPECT_EQ(round_half_even(value), rounded);
    EXPECT_EQ(round_half_even(value, 0), rounded);
    // Equality treats -0.0 and 0.0 as the same, so the sign needs its own check: -0.5 must give
    // -0.0.
    EXPECT_EQ(std::signbit(round_half_even(value)), std::signbit(rounded));
    EXPECT_EQ(std::signbit(round_half_even(value, 0)), std::signbit(rounded));
  }
  EXPECT_EQ(round_half_even(2.675, 2), 2.67);
  // Unlike format_fixed, which sends the same midpoint away from zero to "0.13".
  EXPECT_EQ(round_half_even(0.125, 2), 0.12);  // exact midpoint to the even digit
  EXPECT_EQ(round_half_even(0.375, 2), 0.38);
  EXPECT_EQ(round_half_even(1.005, 2), 1.0);   // 1.00499999999999989...
  EXPECT_EQ(round_half_even(-1.25, 1), -1.2);
  EXPECT_EQ(round_half_even(9.96, 1), 10.0);
  // More decimals than a double can resolve must leave the value unchanged.
  EXPECT_EQ(round_half_even(0.1, 20), 0.1);
  // NaN is not equal to itself, so it has to be tested with isnan.
  EXPECT_TRUE(std::isnan(round_half_even(kNaN, 2)));
  EXPECT_EQ(round_half_even(kInf), kInf);
  EXPECT_THROW(round_half_even(1.0, -1), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace engine::text
