#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.hpp"
#include "service/content/remote_config/i_service.hpp"
#include "service/content/remote_config/invalid_service.hpp"

namespace KWO::Services {

// The static front of the remote values. It never fails: a getter whose
// value cannot be read gives the default, unless the caller asks for the
// failure. The service is made on first use and kept for the engine's life:
// on a mobile profile the implementation registered under its type name,
// else (or when that fails) the stand-by InvalidService. Main thread only.
class RemoteConfig {
 public:
  using IService = Services::IService;
  using InvalidService = Services::InvalidService;

  // The full type name the implementation is registered under.
  static constexpr const char* ServiceTypeName = "KWO.Services.ConfigService";

  struct State {
    explicit State(engine::Engine&) {}
    std::shared_ptr<IService> service;
  };

  static IService& GetService();
  // A service exists and its update attempt has ended.
  static bool IsUpdated();
  // The callback runs at the end of the update attempt, at once when it has ended.
  static void Update(Action callback);
  // The next transition waits for the update attempt.
  static void UpdateWhileSceneLoading();

  static std::string GetString(const std::string& key, std::string defaultValue, bool throwOnNotFound = false);
  static int GetInt(const std::string& key, int defaultValue, bool throwOnNotFound = false);
  static bool GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound = false);
  static std::optional<RemoteDictionary> GetDictionary(const std::string& key,
                                                       std::optional<RemoteDictionary> defaultValue,
                                                       bool throwOnNotFound = false);

 private:
  static std::shared_ptr<IService> CreateService();
};

}  // namespace KWO::Services
