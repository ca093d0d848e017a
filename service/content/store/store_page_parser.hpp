#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "service/content/store/application_info.hpp"

namespace KWO::AppStore {

// What the Android details page gave: the record, none when the page broke
// off after a marker, and whether it was no details page at all (no icon).
struct AndroidPageResult {
  std::optional<ApplicationInfo> info;
  bool wrong_page = false;
};

inline constexpr std::size_t kLongPageBytes = 400000;
inline constexpr std::size_t kLongPageSkip = 350000;
inline constexpr std::size_t kDescriptionLimit = 100;
inline constexpr std::size_t kDescriptionKept = 95;

// Fills `info` from a details page (the store's HTML; pages over 400000
// bytes are read from byte 350000).
AndroidPageResult ParseAndroidPage(std::string_view page, ApplicationInfo info);
// The first result of a lookup reply {"results": [...]}; none when empty.
std::optional<ApplicationInfo> ParseiOSLookup(std::string_view reply);
// The package id of the first application on a developer page.
std::optional<std::string> ParseAndroidAccountPage(std::string_view page);
std::optional<std::string> ParseiOSAccountPage(std::string_view page);

}  // namespace KWO::AppStore
