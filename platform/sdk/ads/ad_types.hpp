/*
 * Holds the vocabulary the ads code shares: formats, positions, consent, banner sizes, errors and
 * impression data. The enum tables tie enumerators to the names that enum_parse and enum_name work
 * with, so a renamed entry also changes what the JSON files must contain. Several enums are used
 * by number as well, which makes their values part of the contract.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/errors.hpp"
#include "engine/text/enum_table.hpp"

namespace engine::sdk::ads {

// AdManager indexes its slot array with these values, so they must run from 0 without gaps and
// stay below kAdTypeCount.
enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };
inline constexpr int kAdTypeCount = 3;

ENGINE_ENUM_TABLE(AdType, {AdType::Banner, "Banner"}, {AdType::Interstitial, "Interstitial"},
                  {AdType::Rewarded, "Rewarded"})

enum class AdPosition {
  // row_of() in banner_view.cpp depends on these numbers: 0 to 2 are the top row, 6 to 8 the
  // middle, and the rest count as bottom.
  TopCenter = 0,
  TopLeft = 1,
  TopRight = 2,
  BottomCenter = 3,
  BottomLeft = 4,
  BottomRight = 5,
  MiddleCenter = 6,
  MiddleLeft = 7,
  MiddleRight = 8,
  Undefined = 9,
};

ENGINE_ENUM_TABLE(AdPosition, {AdPosition::TopCenter, "TopCenter"}, {AdPosition::TopLeft, "TopLeft"},
                  {AdPosition::TopRight, "TopRight"}, {AdPosition::BottomCenter, "BottomCenter"},
                  {AdPosition::BottomLeft, "BottomLeft"}, {AdPosition::BottomRight, "BottomRight"},
                  {AdPosition::MiddleCenter, "MiddleCenter"}, {AdPosition::MiddleLeft, "MiddleLeft"},
                  {AdPosition::MiddleRight, "MiddleRight"}, {AdPosition::Undefined, "Undefined"})

enum class Consent { Accepted, Denied, Undefined };
ENGINE_ENUM_TABLE(Consent, {Consent::Accepted, "Accepted"}, {Consent::Denied, "Denied"},
                  {Consent::Undefined, "Undefined"})

// Banner sizes in dp; None is 0 x 0, Standard 320 x 50.
enum class BannerSize { None = 0, Standard = 1 };

ENGINE_ENUM_TABLE(BannerSize, {BannerSize::None, "None"}, {BannerSize::Standard, "Standard"})

struct AdError {
  // Stays 0 in a default-constructed error, which differs from both codes defined below.
  int code = 0;
  std::string message;
  std::string name;
  friend bool operator==(const AdError&, const AdError&) = default;
};

inline constexpr int kErrorNotReady = 1;
inline constexpr int kErrorNoFill = 3;
AdError not_ready_error();
AdError no_fill_error();

// What the SDK reports about an impression. Lifetime revenue (USD) and the
// impression depth count every impression of the installation.
struct ImpressionMeta {
  std::string network_name;
  std::string creative_id;
  // The running total after this impression, not its own worth: from an empty ledger at 0.001
  // each, the third impression carries 0.003.
  double lifetime_revenue = 0;
  std::int64_t impression_depth = 0;
  friend bool operator==(const ImpressionMeta&, const ImpressionMeta&) = default;
};

using MediationExtras = std::map<std::string, std::string>;

// Thrown by the builder on platforms without ads.
class AdsNotSupportedError : public EngineError {
 public:
  explicit AdsNotSupportedError(const std::string& message) : EngineError("AdsNotSupportedError", message) {}
};

}  // namespace engine::sdk::ads
