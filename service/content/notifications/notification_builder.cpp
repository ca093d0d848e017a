/*
 * Schedules an authored reminder as a native notification for the next local day. On Android
 * awake() queues Build() with copies of the settings; Build() picks a text, turns the authored
 * minute offset into an absolute instant and passes the result to the native builder. Repeating
 * reminders are first checked against a stored mark, so an id that already has one is not
 * scheduled again.
 */
#include "service/content/notifications/notification_builder.hpp"

#include <algorithm>
#include <string>

#include "engine/core/services.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/time/wall_clock.hpp"
#include "service/content/notifications/local_time.hpp"
#include "service/core/timing/delayed_call_handler.hpp"

namespace KWO {

namespace {

// The result points into `texts`, so it is valid only as long as that list; it is null only when
// the list is empty.
const LocalizedNotify* ChooseText(const std::vector<LocalizedNotify>& texts) {
  const auto in = [&](Languages::Language lang) -> const LocalizedNotify* {
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const LocalizedNotify& t) { return t.lang == lang; });
    return found == texts.end() ? nullptr : &*found;
  };
  if (const LocalizedNotify* device = in(Languages::GetSystemLanguage())) return device;
  if (const LocalizedNotify* english = in(Languages::Language::English)) return english;
  return texts.empty() ? nullptr : &texts.front();
}

// Whether this repeating reminder was scheduled before; marks it when not.
bool ScheduledBefore(int id) {
  engine::PreferenceStore& prefs = engine::Engine::current().prefs();
  const std::string key = NotificationBuilder::kBuiltPrefPrefix + std::to_string(id);
  if (prefs.has_key(key)) return true;
  prefs.set_string(key, "1");
  return false;
}

}  // namespace

void NotificationBuilder::awake() {
  if (!awakeBuild || engine::Engine::current().facts().platform() != engine::Platform::Android) return;
  // Build() works on the captured copies, so later changes to the members do not reach it.
  DelayedCallHandler::Invoke(
      this, [info = info, texts = localizedText] { Build(info, texts); }, kBuildDelaySeconds, false, true);
}

void NotificationBuilder::Build(NativeNotifications::Builder info, const std::vector<LocalizedNotify>& localizedText) {
  if (info.repeatRate != 0) {
    // The id must be settled before the check, which derives the preference key from it: id 7
    // gives "BuildNotify_7".
    if (info.id == -1) info.id = NativeNotifications::RandomId();
    if (ScheduledBefore(info.id)) return;
  }
  const LocalizedNotify* text = ChooseText(localizedText);
  if (!text) {
    engine::log_error("NotificationBuilder: localized text for not found.");
    return;
  }
  const engine::TimeZone& zone = engine::time_zone();
  const std::int64_t tomorrow = LocalDay(engine::wall_clock().now_unix_ms(), zone) + 1;
  // `info` is a by-value copy, so the authored offset survives; 600 minutes means 10:00 on an
  // ordinary day.
  info.targetTime = LocalInstant(tomorrow, info.targetTime, zone);
  info.title = text->title;
  info.message = text->message;
  info.Build();
}

}  // namespace KWO
