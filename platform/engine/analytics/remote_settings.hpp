#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/delegate.hpp"
#include "engine/core/event.hpp"
#include "engine/core/life_token.hpp"

namespace engine {
class Engine;
}

namespace engine::analytics {

// The engine's remote settings, served from a local JSON object file
// (default <asset root>/sdk/engine_remote_settings.json). Each update re-reads
// the file and raises `updated` on the main thread: the first in the frame
// after construction (frame 1 when built before the loop starts), then in the
// frame after each force_update(); several requests in one frame make one
// update. A missing or broken file gives no values. Keys are UTF-8, compared
// byte for byte. Main thread only.
class RemoteSettings {
 public:
  explicit RemoteSettings(Engine& engine);
  RemoteSettings(Engine& engine, std::string file_path);
  ~RemoteSettings();
  RemoteSettings(const RemoteSettings&) = delete;
  RemoteSettings& operator=(const RemoteSettings&) = delete;

  // The fallback when the key is missing or holds another type; get_int takes
  // integers only, get_float any number.
  int get_int(std::string_view key, int fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0) const;
  std::string get_string(std::string_view key, std::string fallback = {}) const;
  bool get_bool(std::string_view key, bool fallback = false) const;
  bool has_key(std::string_view key) const;

  Event<>& updated() { return updated_; }
  void force_update();
  int update_count() const { return update_count_; }

 private:
  const nlohmann::json* find(std::string_view key) const;
  void update();

  Engine& engine_;
  std::string file_path_;
  nlohmann::json values_ = nlohmann::json::object();
  LifeTokenPtr life_ = std::make_shared<LifeToken>();
  Delegate<void()> update_action_;
  Event<> updated_;
  int update_count_ = 0;
};

}  // namespace engine::analytics
