#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/engine.hpp"
#include "sdk/ads/ad_types.hpp"

namespace KWO::ADS {

// Analytics events sent once per install when the user's ad depth (on
// iPhone: the lifetime ad revenue) passes a threshold. The thresholds come
// from the remote value "KWOAds" + kind + "Level", an object of level names
// to numbers. Main thread only.
class RevenueLevelAnalytics {
 public:
  using Threshold = std::variant<std::int64_t, double>;
  using Level = std::pair<std::string, Threshold>;

  struct State {
    explicit State(engine::Engine&) {}
    // Largest threshold first; none before the first remote read.
    std::optional<std::vector<Level>> config;
  };

  // Reads the levels once the remote values are available.
  static void Init();
  // "Revenue" on iPhone, "Depth" elsewhere.
  static std::string GetRevenueLevelKey();
  // Rebuilds the levels from the remote dictionary; without one, keeps them.
  static void OnRemoteConfigUpdated();
  // Settles the highest level the impression reached, if any.
  static void Collect(const std::optional<engine::sdk::ads::ImpressionMeta>& meta);
  // Whether the right threshold is below the left: largest first.
  static bool CompareOrderInDictionaryByValue(const Level& left, const Level& right);

  static const std::optional<std::vector<Level>>& Config();
};

}  // namespace KWO::ADS
