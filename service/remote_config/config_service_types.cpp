/*
 * Registers ConfigService with the engine under the name constant that RemoteConfig itself holds,
 * so both sides use the same text, and lists IService as its base type.
 */
#include "service/remote_config/config_service_types.hpp"

#include "engine/core/registration.hpp"
#include "service/content/remote_config/remote_config.hpp"
#include "service/remote_config/config_service.hpp"

namespace KWO::Services {

void RegisterConfigServiceTypes() {
  engine::register_value_type<ConfigService>({.short_name = "ConfigService",
                                              .full_name = RemoteConfig::ServiceTypeName,
                                              .module = "service_remote_config",
                                              .bases = {typeid(IService)}});
}

}  // namespace KWO::Services
