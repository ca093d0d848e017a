// The bundle manifest, downloaded as its own file and kept in the cache.
#include "engine/bundle/bundle_manifest.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input{data, size};
  fuzz::FuzzEngine fuzz;
  std::string error;
  const auto manifest = engine::BundleManifest::parse(input.text(), error);
  fuzz::require(manifest != nullptr || !error.empty(), "a refused manifest says why");
  if (!manifest) return 0;
  // What the manifest writes, it reads back the same.
  std::string again_error;
  const auto again = engine::BundleManifest::parse(manifest->to_json(), again_error);
  fuzz::require(again != nullptr && again->to_json() == manifest->to_json(), "the manifest round-trips");
  return 0;
}
