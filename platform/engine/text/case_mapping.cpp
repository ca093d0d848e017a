// Simple case mapping of the scripts the game writes in (the to_upper and
// to_lower declared in utf8.hpp).
#include <algorithm>
#include <array>
#include <iterator>

#include "engine/text/utf8.hpp"

namespace engine::text {

namespace {

// Upper-case letters first..last (every `stride`-th one from first) whose lower
// case is `delta` code points away; each rule maps both ways.
struct CasePairs {
  char32_t first;
  char32_t last;
  int delta;
  int stride;
};

// ASCII letters take a fast path in to_lower and to_upper.
constexpr std::array kCasePairs{
    CasePairs{0x00C0, 0x00D6, 32, 1},    // Latin-1
    CasePairs{0x00D8, 0x00DE, 32, 1},
    CasePairs{0x0100, 0x012E, 1, 2},     // Latin Extended-A
    CasePairs{0x0132, 0x0136, 1, 2},
    CasePairs{0x0139, 0x0147, 1, 2},
    CasePairs{0x014A, 0x0176, 1, 2},
    CasePairs{0x0178, 0x0178, -121, 1},  // Ÿ ÿ
    CasePairs{0x0179, 0x017D, 1, 2},
    CasePairs{0x0370, 0x0372, 1, 2},     // Greek
    CasePairs{0x0376, 0x0376, 1, 1},
    CasePairs{0x037F, 0x037F, 116, 1},
    CasePairs{0x0386, 0x0386, 38, 1},
    CasePairs{0x0388, 0x038A, 37, 1},
    CasePairs{0x038C, 0x038C, 64, 1},
    CasePairs{0x038E, 0x038F, 63, 1},
    CasePairs{0x0391, 0x03A1, 32, 1},
    CasePairs{0x03A3, 0x03AB, 32, 1},
    CasePairs{0x03CF, 0x03CF, 8, 1},
    CasePairs{0x03D8, 0x03EE, 1, 2},
    CasePairs{0x03F7, 0x03F7, 1, 1},
    CasePairs{0x03F9, 0x03F9, -7, 1},
    CasePairs{0x03FA, 0x03FA, 1, 1},
    CasePairs{0x03FD, 0x03FF, -130, 1},
    CasePairs{0x0400, 0x040F, 80, 1},    // Cyrillic
    CasePairs{0x0410, 0x042F, 32, 1},
    CasePairs{0x0460, 0x0480, 1, 2},
    CasePairs{0x048A, 0x04BE, 1, 2},
    CasePairs{0x04C0, 0x04C0, 15, 1},
    CasePairs{0x04C1, 0x04CD, 1, 2},
    CasePairs{0x04D0, 0x04FE, 1, 2},
    CasePairs{0x0500, 0x052E, 1, 2},     // Cyrillic Supplement
};

// Mappings that hold in one direction only.
struct OneWay {
  char32_t from;
  char32_t to;
};

constexpr std::array kOnlyToLower{
    OneWay{0x0130, 0x0069},  // İ i
    OneWay{0x03F4, 0x03B8},  // ϴ θ
};

constexpr std::array kOnlyToUpper{
    OneWay{0x00B5, 0x039C},  // µ Μ
    OneWay{0x0131, 0x0049},  // ı I
    OneWay{0x017F, 0x0053},  // ſ S
    OneWay{0x03C2, 0x03A3},  // ς Σ
    OneWay{0x03D0, 0x0392}, OneWay{0x03D1, 0x0398}, OneWay{0x03D5, 0x03A6}, OneWay{0x03D6, 0x03A0},
    OneWay{0x03F0, 0x039A}, OneWay{0x03F1, 0x03A1}, OneWay{0x03F5, 0x0395},
};

bool is_upper_of(const CasePairs& pairs, char32_t c) {
  return c >= pairs.first && c <= pairs.last && (c - pairs.first) % static_cast<char32_t>(pairs.stride) == 0;
}

template <std::size_t N>
const OneWay* find_one_way(const std::array<OneWay, N>& table, char32_t c) {
  const auto* found = std::find_if(table.begin(), table.end(), [c](const OneWay& m) { return m.from == c; });
  return found == table.end() ? nullptr : found;
}

}  // namespace

char32_t to_lower(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
  if (const OneWay* one_way = find_one_way(kOnlyToLower, c)) return one_way->to;
  for (const CasePairs& pairs : kCasePairs) {
    if (is_upper_of(pairs, c)) return static_cast<char32_t>(static_cast<int>(c) + pairs.delta);
  }
  return c;
}

char32_t to_upper(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
  if (const OneWay* one_way = find_one_way(kOnlyToUpper, c)) return one_way->to;
  for (const CasePairs& pairs : kCasePairs) {
    const auto upper = static_cast<char32_t>(static_cast<int>(c) - pairs.delta);
    if (is_upper_of(pairs, upper)) return upper;
  }
  return c;
}

}  // namespace engine::text
