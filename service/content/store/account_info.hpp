#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/platform.hpp"

namespace engine::web {
class WebRequest;
}

namespace KWO::AppStore {

// Finds the package id of the first application on a developer's store page.
class AccountInfo : public std::enable_shared_from_this<AccountInfo> {
 public:
  using Result = std::function<void(const std::optional<std::string>&)>;

  AccountInfo(engine::Platform platform, Result result) : platform(platform), result(std::move(result)) {}

  std::shared_ptr<engine::web::WebRequest> LoadMostImportantApp(std::string_view account_id);
  static std::string AccountPageURL(engine::Platform platform, std::string_view account_id);

 private:
  void OnLoaded(const engine::web::WebRequest& request);

  engine::Platform platform;
  Result result;
};

// The version check of the store: present, never reports an update.
struct CheckVersionModule {
  static bool IsAvailableUpdateApp() { return false; }
};

}  // namespace KWO::AppStore
