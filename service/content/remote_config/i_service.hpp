#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/core/events/callback.hpp"
#include "service/core/scenes/loadable.hpp"

namespace KWO::Services {

// A remote value holding a JSON object: its members in document order.
using RemoteDictionary = std::vector<std::pair<std::string, nlohmann::ordered_json>>;

// The remote-configuration service behind the RemoteConfig facade: a loadable
// (a transition can wait for the first fetch) with an update event and the
// getters. A getter throws when it cannot produce the value.
class IService : public ILoadable {
 public:
  // Adds a handler for the end of the update attempt; false (nothing added)
  // once the attempt has ended, so the caller runs it itself.
  virtual bool AddOnUpdated(Action handler) = 0;
  virtual void RemoveOnUpdated(const Action& handler) = 0;

  virtual std::string GetString(const std::string& key) = 0;
  virtual int GetInt(const std::string& key) = 0;
  virtual bool GetBool(const std::string& key) = 0;
  // None when the value holds no dictionary (empty text or JSON null).
  virtual std::optional<RemoteDictionary> GetDictionary(const std::string& key) = 0;
};

}  // namespace KWO::Services
