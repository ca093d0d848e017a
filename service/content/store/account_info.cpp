/*
 * Fetches a developer's store page and hands the id found there to a stored callback.
 * LoadMostImportantApp sends the GET, and OnLoaded picks the parser by platform. A null request, a
 * failed load or a page without an id is reported as std::nullopt, so the caller gets an answer in
 * these cases too.
 */
#include "service/content/store/account_info.hpp"

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/web/web_request.hpp"
#include "engine/web/web_services.hpp"
#include "service/content/store/store_hosts.hpp"
#include "service/content/store/store_page_parser.hpp"

namespace KWO::AppStore {

std::string AccountInfo::AccountPageURL(engine::Platform platform, std::string_view account_id) {
  if (platform == engine::Platform::IPhonePlayer) {
    return std::string(kAppHost) + "/us/developer/id" + std::string(account_id);
  }
  // The Android id is a path that already carries its query: "store/apps/dev?id=42" becomes
  // "/store/apps/dev?id=42&hl=en" after the host.
  return std::string(kWebHost) + "/" + std::string(account_id) + "&hl=en";
}

std::shared_ptr<engine::web::WebRequest> AccountInfo::LoadMostImportantApp(std::string_view account_id) {
  std::shared_ptr<engine::web::WebRequest> request =
      engine::Engine::current().module_state<engine::web::WebServices>().web().get(
          AccountPageURL(platform, account_id), StoreRequestOptions());
  if (!request) {
    engine::log_error("Load Account page with NULL operation");
    if (result) result(std::nullopt);
    return nullptr;
  }
  // The strong reference keeps this object alive until the reply; shared_from_this needs an owning
  // std::shared_ptr.
  request->on_completed([self = shared_from_this()](engine::AsyncOp& op) {
    self->OnLoaded(static_cast<const engine::web::WebRequest&>(op));
  });
  return request;
}

void AccountInfo::OnLoaded(const engine::web::WebRequest& request) {
  std::optional<std::string> package_id;
  if (request.result() != engine::web::WebResult::Success) {
    engine::log_warning("Load Account page error:" + request.error());
  } else {
    const std::string page = request.text();
    package_id = platform == engine::Platform::IPhonePlayer ? ParseiOSAccountPage(page) : ParseAndroidAccountPage(page);
  }
  if (result) result(package_id);
}

}  // namespace KWO::AppStore
