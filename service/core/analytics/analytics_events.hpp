/*
 * Fixes the numbers of the standard events and ties each to the text that AnalyticsManager sends
 * as the event name.
 */
#pragma once

#include <cstdint>

#include "engine/text/enum_table.hpp"

namespace KWO {

// The standard analytics events; a value's name is the event name.
enum class AnalyticsEvents : std::int32_t {
  // The values are explicit and have gaps, so adding an event does not renumber the others.
  StartApplication = 0, CloseApplication = 1, LogScreen = 2, Promo = 3, VersionApplication = 4, Custom = 7,
  LevelComplete = 10, DownloadFromServer = 11, Notification = 12,
};
// A new event needs a row here too, since AnalyticsManager::Log takes its name through enum_name.
ENGINE_ENUM_TABLE(AnalyticsEvents, {AnalyticsEvents::StartApplication, "StartApplication"},
                  {AnalyticsEvents::CloseApplication, "CloseApplication"}, {AnalyticsEvents::LogScreen, "LogScreen"},
                  {AnalyticsEvents::Promo, "Promo"}, {AnalyticsEvents::VersionApplication, "VersionApplication"},
                  {AnalyticsEvents::Custom, "Custom"}, {AnalyticsEvents::LevelComplete, "LevelComplete"},
                  {AnalyticsEvents::DownloadFromServer, "DownloadFromServer"},
                  {AnalyticsEvents::Notification, "Notification"})

}  // namespace KWO
