// Animation clips as authored files, from the asset folder and content bundles.
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzEngine fuzz;
  fuzz::load_as(fuzz, ".anim.json", {data, size});
  return 0;
}
