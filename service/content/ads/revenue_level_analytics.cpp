/*
 * Turns ad impressions into analytics events that are sent once per level. Init hooks the remote
 * config update, which rebuilds the level list in the module state, sorted from the largest
 * threshold down. Collect then compares an impression with that list, logs the level reached and
 * removes it, so the list shrinks until the next update. A preference flag per level name outlasts
 * the rebuilds and keeps an event from being sent again.
 */
#include "service/content/ads/revenue_level_analytics.hpp"

#include <algorithm>

#include "engine/app/platform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/content/remote_config/remote_config.hpp"
#include "service/core/analytics/analytics_manager.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO::ADS {

namespace {

RevenueLevelAnalytics::State& StateOf() {
  return engine::Engine::current().module_state<RevenueLevelAnalytics::State>();
}

bool OnIPhone() { return engine::Engine::current().facts().platform() == engine::Platform::IPhonePlayer; }

double AsDouble(const RevenueLevelAnalytics::Threshold& threshold) {
  return std::visit([](auto value) { return static_cast<double>(value); }, threshold);
}

// A JSON integer within int64 or a double; anything else is no threshold.
std::optional<RevenueLevelAnalytics::Threshold> ThresholdOf(const nlohmann::ordered_json& value) {
  if (value.is_number_integer()) {
    // Read as int64, a larger unsigned value would turn negative, and any measure from zero up
    // would then reach that level.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
      return std::nullopt;
    }
    return value.get<std::int64_t>();
  }
  if (value.is_number_float()) return value.get<double>();
  return std::nullopt;
}

}  // namespace

void RevenueLevelAnalytics::Init() { Services::RemoteConfig::Update(Function(&RevenueLevelAnalytics::OnRemoteConfigUpdated)); }

std::string RevenueLevelAnalytics::GetRevenueLevelKey() { return OnIPhone() ? "Revenue" : "Depth"; }

void RevenueLevelAnalytics::OnRemoteConfigUpdated() {
  const std::optional<Services::RemoteDictionary> dictionary =
      Services::RemoteConfig::GetDictionary("KWOAds" + GetRevenueLevelKey() + "Level", std::nullopt);
  // An absent dictionary leaves the current list alone, including the levels already removed from
  // it.
  if (!dictionary) return;
  std::vector<Level> levels;
  levels.reserve(dictionary->size());
  for (const auto& [name, value] : *dictionary) {
    if (const std::optional<Threshold> threshold = ThresholdOf(value)) levels.emplace_back(name, *threshold);
  }
  // Collect relies on this descending order; the stable sort leaves equal thresholds in dictionary
  // order.
  std::stable_sort(levels.begin(), levels.end(), &CompareOrderInDictionaryByValue);
  StateOf().config = std::move(levels);
}

bool RevenueLevelAnalytics::CompareOrderInDictionaryByValue(const Level& left, const Level& right) {
  return AsDouble(right.second) < AsDouble(left.second);
}

void RevenueLevelAnalytics::Collect(const std::optional<engine::sdk::ads::ImpressionMeta>& meta) {
  std::optional<std::vector<Level>>& config = StateOf().config;
  if (!meta || !config || config->empty()) return;
  const double measure = OnIPhone() ? meta->lifetime_revenue : static_cast<double>(meta->impression_depth);
  // The first match is the highest level reached: with thresholds 50, 20 and 5, a depth of 30
  // picks 20, and the next call at depth 31 picks 5.
  const auto reached =
      std::find_if(config->begin(), config->end(), [&](const Level& level) { return AsDouble(level.second) <= measure; });
  if (reached == config->end()) return;
  // The name reaches the preference store only as a bound key and the
  // analytics facade through its name check.
  const std::string flag = "kwoAdsAnalytic" + reached->first;
  engine::PreferenceStore& prefs = engine::Engine::current().prefs();
  if (prefs.get_int(flag, 0) == 0) {
    prefs.set_int(flag, 1);
    NextFrameCall::SavePrefs();
    AnalyticsManager::Log(reached->first, AnalyticsFields{{"value", meta->lifetime_revenue}, {"currency", std::string("USD")}});
  }
  // Removed even when the flag was already set, since otherwise this level would match again and
  // hide the lower ones. It comes last because the iterator supplies the name until then.
  config->erase(reached);
}

const std::optional<std::vector<RevenueLevelAnalytics::Level>>& RevenueLevelAnalytics::Config() { return StateOf().config; }

}  // namespace KWO::ADS
