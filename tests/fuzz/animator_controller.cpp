// Animator controllers as authored files, from the asset folder and content bundles.
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzEngine fuzz;
  fuzz::load_as(fuzz, ".controller.json", {data, size});
  return 0;
}
