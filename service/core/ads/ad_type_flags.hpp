#pragma once

#include <cstdint>

#include "engine/data/flag_enum.hpp"
#include "engine/text/enum_table.hpp"

namespace KWO::ADS {

// The ad types as a set: the small banner, the interstitial and the rewarded ad.
enum class AdTypeFlags : std::int32_t { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Everything = 7 };
ENGINE_ENUM_TABLE(AdTypeFlags, {AdTypeFlags::None, "None"}, {AdTypeFlags::Small, "Small"},
                  {AdTypeFlags::Interstitial, "Interstitial"}, {AdTypeFlags::Rewarded, "Rewarded"},
                  {AdTypeFlags::Everything, "Everything"})
ENGINE_FLAG_ENUM(AdTypeFlags)

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// The complement within Everything.
constexpr AdTypeFlags operator~(AdTypeFlags a) {
  return static_cast<AdTypeFlags>(~static_cast<std::int32_t>(a) & static_cast<std::int32_t>(AdTypeFlags::Everything));
}
constexpr AdTypeFlags& operator|=(AdTypeFlags& a, AdTypeFlags b) { return a = a | b; }
constexpr AdTypeFlags& operator&=(AdTypeFlags& a, AdTypeFlags b) { return a = a & b; }
// Whether every type of `flags` is in the set.
constexpr bool HasFlags(AdTypeFlags set, AdTypeFlags flags) { return (set & flags) == flags; }

}  // namespace KWO::ADS
