/*
 * Checks that the four 32-bit words of a hash keep their order through construction, hex text,
 * parsing and the split of a 64-bit pair.
 */
#include "engine/web/hash128.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace engine::web {
namespace {

TEST(Hash128, TextIsWordsInOrderAndParsesBack) {
  const Hash128 small(0, 0, 0, 7);
  // The text is padded to 32 digits, here 31 zeros and a 7.
  EXPECT_EQ(small.to_hex(), std::string(31, '0') + "7");
  const Hash128 mixed(0x01234567, 0x89abcdef, 0xdeadbeef, 0x00000010);
  EXPECT_EQ(mixed.to_hex(), "0123456789abcdefdeadbeef00000010");
  EXPECT_EQ(Hash128::parse(mixed.to_hex()), mixed);
  EXPECT_EQ(Hash128::parse("0123456789ABCDEFDEADBEEF00000010"), mixed);
  // Rejected are empty and short text, 31 and 33 digits, and two strings of the right length that
  // contain a character other than a hex digit.
  for (const std::string_view bad : {"", "0123", "0123456789abcdefdeadbeef0000001", "0123456789abcdefdeadbeef000000100",
                                     "0123456789abcdefdeadbeef0000001g", "-123456789abcdefdeadbeef00000010"}) {
    EXPECT_FALSE(Hash128::parse(bad)) << bad;
  }
}

TEST(Hash128, ZeroAndEquality) {
  EXPECT_TRUE(Hash128().is_zero());
  EXPECT_FALSE(Hash128(0, 0, 0, 1).is_zero());
  EXPECT_EQ(Hash128(1, 2, 3, 4), Hash128(1, 2, 3, 4));
  // The same words in another order make a different hash.
  EXPECT_NE(Hash128(1, 2, 3, 4), Hash128(4, 3, 2, 1));
}

TEST(Hash128, Xxh128HalvesMapToWords) {
  const Hash128 hash = Hash128::from_xxh128(0x0011223344556677ULL, 0x8899aabbccddeeffULL);
  // The high half comes first and splits into its upper and lower 32 bits: 0x0011223344556677
  // gives 0x00112233, then 0x44556677.
  EXPECT_EQ(hash.words(), (std::array<std::uint32_t, 4>{0x00112233, 0x44556677, 0x8899aabb, 0xccddeeff}));
  // XXH3-128 of the empty input, canonical form.
  EXPECT_EQ(Hash128::of({}).to_hex(), "99aa06d3014798d86001c324468d497f");
  const std::uint8_t bytes[] = {'a', 'b', 'c'};
  EXPECT_NE(Hash128::of(bytes), Hash128::of({}));
}

}  // namespace
}  // namespace engine::web
