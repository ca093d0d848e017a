/*
 * Makes the stand-by service's getters throw an error naming the key, which RemoteConfig turns
 * into the caller's default unless that caller asked for the failure.
 */
#include "service/content/remote_config/invalid_service.hpp"

namespace KWO::Services {

namespace {

// Being noreturn, it lets the getters below go without a return statement.
[[noreturn]] void ThrowNotFound(const std::string& key) {
  throw KeyNotFoundError("The remote value '" + key + "' was not found: no remote configuration service.");
}

}  // namespace

std::string InvalidService::GetString(const std::string& key) { ThrowNotFound(key); }
int InvalidService::GetInt(const std::string& key) { ThrowNotFound(key); }
bool InvalidService::GetBool(const std::string& key) { ThrowNotFound(key); }
std::optional<RemoteDictionary> InvalidService::GetDictionary(const std::string& key) { ThrowNotFound(key); }

}  // namespace KWO::Services
