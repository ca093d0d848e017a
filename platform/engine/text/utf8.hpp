#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// Text is UTF-8 in std::string. Where a function reads code points, a byte that
// does not start a well-formed sequence (bad lead, overlong form, surrogate,
// beyond U+10FFFF, cut short) counts as one U+FFFD of one byte.

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

struct DecodedCodePoint {
  char32_t code_point = kReplacementCharacter;
  std::size_t length = 1;  // bytes consumed, at least 1
};

// Decodes the code point starting at byte `pos` (pos < text.size()).
DecodedCodePoint decode_code_point(std::string_view text, std::size_t pos);
// Appends the UTF-8 form of `code_point`; surrogates and values beyond
// U+10FFFF append U+FFFD.
void append_code_point(std::string& out, char32_t code_point);
std::string encode_code_point(char32_t code_point);

bool is_valid_utf8(std::string_view text);
std::size_t code_point_count(std::string_view text);
// Length in UTF-16 code units: code points above U+FFFF count two.
std::size_t utf16_length(std::string_view text);
// The longest prefix holding at most `max_code_points` code points.
std::string_view truncate_code_points(std::string_view text, std::size_t max_code_points);

// Simple (one to one) case mapping for ASCII, Latin-1, Latin Extended-A, Greek
// and Cyrillic; other code points and ill-formed bytes stay as they are.
char32_t to_upper(char32_t code_point);
char32_t to_lower(char32_t code_point);
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

// Byte-wise comparison with ASCII letters folded to lower case.
bool iequals(std::string_view a, std::string_view b);
bool iless(std::string_view a, std::string_view b);

// Removes ASCII white space (space, \t, \n, \v, \f, \r) from both ends.
std::string_view trim(std::string_view text);
// Removes Unicode White_Space code points from both ends.
std::string_view trim_unicode(std::string_view text);

enum class SplitEmpty { kKeep, kDrop };

std::vector<std::string> split(std::string_view text, char separator, SplitEmpty empty = SplitEmpty::kKeep);
// An empty separator gives the whole text as one part.
std::vector<std::string> split(std::string_view text, std::string_view separator,
                               SplitEmpty empty = SplitEmpty::kKeep);

// Replaces every non-overlapping occurrence, left to right; an empty `from`
// leaves the text as it is.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine::text
