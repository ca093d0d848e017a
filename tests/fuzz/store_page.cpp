// Store pages as the store module reads them: the details page and the
// developer pages of both stores.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.hpp"
#include "service/content/store/store_page_parser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzEngine fuzz;
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const auto result = KWO::AppStore::ParseAndroidPage(page, {});
  fuzz::require(!(result.info && result.wrong_page), "a wrong page gives no record");
  if (result.info) {
    fuzz::require(result.info->artworkUrl100.find("=w240") != std::string::npos, "the icon is of the wanted size");
  }
  const auto android = KWO::AppStore::ParseAndroidAccountPage(page);
  fuzz::require(!android || android->find('"') == std::string::npos, "a package id stops at the quote");
  KWO::AppStore::ParseiOSAccountPage(page);
  return 0;
}
