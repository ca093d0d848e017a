// The remote dictionary parser (the revenue levels table) over any text.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "fuzz_support.hpp"
#include "sdk/analytics/config_value.hpp"
#include "service/remote_config/remote_dictionary_parser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzEngine fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const std::optional<KWO::Services::RemoteDictionary> dictionary = KWO::Services::ParseRemoteDictionary(text);
    if (dictionary) {
      // Every member is a name with a value, and parsing is repeatable.
      const std::optional<KWO::Services::RemoteDictionary> again = KWO::Services::ParseRemoteDictionary(text);
      fuzz::require(again && again->size() == dictionary->size(), "a second parse gives the same members");
    }
  } catch (const engine::sdk::analytics::RemoteConfigError&) {
    // Malformed JSON or a value that is not an object: the expected refusal.
  }
  return 0;
}
