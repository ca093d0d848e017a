/*
 * Adds notification diagnostics to the hidden menu: a button that schedules a test notification
 * and quits, and a text of the current notifications.
 */
#include "engine/core/engine.hpp"
#include "service/content/notifications/native_notifications.hpp"
#include "service/core/ui/canvas_constructor.hpp"

namespace KWO {

void NativeNotifications::AddTestButtonToHiddenMenu(engine::ui::RectTransform& row) {
  CanvasConstructor::AddButton(row, "Test Push", [] { CreateTestNotificationAndQuit(); });
}

void NativeNotifications::AddActiveNotificationInfoToHiddenMenu(std::string& text) {
  // Without a value only the line break is added.
  text += GetAllNotifications().value_or(std::string());
  text += '\n';
}

void NativeNotifications::CreateTestNotificationAndQuit() {
  constexpr int kTestId = 10020;
  constexpr std::int64_t kTestDelayMillis = 10000;
  // The delay of 10000 ms gives the application ten seconds to quit first.
  Builder(kTestId, "Test Title", "Test message", true).DelayMillis(kTestDelayMillis).Build();
  engine::Engine::current().facts().request_quit();
}

}  // namespace KWO
