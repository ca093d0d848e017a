#pragma once

#include "engine/core/errors.hpp"
#include "service/content/remote_config/i_service.hpp"

namespace KWO::Services {

// A remote value that cannot be read because the service has none.
class KeyNotFoundError : public engine::EngineError {
 public:
  explicit KeyNotFoundError(const std::string& message) : EngineError("KeyNotFoundError", message) {}
};

// The stand-by service where no remote configuration exists (desktop
// profiles, or no implementation registered): always done, and every
// getter fails naming the key.
class InvalidService final : public IService {
 public:
  std::string identifier() const override { return "RemoteConfig update"; }
  bool isDone() const override { return true; }
  float progress() const override { return 1.f; }
  std::string GetProgressBytesString() const override { return {}; }
  engine::RoutinePtr GetEnumerator() override { return nullptr; }
  void Dispose() override {}

  bool AddOnUpdated(Action) override { return false; }
  void RemoveOnUpdated(const Action&) override {}

  std::string GetString(const std::string& key) override;
  int GetInt(const std::string& key) override;
  bool GetBool(const std::string& key) override;
  std::optional<RemoteDictionary> GetDictionary(const std::string& key) override;
};

}  // namespace KWO::Services
