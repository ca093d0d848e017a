// Launch options: the input's lines are the arguments after the program name.
#include <string_view>
#include <vector>

#include "engine/app/launch_options.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzz::Input{data, size}.text();
  std::vector<std::string_view> args;
  while (!text.empty()) {
    // Without a newline find gives npos, and min turns that into the rest of the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    args.push_back(text.substr(0, end));
    // Skips the newline too, clamped at the end: "a\n\nb" gives "a", "" and "b", while "a\n" gives
    // just "a".
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  const auto parsed = engine::parse_launch_options(args);
  if (parsed) fuzz::require(parsed.value->window_width > 0 && parsed.value->window_height > 0, "a parsed window size is positive");
  return 0;
}
