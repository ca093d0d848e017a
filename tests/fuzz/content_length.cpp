// The "Content-Length" header of a bundle download, as the server sends it.
#include <string>

#include "fuzz_support.hpp"
#include "service/content/bundles/content_length.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input{data, size};
  fuzz::FuzzEngine fuzz;
  const auto length = KWO::AssetBundles::ParseContentLength(input.text());
  if (!length) return 0;
  fuzz::require(*length >= 0, "a length is never negative");
  // A read length reads back the same from its own digits.
  fuzz::require(KWO::AssetBundles::ParseContentLength(std::to_string(*length)) == length, "the length round-trips");
  return 0;
}
