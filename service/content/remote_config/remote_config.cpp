/*
 * Chooses one remote-configuration service per engine and reads values through it. The getters and
 * both update methods go through GetService, which makes the service at the first call, while
 * IsUpdated only looks and never makes one. The getters share ReadOr, which turns an exception
 * into the default or lets it pass.
 */
#include "service/content/remote_config/remote_config.hpp"

#include <typeindex>

#include "engine/app/platform.hpp"
#include "engine/core/type_registry.hpp"
#include "service/core/logging/catched_exception.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace KWO::Services {

namespace {

RemoteConfig::State& StateOf() { return engine::Engine::current().module_state<RemoteConfig::State>(); }

// The registered implementation, made by its type name; throws when it is
// missing, cannot be made or is not a service.
std::shared_ptr<IService> CreateRegisteredService() {
  const engine::TypeRegistry& registry = engine::TypeRegistry::instance();
  const engine::TypeInfo* type = registry.find(RemoteConfig::ServiceTypeName);
  if (!type) throw engine::InvalidOperationError(std::string("Type not found: ") + RemoteConfig::ServiceTypeName);
  const engine::TypeInfo* service_type = registry.find(std::type_index(typeid(IService)));
  // The check needs IService itself in the registry, which RegisterServiceContentTypes puts there;
  // without that entry every implementation is refused.
  if (!service_type || !type->is_a(*service_type) || !type->create_value) {
    throw engine::InvalidCastError(type->full_name + " is not a remote configuration service");
  }
  // A registered service derives from IService alone, so the object starts with it.
  return std::static_pointer_cast<IService>(type->create_value());
}

// The getter's value; on a failure the default, or the failure when asked.
template <class T, class Read>
T ReadOr(Read read, T defaultValue, bool throwOnNotFound) {
  try {
    // GetService is called inside the try, so a failure while making the service is handled like a
    // failed read.
    return read(RemoteConfig::GetService());
  } catch (const std::exception&) {
    // Rethrows the same exception object, so the caller can still catch it by its own type, such
    // as KeyNotFoundError.
    if (throwOnNotFound) throw;
    return defaultValue;
  }
}

}  // namespace

std::shared_ptr<IService> RemoteConfig::CreateService() {
  if (!engine::is_mobile_platform(engine::Engine::current().facts().platform())) {
    return std::make_shared<InvalidService>();
  }
  try {
    return CreateRegisteredService();
  } catch (const std::exception& e) {
    CatchedException::Log("RemoteConfig", e);
    // GetService keeps this stand-by, so the registered implementation is not tried again for this
    // engine.
    return std::make_shared<InvalidService>();
  }
}

RemoteConfig::IService& RemoteConfig::GetService() {
  // A reference into the state, so the assignment below stores the service for later calls.
  std::shared_ptr<IService>& service = StateOf().service;
  if (!service) service = CreateService();
  return *service;
}

bool RemoteConfig::IsUpdated() {
  const std::shared_ptr<IService>& service = StateOf().service;
  return service && service->isDone();
}

void RemoteConfig::Update(Action callback) {
  IService& service = GetService();
  // The attempt may already have ended when the handler is offered. A refused handler is run below
  // instead, so the callback runs by one way only.
  if (!service.isDone() && service.AddOnUpdated(callback)) return;
  if (callback) callback();
}

void RemoteConfig::UpdateWhileSceneLoading() {
  // Called for its effect: before the first use the state's service is still null.
  GetService();
  SceneLoaderBase::AddLoadable(StateOf().service);
}

std::string RemoteConfig::GetString(const std::string& key, std::string defaultValue, bool throwOnNotFound) {
  return ReadOr([&](IService& s) { return s.GetString(key); }, std::move(defaultValue), throwOnNotFound);
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue, bool throwOnNotFound) {
  return ReadOr([&](IService& s) { return s.GetInt(key); }, defaultValue, throwOnNotFound);
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound) {
  return ReadOr([&](IService& s) { return s.GetBool(key); }, defaultValue, throwOnNotFound);
}

std::optional<RemoteDictionary> RemoteConfig::GetDictionary(const std::string& key,
                                                            std::optional<RemoteDictionary> defaultValue,
                                                            bool throwOnNotFound) {
  // A value that holds no dictionary is a successful read that gives none, so the default does not
  // replace it.
  return ReadOr([&](IService& s) { return s.GetDictionary(key); }, std::move(defaultValue), throwOnNotFound);
}

}  // namespace KWO::Services
