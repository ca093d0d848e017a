/*
 * Decodes, encodes, measures, trims and splits UTF-8 held as raw bytes. Loops over code points
 * advance by the length decode_code_point reports, which is at least 1, so they end on malformed
 * input too. Case mapping decodes, maps and appends each code point, while comparing, splitting
 * and replacing work on bytes alone. Functions returning a string_view return a part of the
 * caller's buffer, which must outlive the result.
 */
#include "engine/text/utf8.hpp"

#include <algorithm>

namespace engine::text {

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

unsigned byte_at(std::string_view text, std::size_t pos) { return static_cast<unsigned char>(text[pos]); }

bool is_surrogate(char32_t code_point) { return code_point >= 0xD800 && code_point <= 0xDFFF; }

bool is_ill_formed(const DecodedCodePoint& decoded) {
  // A well-formed U+FFFD takes three bytes.
  return decoded.code_point == kReplacementCharacter && decoded.length == 1;
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_ascii_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool is_unicode_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

template <class Map>
std::string map_code_points(std::string_view text, Map map) {
  std::string out;
  // Only a first guess, since a mapped code point may take a different number of bytes.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const DecodedCodePoint decoded = decode_code_point(text, pos);
    // Appending the decoded U+FFFD would turn one bad byte into three, so the raw byte is copied
    // instead.
    if (is_ill_formed(decoded)) {
      out += text[pos];
    } else {
      append_code_point(out, map(decoded.code_point));
    }
    pos += decoded.length;
  }
  return out;
}

// Byte offset where the last code point of a non-empty text starts, or where
// its last byte stands when that byte ends no well-formed sequence.
std::size_t last_code_point_start(std::string_view text) {
  // Steps back over continuation bytes to at most four bytes from the end, the longest sequence
  // there is. On empty text size() - 1 would wrap, hence the precondition.
  std::size_t start = text.size() - 1;
  while (start > 0 && text.size() - start < 4 && (byte_at(text, start) & 0xC0U) == 0x80U) --start;
  // The sequence must end exactly at the end of the text. In C3 A9 80 the walk reaches C3, whose
  // two bytes stop one short, so the stray 80 is reported alone.
  if (decode_code_point(text, start).length == text.size() - start) return start;
  return text.size() - 1;
}

}  // namespace

DecodedCodePoint decode_code_point(std::string_view text, std::size_t pos) {
  const unsigned lead = byte_at(text, pos);
  if (lead < 0x80U) return {lead, 1};
  std::size_t length = 0;
  char32_t code_point = 0;
  // Lowest value that needs this length; anything below it is an overlong form, such as C0 80 for
  // zero.
  char32_t smallest = 0;
  if ((lead & 0xE0U) == 0xC0U) {
    length = 2, code_point = lead & 0x1FU, smallest = 0x80;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3, code_point = lead & 0x0FU, smallest = 0x800;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4, code_point = lead & 0x07U, smallest = 0x10000;
  } else {
    // A stray continuation byte or a lead from F8 up. The default result has length 1, so the
    // caller resumes at the very next byte.
    return {};
  }
  // Must come before the loop, which reads length - 1 further bytes unchecked.
  if (text.size() - pos < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = byte_at(text, pos + i);
    if ((next & 0xC0U) != 0x80U) return {};
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    code_point = (code_point << 6U) | (next & 0x3FU);
  }
  // Bit patterns alone let these through: F4 90 80 80 decodes to 0x110000.
  if (code_point < smallest || code_point > kMaxCodePoint || is_surrogate(code_point)) return {};
  return {code_point, length};
}

void append_code_point(std::string& out, char32_t code_point) {
  // Replaced before the length is chosen, so U+FFFD takes the three-byte branch below.
  if (code_point > kMaxCodePoint || is_surrogate(code_point)) code_point = kReplacementCharacter;
  const auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
  if (code_point < 0x80) {
    put(code_point);
  } else if (code_point < 0x800) {
    // U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, that is C3 A9.
    put(0xC0 | (code_point >> 6));
    put(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    put(0xE0 | (code_point >> 12));
    put(0x80 | ((code_point >> 6) & 0x3F));
    put(0x80 | (code_point & 0x3F));
  } else {
    put(0xF0 | (code_point >> 18));
    put(0x80 | ((code_point >> 12) & 0x3F));
    put(0x80 | ((code_point >> 6) & 0x3F));
    put(0x80 | (code_point & 0x3F));
  }
}

std::string encode_code_point(char32_t code_point) {
  std::string out;
  append_code_point(out, code_point);
  return out;
}

bool is_valid_utf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const DecodedCodePoint decoded = decode_code_point(text, pos);
    if (is_ill_formed(decoded)) return false;
    pos += decoded.length;
  }
  return true;
}

std::size_t code_point_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) pos += decode_code_point(text, pos).length;
  return count;
}

std::size_t utf16_length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const DecodedCodePoint decoded = decode_code_point(text, pos);
    // An ill-formed byte decodes to U+FFFD and so counts as one unit.
    units += decoded.code_point > 0xFFFF ? 2 : 1;
    pos += decoded.length;
  }
  return units;
}

std::string_view truncate_code_points(std::string_view text, std::size_t max_code_points) {
  std::size_t pos = 0;
  for (std::size_t count = 0; count < max_code_points && pos < text.size(); ++count) {
    // Moves by whole sequences, so the cut never falls inside a well-formed one.
    pos += decode_code_point(text, pos).length;
  }
  return text.substr(0, pos);
}

std::string to_upper(std::string_view text) {
  // The lambda selects the char32_t overload; the bare overloaded name could not be deduced as
  // Map.
  return map_code_points(text, [](char32_t c) { return to_upper(c); });
}

std::string to_lower(std::string_view text) {
  return map_code_points(text, [](char32_t c) { return to_lower(c); });
}

bool iequals(std::string_view a, std::string_view b) {
  // The size check must come first, because this form of std::equal takes no end for b and would
  // read past a shorter one.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

bool iless(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Compared as unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
    // Folding to lower case puts '_' (0x5F) before the letters.
    return static_cast<unsigned char>(ascii_lower(x)) < static_cast<unsigned char>(ascii_lower(y));
  });
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_ascii_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_ascii_space(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view trim_unicode(std::string_view text) {
  while (!text.empty()) {
    const DecodedCodePoint first = decode_code_point(text, 0);
    if (is_ill_formed(first) || !is_unicode_space(first.code_point)) break;
    text.remove_prefix(first.length);
  }
  // Text that is all white space is already empty here, so last_code_point_start gets at least one
  // byte.
  while (!text.empty()) {
    const std::size_t start = last_code_point_start(text);
    const DecodedCodePoint last = decode_code_point(text, start);
    if (is_ill_formed(last) || !is_unicode_space(last.code_point)) break;
    text.remove_suffix(text.size() - start);
  }
  return text;
}

std::vector<std::string> split(std::string_view text, char separator, SplitEmpty empty) {
  // The view refers to the parameter, which lives through the call; the parts are copies.
  return split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> split(std::string_view text, std::string_view separator, SplitEmpty empty) {
  std::vector<std::string> parts;
  const auto add = [&](std::string_view part) {
    if (!part.empty() || empty == SplitEmpty::kKeep) parts.emplace_back(part);
  };
  // find would match an empty separator at the same place forever, as start would not move.
  if (separator.empty()) {
    add(text);
    return parts;
  }
  std::size_t start = 0;
  for (std::size_t found = text.find(separator); found != std::string_view::npos;
       found = text.find(separator, start)) {
    add(text.substr(start, found - start));
    start = found + separator.size();
  }
  // When the text ends with a separator, start equals size() and substr gives an empty part:
  // "a,b," yields "a", "b" and "".
  add(text.substr(start));
  return parts;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
    out.append(text.substr(start, found - start)).append(to);
    // The search goes on in the source, not in the output, so inserted text is not matched again:
    // "aa" to "a" turns "aaa" into "aa".
    start = found + from.size();
  }
  out.append(text.substr(start));
  return out;
}

}  // namespace engine::text
