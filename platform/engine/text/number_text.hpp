#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

// Invariant number text: "." as decimal point, no digit grouping, "-" for
// negatives, "NaN", "Infinity" and "-Infinity" for the special values.

// Shortest text that reads back to the same value. Fixed notation for
// 1e-5 <= |x| < 1e15, otherwise mantissa digits, "E", a sign and at least two
// exponent digits ("1E+15", "1.5E-06"). Negative zero gives "-0".
std::string format_float(float value);
std::string format_double(double value);

// Exactly `decimals` fraction digits ("F2"): the exact binary value rounded,
// a midpoint away from zero. Negative values keep their sign ("-0.00").
std::string format_fixed(double value, int decimals);
// The value times 100 with `decimals` fraction digits and "%" ("P1": 0.45 gives
// "45.0%"); rounded like format_fixed.
std::string format_percent(double value, int decimals);
// At least `digits` digits, zeros in front, sign before them ("D2": -5 gives "-05").
std::string format_min_digits(std::int64_t value, int digits);

std::string_view bool_text(bool value);  // "True" / "False"

// ASCII blanks around, an optional sign, digits with an optional "." (one digit
// at least), an optional exponent; nothing else. Values beyond the type's
// range, including those too small to be told from zero, give nothing.
std::optional<float> parse_float(std::string_view text);
std::optional<double> parse_double(std::string_view text);
// ASCII blanks around, an optional sign, decimal digits; out of range gives
// nothing ("-0" is a valid unsigned zero).
std::optional<std::int32_t> parse_int32(std::string_view text);
std::optional<std::uint32_t> parse_uint32(std::string_view text);
std::optional<std::int64_t> parse_int64(std::string_view text);
std::optional<std::uint64_t> parse_uint64(std::string_view text);

// Round to the nearest integer, a midpoint to the even one (-0.5 gives -0).
double round_half_even(double value);
// Round to `decimals` fraction digits (decimals >= 0), a midpoint to the even
// digit, judged on the exact binary value: 2.675 is stored below the midpoint,
// so it gives 2.67.
double round_half_even(double value, int decimals);

}  // namespace engine::text
