// A sprite's import sidecar ("<file>.png.import.json"), authored beside the image.
#include <cmath>

#include "engine/resources/sprite_import.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input{data, size};
  fuzz::FuzzEngine fuzz;
  std::string error;
  const auto settings = engine::SpriteImportSettings::parse(input.text(), &error);
  // The check runs one way: a refusal needs a message, but text that is accepted may leave one as
  // well.
  fuzz::require(settings.has_value() || !error.empty(), "a refused sidecar says why");
  return 0;
}
