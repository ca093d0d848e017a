#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/platform.hpp"
#include "service/content/store/application_info.hpp"
#include "service/core/settings/language.hpp"

namespace KWO::AppStore {

// One refresh of the record from the store: the Android details page or the
// iOS lookup; its callbacks run in the order they joined.
class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
 public:
  ApplicationInfoLoader(engine::Platform platform, ApplicationInfo info, ApplicationInfo::Callback callback);

  // Sends the GET; `on_done` runs after the callbacks.
  void Start(ApplicationInfo::Callback on_done);
  void AddCallback(ApplicationInfo::Callback callback) { onLoaded.push_back(std::move(callback)); }
  const std::shared_ptr<engine::web::WebRequest>& Operation() const { return operation; }

  static std::string GetAndroidAppInfoURL(std::string_view package_id, Languages::Language language);
  static std::string GetiOSAppInfoURL(std::string_view package_id, Languages::Language language);
  static std::string GetiOSAppInfoURLById(std::string_view store_id, Languages::Language language);
  static std::string GetLanguageISO2(Languages::Language language, engine::Platform platform);

 private:
  void OnCompleted();
  std::optional<ApplicationInfo> ParseReply(std::string_view body) const;
  void CallBack(const std::optional<ApplicationInfo>& result);

  std::vector<ApplicationInfo::Callback> onLoaded;
  ApplicationInfo::Callback on_done_;
  std::shared_ptr<engine::web::WebRequest> operation;
  engine::Platform platform;
  ApplicationInfo info;
};

}  // namespace KWO::AppStore
