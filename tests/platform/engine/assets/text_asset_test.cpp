/*
 * Checks that decoding text bytes drops one UTF-8 byte order mark at the very start and keeps the
 * bytes after it.
 */
#include "engine/assets/text_asset.hpp"

#include <string_view>

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::string_view_literals;

// Two marks in a row lose just the first, and an incomplete mark stays. The sv literals keep the
// text behind an embedded nul.
TEST(TextAsset, OnlyALeadingByteOrderMarkIsRemoved) {
  const struct {
    std::string_view bytes;
    std::string_view expected;
  } cases[] = {
      {"\xEF\xBB\xBFhello", "hello"},
      {"hello", "hello"},
      {"\xEF\xBB\xBF", ""},
      {"", ""},
      {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
      {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
      {"\xEF\xBB", "\xEF\xBB"},
      {"line\0with nul"sv, "line\0with nul"sv},
  };
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(decode_text_asset(bytes), c.expected) << c.bytes;
  }
}

}  // namespace
}  // namespace engine
