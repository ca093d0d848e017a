/*
 * Serves typed settings from a JSON file that is re-read on the main thread queue. Construction
 * and force_update only post the update, so the getters return their fallbacks until the first one
 * has run. Each update replaces the whole set of values and then raises the event.
 */
#include "engine/analytics/remote_settings.hpp"

#include "engine/core/engine.hpp"
#include "engine/data/authored_json.hpp"
#include "engine/io/file_system.hpp"

namespace engine::analytics {

RemoteSettings::RemoteSettings(Engine& engine)
    : RemoteSettings(engine, fs::join(engine.facts().asset_root(), "sdk/engine_remote_settings.json")) {}

// The delegate is bound to life_, which is declared before update_action_ and so already exists
// here.
RemoteSettings::RemoteSettings(Engine& engine, std::string file_path)
    : engine_(engine),
      file_path_(std::move(file_path)),
      update_action_(Delegate<void()>::bind(life_, [this] { update(); }, this)) {
  force_update();
}

// Marks the token bound into update_action_ as dead, as a posted update may still be waiting in
// the queue.
RemoteSettings::~RemoteSettings() { life_->alive = false; }

void RemoteSettings::force_update() { engine_.main_thread_queue().post_unique(update_action_); }

void RemoteSettings::update() {
  // Cleared first, so a missing or broken file drops the earlier values instead of keeping them.
  values_ = nlohmann::json::object();
  if (const auto text = fs::read_text(file_path_)) {
    auto parsed = parse_authored_json(*text, file_path_);
    if (parsed && parsed->is_object()) values_ = std::move(*parsed);
  }
  // Counted before the event, so listeners see a count that includes this update.
  ++update_count_;
  updated_.raise();
}

// The pointer refers into values_ and is good only until the next update.
const nlohmann::json* RemoteSettings::find(std::string_view key) const {
  const auto found = values_.find(std::string(key));
  return found == values_.end() ? nullptr : &*found;
}

int RemoteSettings::get_int(std::string_view key, int fallback) const {
  const nlohmann::json* value = find(key);
  // A value written as 3.0 is a float and gives the fallback here, while get_float also takes a
  // plain 3.
  if (!value || !value->is_number_integer()) return fallback;
  return value->get<int>();
}

float RemoteSettings::get_float(std::string_view key, float fallback) const {
  const nlohmann::json* value = find(key);
  return value && value->is_number() ? value->get<float>() : fallback;
}

std::string RemoteSettings::get_string(std::string_view key, std::string fallback) const {
  const nlohmann::json* value = find(key);
  return value && value->is_string() ? value->get<std::string>() : fallback;
}

bool RemoteSettings::get_bool(std::string_view key, bool fallback) const {
  const nlohmann::json* value = find(key);
  return value && value->is_boolean() ? value->get<bool>() : fallback;
}

bool RemoteSettings::has_key(std::string_view key) const { return find(key) != nullptr; }

}  // namespace engine::analytics
