/*
 * Converts numbers to text and back with fixed punctuation and exact rounding. Shortest formatting
 * takes the fewest digits that read back as the same value and lays them out in fixed or
 * scientific notation. Fixed, percent and decimal-place rounding instead expand the double into
 * its full decimal digits and round that string, so no step adds a binary rounding error of its
 * own. Parsing first checks the whole trimmed text against a strict grammar and only then converts
 * it, giving nothing for bad or out-of-range input.
 */
#include "engine/text/number_text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/errors.hpp"
#include "engine/text/utf8.hpp"

namespace engine::text {

namespace {

constexpr int kFixedMinExponent = -5;  // 1e-5 and up print in fixed notation
constexpr int kFixedMaxExponent = 14;  // below 1e15

std::optional<std::string> special_value_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return std::nullopt;
}

void require_decimals(int decimals) {
  if (decimals < 0) throw ArgumentOutOfRangeError("decimals", "Decimals must not be negative.");
}

// Shortest round-trip digits d0 d1 d2 ... of a finite non-zero value, read
// as d0.d1d2... times ten to the `exponent`.
struct ShortestDigits {
  std::string digits;
  int exponent = 0;
};

// Splits the scientific form: 1234.5 prints as "1.2345e+03" and gives digits "12345" with exponent
// 3. The type matters: 0.1f yields the single digit "1", but widened to double it would yield
// 0.10000000149011612.
template <class T>
ShortestDigits shortest_digits(T magnitude) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific);
  const std::string_view text(buffer.data(), result.ptr);  // "d.ddde+XX" or "de-XX"
  const std::size_t e = text.find('e');
  ShortestDigits out;
  out.digits = text.substr(0, e);
  std::erase(out.digits, '.');
  // from_chars does not accept a leading plus, so it is stepped over; a minus is left for it to
  // read.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), out.exponent);
  return out;
}

// Three cases by where the point falls. 0.00123 has digits "123" and exponent -3, so two zeros go
// after "0."; 1500 has "15" and exponent 3, so two zeros are appended; 1234.5 is split after its
// fourth digit.
std::string lay_out_fixed(const ShortestDigits& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  const int integer_digits = d.exponent + 1;
  if (count <= integer_digits) return d.digits + std::string(static_cast<std::size_t>(integer_digits - count), '0');
  return d.digits.substr(0, integer_digits) + "." + d.digits.substr(integer_digits);
}

// The exponent has a sign and at least two digits: 1.5e20 gives "1.5E+20" and 1e-7 gives "1E-07".
std::string lay_out_scientific(const ShortestDigits& d) {
  const std::string mantissa = d.digits.size() == 1 ? d.digits : d.digits.substr(0, 1) + "." + d.digits.substr(1);
  return fmt::format("{}E{}{:02}", mantissa, d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
}

template <class T>
std::string format_shortest(T value) {
  if (auto special = special_value_text(value)) return *special;
  // Read from the sign bit rather than by comparison, so negative zero prints as "-0".
  const std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) return sign + "0";
  const ShortestDigits d = shortest_digits(std::abs(value));
  const bool fixed = d.exponent >= kFixedMinExponent && d.exponent <= kFixedMaxExponent;
  return sign + (fixed ? lay_out_fixed(d) : lay_out_scientific(d));
}

// The exact decimal expansion of a finite double: `digits` with the decimal
// point after the first `integer_digits` of them.
struct ExactDecimal {
  bool negative = false;
  std::string digits;
  std::size_t integer_digits = 0;
};

// A double m * 2^e with m odd has max(0, -e) binary fraction digits, and
// exactly as many decimal ones, so printing that many loses nothing.
int fraction_digit_count(double magnitude) {
  int exponent = 0;
  // The mantissa scaled by 2^53 is a whole number, and its trailing zero bits are not needed in
  // the fraction. For 0.75 the exponent is 0 and the scaled value is 3 * 2^51, so 53 - 0 - 51 = 2
  // digits are printed.
  const double mantissa = std::frexp(magnitude, &exponent);
  const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  if (bits == 0) return 0;
  return std::max(0, 53 - exponent - std::countr_zero(bits));
}

ExactDecimal exact_decimal(double value) {
  const double magnitude = std::abs(value);
  // Largest expansion: 309 integer digits, or 1074 fraction digits.
  std::array<char, 1400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::fixed, fraction_digit_count(magnitude));
  const std::string_view text(buffer.data(), result.ptr);
  ExactDecimal out;
  out.negative = std::signbit(value);
  // A whole number prints without a point; find then returns npos, and the minimum turns that into
  // the full length.
  out.integer_digits = std::min(text.find('.'), text.size());
  out.digits = text;
  std::erase(out.digits, '.');
  return out;
}

enum class Midpoint { kToEven, kAwayFromZero };

// Keeps `decimals` fraction digits (padding with zeros), rounding the rest off.
void round_to(ExactDecimal& d, int decimals, Midpoint midpoint) {
  // At least one digit is always kept, because the expansion has an integer digit even for values
  // below 1. The parity test below relies on that.
  const std::size_t keep = d.integer_digits + static_cast<std::size_t>(decimals);
  if (d.digits.size() <= keep) {
    d.digits.resize(keep, '0');
    return;
  }
  const char first_dropped = d.digits[keep];
  // Tells an exact half from anything above it: a dropped "50" is a tie, a dropped "501" is not.
  const bool beyond_half = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
  d.digits.resize(keep);
  const bool odd = ((d.digits.back() - '0') % 2) == 1;
  // Only an exact tie consults the midpoint rule: 2.5 to no decimals gives 2 to even and 3 away
  // from zero. The digits are those of the stored double, so 0.15 to one decimal gives 0.1, its
  // true value being slightly below 0.15.
  const bool up = first_dropped > '5' || (first_dropped == '5' && (beyond_half || midpoint == Midpoint::kAwayFromZero || odd));
  if (!up) return;
  auto digit = d.digits.rbegin();
  // Carries through trailing nines. If all are nines the number grows by a digit: 9.99 to one
  // decimal keeps "99", which becomes "100" with two integer digits, so 10.0.
  for (; digit != d.digits.rend() && *digit == '9'; ++digit) *digit = '0';
  if (digit == d.digits.rend()) {
    d.digits.insert(d.digits.begin(), '1');
    ++d.integer_digits;
  } else {
    ++*digit;
  }
}

std::string lay_out(const ExactDecimal& d) {
  // Moving the point for a percentage can leave leading zeros, as in "005" for 0.05; all but the
  // last integer digit may go.
  std::string_view integer = std::string_view(d.digits).substr(0, d.integer_digits);
  while (integer.size() > 1 && integer.front() == '0') integer.remove_prefix(1);
  // The sign survives rounding to zero: -0.001 with two decimals gives "-0.00".
  std::string out = d.negative ? "-" : "";
  out.append(integer);
  if (d.digits.size() > d.integer_digits) out.append(".").append(d.digits, d.integer_digits);
  return out;
}

// Multiplies by ten to the shift by moving the decimal point, which is exact where a floating
// multiplication might not be. With a shift of 2, 0.125 goes from "0.125" to "012.5" and rounds to
// 13 at no decimals.
std::string format_scaled(double value, int decimals, std::size_t shift) {
  require_decimals(decimals);
  if (auto special = special_value_text(value)) return *special;
  ExactDecimal d = exact_decimal(value);
  // Zeros are added first so that the moved point stays within the digits: 3 becomes "300".
  d.digits.resize(std::max(d.digits.size(), d.integer_digits + shift), '0');
  d.integer_digits += shift;
  round_to(d, decimals, Midpoint::kAwayFromZero);
  return lay_out(d);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view skip_sign(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return text;
}

std::size_t count_digits(std::string_view text) {
  return static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), is_digit) - text.begin());
}

// sign? digits ("." digits)? ([eE] sign? digits)? with a mantissa digit at least.
bool is_decimal_number(std::string_view text) {
  text = skip_sign(text);
  // Digits on both sides of the point count together, so "5." and ".5" pass while "." alone does
  // not.
  std::size_t mantissa_digits = count_digits(text);
  text.remove_prefix(mantissa_digits);
  if (!text.empty() && text.front() == '.') {
    text.remove_prefix(1);
    const std::size_t fraction = count_digits(text);
    mantissa_digits += fraction;
    text.remove_prefix(fraction);
  }
  if (mantissa_digits == 0) return false;
  if (text.empty()) return true;
  if (text.front() != 'e' && text.front() != 'E') return false;
  text = skip_sign(text.substr(1));
  return !text.empty() && count_digits(text) == text.size();
}

template <class T>
std::optional<T> parse_floating(std::string_view text) {
  text = trim(text);
  // from_chars would also take words such as "inf" and "nan"; this check keeps them out. The "NaN"
  // and "Infinity" texts that the formatters write therefore do not parse back.
  if (!is_decimal_number(text)) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);  // from_chars takes "-" only
  T value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // A number too large for the type, such as "1e999", gives nothing rather than infinity.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

struct IntegerText {
  bool negative = false;
  std::uint64_t magnitude = 0;
  bool beyond_64_bits = false;  // the magnitude does not fit any 64-bit type
};

std::optional<IntegerText> parse_integer_text(std::string_view text) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  text = trim(text);
  IntegerText out;
  out.negative = !text.empty() && text.front() == '-';
  text = skip_sign(text);
  // The whole text is checked before the loop, so stopping early on overflow cannot let a stray
  // character through.
  if (text.empty() || count_digits(text) != text.size()) return std::nullopt;
  for (const char c : text) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, as unsigned overflow would wrap silently. At 1844674407370955161 a
    // next digit of 5 still fits, reaching the 64-bit maximum, and a 6 does not.
    if (out.magnitude > (kMax - digit) / 10) {
      out.beyond_64_bits = true;
      break;
    }
    out.magnitude = out.magnitude * 10 + digit;
  }
  return out;
}

// The signed value when its magnitude is at most `max_positive` (one more for negatives).
template <class T>
std::optional<T> signed_value(const std::optional<IntegerText>& parsed, std::uint64_t max_positive) {
  if (!parsed || parsed->beyond_64_bits) return std::nullopt;
  // The negative range reaches one further: for 32 bits "-2147483648" is accepted and "2147483648"
  // is not.
  const std::uint64_t limit = parsed->negative ? max_positive + 1 : max_positive;
  if (parsed->magnitude > limit) return std::nullopt;
  if (!parsed->negative) return static_cast<T>(parsed->magnitude);
  // Two's complement negation of the magnitude, defined for the type's minimum too.
  return static_cast<T>(static_cast<std::int64_t>(0 - parsed->magnitude));
}

template <class T>
std::optional<T> unsigned_value(const std::optional<IntegerText>& parsed) {
  if (!parsed || parsed->beyond_64_bits || parsed->magnitude > std::numeric_limits<T>::max()) return std::nullopt;
  // "-0" is accepted as zero; other negative numbers are refused.
  if (parsed->negative && parsed->magnitude != 0) return std::nullopt;
  return static_cast<T>(parsed->magnitude);
}

}  // namespace

std::string format_float(float value) { return format_shortest(value); }

std::string format_double(double value) { return format_shortest(value); }

std::string format_fixed(double value, int decimals) { return format_scaled(value, decimals, 0); }

std::string format_percent(double value, int decimals) {
  // The sign is appended to special values too, so an infinite value gives "Infinity%".
  const std::string number = format_scaled(value, decimals, 2);
  return number + "%";
}

std::string format_min_digits(std::int64_t value, int digits) {
  // Negated as unsigned, because the smallest 64-bit integer has no positive signed counterpart.
  // The minus is not counted in the width: -5 with three digits gives "-005".
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return fmt::format("{}{:0{}}", value < 0 ? "-" : "", magnitude, std::max(digits, 1));
}

std::string_view bool_text(bool value) { return value ? "True" : "False"; }

std::optional<float> parse_float(std::string_view text) { return parse_floating<float>(text); }

std::optional<double> parse_double(std::string_view text) { return parse_floating<double>(text); }

std::optional<std::int32_t> parse_int32(std::string_view text) {
  return signed_value<std::int32_t>(parse_integer_text(text), std::numeric_limits<std::int32_t>::max());
}

std::optional<std::uint32_t> parse_uint32(std::string_view text) {
  return unsigned_value<std::uint32_t>(parse_integer_text(text));
}

std::optional<std::int64_t> parse_int64(std::string_view text) {
  return signed_value<std::int64_t>(parse_integer_text(text), std::numeric_limits<std::int64_t>::max());
}

std::optional<std::uint64_t> parse_uint64(std::string_view text) {
  return unsigned_value<std::uint64_t>(parse_integer_text(text));
}

double round_half_even(double value) {
  if (!std::isfinite(value)) return value;
  const double below = std::floor(value);
  const double fraction = value - below;  // exact
  double rounded = below;
  // floor rounds downwards for negatives too, and the tie rule still holds: -2.5 has below -3 and
  // fraction 0.5, and since -3 is odd the result is -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
  // Restores the sign of a zero result: -0.5 gives -0.0.
  return std::copysign(rounded, value);
}

double round_half_even(double value, int decimals) {
  require_decimals(decimals);
  if (!std::isfinite(value)) return value;
  ExactDecimal d = exact_decimal(value);
  // Rounds the decimal digits and reads them back, so the result is the double nearest to the
  // rounded decimal: 0.125 to two places is a tie and gives 0.12.
  round_to(d, decimals, Midpoint::kToEven);
  const std::string text = lay_out(d);
  double rounded = 0;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return rounded;
}

}  // namespace engine::text
