// The engine's remote settings as served: the file is re-read on each update
// and its values read back by key and type.
#include <fstream>

#include "engine/analytics/remote_settings.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input{data, size};
  fuzz::FuzzEngine fuzz;
  const std::string path = fuzz::scratch_folder() + "/remote_settings.json";
  std::ofstream(path, std::ios::binary).write(input.text().data(), static_cast<std::streamsize>(size));
  engine::analytics::RemoteSettings settings(fuzz.engine(), path);
  fuzz.step();
  fuzz::require(settings.update_count() == 1, "the settings updated once");
  for (const char* key : {"KWOAdsDepthLevel", "level", ""}) {
    settings.get_int(key, 10);
    settings.get_float(key, 1.5f);
    settings.get_string(key, "none");
    settings.get_bool(key, true);
  }
  return 0;
}
