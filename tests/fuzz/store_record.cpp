// Store records as JSON: the cached file, the shipped resource and the
// lookup reply.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_support.hpp"
#include "service/content/store/application_info.hpp"
#include "service/content/store/store_page_parser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzEngine fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto record = KWO::AppStore::ApplicationInfo::Parse(text)) {
    const auto again = KWO::AppStore::ApplicationInfo::FromJson(record->ToJson());
    fuzz::require(again && *again == *record, "a record survives its own JSON");
  }
  KWO::AppStore::ParseiOSLookup(text);
  return 0;
}
