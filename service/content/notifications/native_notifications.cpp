/*
 * Collects one notification's settings in a Builder and hands them to the platform implementation
 * kept in the engine's module state. The setters return the Builder so that calls chain; a target
 * time must be among them, as Build refuses zero. Build then fills in a missing id and passes the
 * Builder to InitNotification, which on Android sends it on as JSON. The static functions reach
 * the same instance, so they share its state with Build.
 */
#include "service/content/notifications/native_notifications.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/services.hpp"
#include "engine/log/log.hpp"
#include "engine/time/wall_clock.hpp"
#include "service/content/notifications/android_notification.hpp"
#include "service/content/notifications/local_time.hpp"

namespace KWO {

namespace {

NativeNotifications::State& StateOf() { return engine::Engine::current().module_state<NativeNotifications::State>(); }

std::int64_t NowMillis() { return engine::wall_clock().now_unix_ms(); }

std::string BuildLine(const NativeNotifications::Builder& b) {
  return fmt::format(
      "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: {}\nSmall Icon: {}"
      "\nIcon: {}\nTarget URL: {}",
      b.id, b.title, b.message, b.targetTime, b.repeatRate, b.styleName, b.backgroundName, b.smallIconName,
      b.visibleIcon ? "True" : "False", b.url);
}

}  // namespace

NativeNotifications::State::State(engine::Engine& engine) {
  if (engine.facts().platform() == engine::Platform::Android) {
    instance = std::make_unique<AndroidNotification>();
  } else {
    instance = std::make_unique<NotSupportedNotification>();
  }
}

// Defined here, where INativeNotification is a complete type, which the unique_ptr needs to delete
// the instance.
NativeNotifications::State::~State() = default;

INativeNotification& NativeNotifications::instance() { return *StateOf().instance; }

// The upper bound is exclusive, so the + 1 lets 1499 itself be drawn. The id isn't compared with
// those already in use.
int NativeNotifications::RandomId() { return engine::random().range(kMinRandomId, kMaxRandomId + 1); }

// Without an engine (a registration sample) the id is left for Build to choose.
NativeNotifications::Builder::Builder() : id(engine::Engine::current_or_null() ? RandomId() : -1) {}

NativeNotifications::Builder::Builder(std::string title, std::string message)
    : id(RandomId()), title(std::move(title)), message(std::move(message)) {}

NativeNotifications::Builder::Builder(int id, std::string title, std::string message, bool custom)
    : id(id), title(std::move(title)), message(std::move(message)), isCustomNotification(custom) {}

NativeNotifications::Builder& NativeNotifications::Builder::DelayMillis(std::int64_t delay) {
  // The delay counts from this call, not from Build, so a Builder that is kept for a while before
  // Build fires that much sooner after it.
  return Set(targetTime, NowMillis() + delay);
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(const engine::LocalDateTime& local) {
  return Set(targetTime, engine::to_instant(local, engine::time_zone()));
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(engine::Weekday weekday, int hours,
                                                                       int minutes) {
  const engine::TimeZone& zone = engine::time_zone();
  const std::int64_t now = NowMillis();
  const int today = static_cast<int>(engine::to_local(now, zone).weekday);
  // Adding 7 keeps the remainder from going negative: from Friday to Monday the difference is -4,
  // which gives 3 days ahead. The same weekday gives 0, that is today.
  const std::int64_t days_ahead = (static_cast<int>(weekday) - today + 7) % 7;
  // The leading 1 is the minute of 00:01, so 9 hours and 30 minutes give 571, which is 09:31.
  const std::int64_t minutes_in_day = 1 + std::int64_t{hours} * 60 + minutes;
  const std::int64_t day = LocalDay(now, zone) + days_ahead;
  // Days are counted on the local calendar instead of being added as 24-hour spans, so the wall
  // time holds when the clocks change before the target.
  std::int64_t target = LocalInstant(day, minutes_in_day, zone);
  // Today's moment already passed: the same weekday of next week.
  if (target <= now) target = LocalInstant(day + 7, minutes_in_day, zone);
  return Set(targetTime, target);
}

std::string NativeNotifications::Builder::ToJson() const {
  // The ordered variant keeps the keys in the order of insertion; the plain json type would sort
  // them by name.
  nlohmann::ordered_json json;
  json["id"] = id;
  json["title"] = title;
  json["message"] = message;
  json["targetTime"] = targetTime;
  json["repeatRate"] = repeatRate;
  json["intentInfo"] = intentInfo;
  json["sound"] = sound;
  json["visibleIcon"] = visibleIcon;
  json["url"] = url;
  json["backgroundName"] = backgroundName;
  json["smallIconName"] = smallIconName;
  json["styleName"] = styleName;
  json["isCustomNotification"] = isCustomNotification;
  // Compact output with non-ASCII text left as UTF-8. Invalid UTF-8 in a title or message is
  // replaced by U+FFFD, where the default handler would throw.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void NativeNotifications::Builder::Build() {
  // Zero is the field's initial value and stands for no target time; the refusal is only logged,
  // and the caller gets no result.
  if (targetTime == 0) {
    engine::log_error("NativeNotifications: Unable to build a notification without target time.");
    return;
  }
  // The drawn id is stored in the Builder, so building it again reuses the same id, and the caller
  // can read it for CancelById.
  if (id == -1) id = RandomId();
  instance().InitNotification(*this);
  // Written after the hand-over whether or not the platform accepted the notification, so the line
  // is no proof that it was scheduled.
  if (engine::Engine::current().facts().is_development_build()) engine::log_info(BuildLine(*this));
}

void NativeNotifications::CancelById(int id) { instance().CancelById(id); }
void NativeNotifications::CancelAllNotifications() { instance().CancelAllNotifications(); }
void NativeNotifications::RestorePausedNotifications() { instance().RestorePausedNotifications(); }
std::optional<std::string> NativeNotifications::GetLaunchIntent() { return instance().GetLaunchIntent(); }
std::optional<std::string> NativeNotifications::GetAllNotifications() { return instance().GetAllNotifications(); }
void NativeNotifications::CancelObsoleteNotifications() { instance().CancelObsoleteNotifications(); }

void NativeNotifications::Notify(std::string title, std::string message, std::int64_t delay_ms, std::int64_t repeat_ms,
                                 std::string intent, bool sound, bool /*vibrate*/, std::string url,
                                 std::string background) {
  // Icons and style keep the Builder's defaults, while the background argument replaces its
  // default even when it is empty.
  Builder(std::move(title), std::move(message))
      .DelayMillis(delay_ms)
      .RepeatMillis(repeat_ms)
      .OpenIntent(std::move(intent))
      .Sound(sound)
      .OpenUrl(std::move(url))
      .Background(std::move(background))
      .Build();
}

}  // namespace KWO
