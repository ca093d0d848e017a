#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/app/platform.hpp"

namespace engine {
class Engine;
}
namespace engine::web {
class WebRequest;
}

namespace KWO::AppStore {

class ApplicationInfoLoader;

// The application as the platform's store lists it; the field names are the
// JSON keys. Read from the device's cache, the resources or the store itself.
struct ApplicationInfo {
  static constexpr const char* fileName = "AppStoreInfo";
  static constexpr const char* androidAccountIdPrefix = "store/apps/dev";
  static constexpr const char* updateTimeStampPref = "AppStoreInfoUpdateTime";
  static constexpr float kRefreshDays = 2;

  using Callback = std::function<void(const std::optional<ApplicationInfo>&)>;

  std::string artworkUrl100;
  std::vector<std::string> ipadScreenshotUrls;
  std::string trackName;
  std::string description;
  std::string trackId;
  std::string artistId;
  std::string version;
  std::string bundleId;
  bool updateDisabled = false;

  const std::string& iconURL() const { return artworkUrl100; }
  std::string imageURL() const { return ipadScreenshotUrls.empty() ? std::string() : ipadScreenshotUrls.front(); }
  void set_imageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }
  const std::string& name() const { return trackName; }
  const std::string& accountId() const { return artistId; }

  nlohmann::json ToJson() const;
  // Members of a wrong type count as absent; none for anything but an object.
  static std::optional<ApplicationInfo> FromJson(const nlohmann::json& json);
  // Parsed without exceptions; none for text that is no JSON object.
  static std::optional<ApplicationInfo> Parse(std::string_view text);

  static std::optional<ApplicationInfo> GetCurrent();
  static std::optional<ApplicationInfo> GetCurrentFromResources(engine::Platform platform);
  // The running request, or null when answered at once.
  static std::shared_ptr<engine::web::WebRequest> UpdateCurrent(Callback callback, bool force);
  // The store id of this application on iPhone, as ConstSettings asks it.
  static std::string StoreIdOfThisApplication();

  friend bool operator==(const ApplicationInfo&, const ApplicationInfo&) = default;
};

// The record in use and the refresh in progress, per engine.
struct ApplicationInfoState {
  explicit ApplicationInfoState(engine::Engine&) {}
  std::optional<ApplicationInfo> current;
  std::shared_ptr<ApplicationInfoLoader> loader;
};

}  // namespace KWO::AppStore
