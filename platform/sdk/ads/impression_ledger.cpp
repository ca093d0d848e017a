/*
 * Keeps two running totals in memory and mirrors them to a JSON file. The constructor restores
 * them, leaving zero for whatever is missing or unusable, and count() adds an impression, saves at
 * once and returns the new totals.
 */
#include "sdk/ads/impression_ledger.hpp"

#include <nlohmann/json.hpp>

#include "engine/data/authored_json.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"

namespace engine::sdk::ads {

ImpressionLedger::ImpressionLedger(std::string file_path) : file_path_(std::move(file_path)) {
  const auto text = fs::read_text(file_path_);
  if (!text) return;
  const auto state = parse_authored_json(*text, file_path_);
  if (!state || !state->is_object()) return;
  if (const auto revenue = state->find("lifetime_revenue"); revenue != state->end() && revenue->is_number()) {
    lifetime_revenue_ = revenue->get<double>();
  }
  // Only an integer is accepted as depth, so 2.5 is ignored, while revenue may be any number.
  if (const auto depth = state->find("impression_depth"); depth != state->end() && depth->is_number_integer()) {
    impression_depth_ = depth->get<std::int64_t>();
  }
}

ImpressionMeta ImpressionLedger::count(std::string network_name, std::string creative_id, double revenue) {
  lifetime_revenue_ += revenue;
  ++impression_depth_;
  save();
  return {std::move(network_name), std::move(creative_id), lifetime_revenue_, impression_depth_};
}

void ImpressionLedger::save() const {
  fs::create_folders(file_path_.substr(0, file_path_.rfind('/')));
  const nlohmann::json state{{"lifetime_revenue", lifetime_revenue_}, {"impression_depth", impression_depth_}};
  std::string error;
  // A failed write only warns: the totals in memory stay, and the next count() tries to write them
  // again.
  if (!fs::write_text(file_path_, state.dump(), &error)) log_warning(error);
}

}  // namespace engine::sdk::ads
