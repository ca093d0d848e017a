/*
 * Keeps notifications as JSON objects by id, writes them to a file whenever the stored set is
 * changed, and logs them when their time comes. saved_ holds the payloads and next_due_ the times
 * still to be logged; every id in next_due_ must also be in saved_. Registry calls change the
 * maps, while a frame-start hook checks them against the wall clock, so one mutex guards both. The
 * constructor loads the file before it adds the hook, so nothing else reaches the maps while they
 * are being filled.
 */
#include "sdk/android/notification_plugin.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/data/authored_json.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"

namespace engine::sdk::android {
namespace {

using engine::android::NativeCall;
using engine::android::NativeValue;
using K = engine::android::NativeKind;

// A missing key or a value that is not an integer reads 0, so a payload without "repeatRate"
// counts as not repeating.
std::int64_t int_member(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

std::string text_member(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<NotificationPlugin> NotificationPlugin::install(engine::android::NativeRegistry& registry,
                                                                Engine& engine) {
  auto plugin = std::make_shared<NotificationPlugin>(engine);
  // Wraps a member function without arguments as a handler. Each handler copies the shared_ptr,
  // which keeps the plug-in alive while the handler exists.
  const auto action = [plugin](void (NotificationPlugin::*member)()) {
    return [plugin, member](const NativeCall&) {
      (plugin.get()->*member)();
      return NativeValue();
    };
  };
  engine::android::FakeClass fake(kClassName);
  fake.static_method("initNotification", {K::Object, K::String}, K::Void,
                     [plugin](const NativeCall& call) {
                       // Argument 0 is the activity, which is not used; the payload follows it.
                       plugin->store(call.arg<std::string>(1));
                       return NativeValue();
                     })
      .static_method("cancelNotificationById", {K::Object, K::Int32}, K::Void,
                     [plugin](const NativeCall& call) {
                       plugin->cancel(call.arg<std::int32_t>(1));
                       return NativeValue();
                     })
      .static_method("cancelAllNotification", {K::Object}, K::Void, action(&NotificationPlugin::cancel_all))
      .static_method("cancelObsoleteNotifications", {K::Object}, K::Void,
                     action(&NotificationPlugin::cancel_obsolete))
      .static_method("restoreNotifications", {K::Object}, K::Void, [](const NativeCall&) { return NativeValue(); })
      .static_method("getAllSavedNotificationsString", {K::Object}, K::String,
                     [plugin](const NativeCall&) { return NativeValue(plugin->all_saved_text()); })
      .static_method("getLastIntentContent", {K::Object}, K::String,
                     [plugin](const NativeCall&) { return NativeValue(plugin->last_intent_content()); });
  registry.add_class(std::move(fake));
  return plugin;
}

NotificationPlugin::NotificationPlugin(Engine& engine) : engine_(engine) {
  load();
  hook_ = engine_.hooks().add(FramePhase::FrameStart, [this] { log_due(); });
}

// The hook captures this, so it has to be removed before the object goes. The engine must still be
// alive at this point.
NotificationPlugin::~NotificationPlugin() { engine_.hooks().remove(hook_); }

std::string NotificationPlugin::file_path() const {
  return fs::join(engine_.facts().persistent_data_path(), "sdk/notifications.json");
}

void NotificationPlugin::load() {
  const auto text = fs::read_text(file_path());
  if (!text) return;
  const auto parsed = parse_authored_json(*text, file_path());
  if (!parsed || !parsed->is_array()) return;
  const std::int64_t now = engine_.wall_clock().now_unix_ms();
  for (const nlohmann::json& entry : *parsed) {
    if (!entry.is_object()) continue;
    const std::int64_t id = int_member(entry, "id");
    saved_[id] = entry;
    // What fell due while the game was closed is not logged again, except
    // the next repeat of a repeating one.
    if (int_member(entry, "repeatRate") > 0 || int_member(entry, "targetTime") > now) {
      next_due_[id] = int_member(entry, "targetTime");
    }
  }
}

// The caller must hold mutex_, because saved_text() reads saved_ without locking. Calling
// all_saved_text() here instead would lock the same non-recursive mutex twice. A failed write only
// warns, and the maps in memory stay as they are.
void NotificationPlugin::save() const {
  const std::string path = file_path();
  fs::create_folders(fs::join(engine_.facts().persistent_data_path(), "sdk"));
  std::string error;
  if (!fs::write_text(path, saved_text(), &error)) log_warning(error);
}

void NotificationPlugin::store(const std::string& json_text) {
  const auto parsed = parse_authored_json(json_text, "initNotification");
  // A payload that does not parse leaves the maps and the file untouched.
  if (!parsed || !parsed->is_object()) {
    log_warning("Notification (stand-in): the payload is not a JSON object; ignored");
    return;
  }
  const std::lock_guard lock(mutex_);
  // Payloads without an integer "id" share id 0, so each replaces the one before.
  const std::int64_t id = int_member(*parsed, "id");
  saved_[id] = *parsed;
  // Unlike load(), this queues a target that has already passed, so it is logged at the next
  // check. A missing "targetTime" reads 0 and is due at once as well.
  next_due_[id] = int_member(*parsed, "targetTime");
  save();
}

void NotificationPlugin::cancel(std::int32_t id) {
  const std::lock_guard lock(mutex_);
  // Both maps must lose the id, since log_due() looks up each queued id in saved_. An unknown id
  // erases nothing, but the file is still rewritten.
  saved_.erase(id);
  next_due_.erase(id);
  save();
}

void NotificationPlugin::cancel_all() {
  const std::lock_guard lock(mutex_);
  saved_.clear();
  next_due_.clear();
  save();
}

void NotificationPlugin::cancel_obsolete() {
  const std::lock_guard lock(mutex_);
  const std::int64_t now = engine_.wall_clock().now_unix_ms();
  std::erase_if(saved_, [&](const auto& entry) {
    // The comparison is strict: a target equal to now is kept.
    const bool obsolete = int_member(entry.second, "repeatRate") == 0 && int_member(entry.second, "targetTime") < now;
    // This is a different map from the one erase_if() walks, so the walk is not disturbed. A
    // notification dropped here before it was logged is never logged.
    if (obsolete) next_due_.erase(entry.first);
    return obsolete;
  });
  save();
}

void NotificationPlugin::set_last_intent_content(std::string text) {
  const std::lock_guard lock(mutex_);
  last_intent_ = std::move(text);
}

std::string NotificationPlugin::last_intent_content() const {
  const std::lock_guard lock(mutex_);
  return last_intent_;
}

std::string NotificationPlugin::all_saved_text() const {
  const std::lock_guard lock(mutex_);
  return saved_text();
}

std::string NotificationPlugin::saved_text() const {
  nlohmann::json array = nlohmann::json::array();
  // Only the payloads are written, not the map keys; load() takes each id from the payload's own
  // "id" again.
  for (const auto& [id, notification] : saved_) array.push_back(notification);
  return array.dump();
}

std::size_t NotificationPlugin::count() const {
  const std::lock_guard lock(mutex_);
  return saved_.size();
}

void NotificationPlugin::log_due() {
  const std::lock_guard lock(mutex_);
  const std::int64_t now = engine_.wall_clock().now_unix_ms();
  // The loop header has no increment because erase() already returns the next entry; each path
  // moves the iterator itself.
  for (auto it = next_due_.begin(); it != next_due_.end();) {
    if (it->second > now) {
      ++it;
      continue;
    }
    // at() throws for an unknown id, so this relies on next_due_ never holding an id that saved_
    // lacks.
    const nlohmann::json& notification = saved_.at(it->first);
    log_info(fmt::format("Notification due (stand-in): id {}: {} | {}", it->first, text_member(notification, "title"),
                         text_member(notification, "message")));
    const std::int64_t repeat = int_member(notification, "repeatRate");
    // A notification that does not repeat leaves the queue after one log but stays in saved_. This
    // test also keeps a zero rate out of the division below.
    if (repeat <= 0) {
      it = next_due_.erase(it);
      continue;
    }
    // Moves to the first repeat after now, however many were missed, so a long gap gives one log
    // line. Due at 1000 with rate 500 and now 2200: 1200 / 500 is 2, plus 1 is 3, so 1500 is added
    // and the next is 2500. Due exactly now, it moves by one repeat.
    it->second += ((now - it->second) / repeat + 1) * repeat;
    ++it;
  }
}

}  // namespace engine::sdk::android
