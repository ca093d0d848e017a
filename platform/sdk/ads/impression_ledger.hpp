#pragma once

#include <cstdint>
#include <string>

#include "sdk/ads/ad_types.hpp"

namespace engine::sdk::ads {

// Lifetime revenue and impression depth of the installation, kept in a JSON
// file across runs (<persistent data>/sdk/ads_state.json in the app).
class ImpressionLedger {
 public:
  explicit ImpressionLedger(std::string file_path);

  // Counts one impression worth `revenue` and gives its meta.
  ImpressionMeta count(std::string network_name, std::string creative_id, double revenue);

  double lifetime_revenue() const { return lifetime_revenue_; }
  std::int64_t impression_depth() const { return impression_depth_; }

 private:
  void save() const;

  std::string file_path_;
  double lifetime_revenue_ = 0;
  std::int64_t impression_depth_ = 0;
};

}  // namespace engine::sdk::ads
