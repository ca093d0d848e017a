/*
 * Writes log lines tagged by channel and decides which channels may write information lines. Log
 * asks IsEnabled first, whereas Warning, Error and Exception write regardless of the channel's
 * mode. A mode set through SetEnabled is kept per engine and overrides the default rule, which
 * reads settings, an editor preference or the build type. Messages pass through Tagged, whose tag
 * is coloured in the editor and plain elsewhere.
 */
#include "service/core/logging/kwo_debug.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "service/core/logging/catched_exception.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/utils/editor_bridge.hpp"

namespace KWO {

namespace {

constexpr std::string_view kPointer = " \u25BA ";
constexpr std::string_view kAnalyticsEditorPref = "analyticsdebugmodeeditro";

std::string_view ColorOf(KWODebug channel) {
  switch (channel) {
    case KWODebug::Game: return "02BD8E";
    case KWODebug::ADS: return "0CB307";
    case KWODebug::Audio: return "8604CC";
    case KWODebug::Analytics: return "CF5304";
    case KWODebug::AssetBundles: return "BD026C";
    case KWODebug::SceneLoader: return "00D1D0";
    case KWODebug::Localization: return "D13B08";
  }
  // Reached by a channel without a case of its own, which is then shown in white.
  return "FFFFFF";
}

// Evaluated at each call for a channel without an explicit mode, so nothing is cached here and a
// changed setting counts from the next message.
bool DefaultRule(KWODebug channel) {
  switch (channel) {
    case KWODebug::Audio: return KWOSettings::settings().audio_controller_debug;
    case KWODebug::SceneLoader: return KWOSettings::settings().scene_loader_debug;
    case KWODebug::Analytics: return EditorBridge::GetBoolEditorPrefs(kAnalyticsEditorPref, false);
    default: return engine::Engine::current().facts().is_development_build();
  }
}

std::string Tagged(KWODebug channel, std::string_view message) {
  return KWODebugExtensions::GetTag(channel) + std::string(message);
}

}  // namespace

// The byte has three states: 0 for no explicit choice, 1 for on and 2 for off. The channel's
// number is the index, and at() throws if it lies outside the array.
std::uint8_t& KWODebugExtensions::DebugMode(KWODebug channel) {
  return engine::Engine::current().module_state<DebugModeState>().debugMode.at(static_cast<std::size_t>(channel));
}

bool KWODebugExtensions::IsEnabled(KWODebug channel) {
  const std::uint8_t mode = DebugMode(channel);
  if (mode != 0) return mode == 1;
  return DefaultRule(channel);
}

// Stores 1 or 2 but not 0, so after this call the channel no longer follows its default rule.
void KWODebugExtensions::SetEnabled(KWODebug channel, bool debugLogMode) { DebugMode(channel) = debugLogMode ? 1 : 2; }

void KWODebugExtensions::Log(KWODebug channel, std::string_view message) {
  if (IsEnabled(channel)) engine::log_info(Tagged(channel, message));
}

void KWODebugExtensions::Log(KWODebug channel, const engine::Component& target, std::string_view message) {
  // The type name and message are joined only once the channel is known to be enabled, so a silent
  // channel skips the formatting.
  if (IsEnabled(channel)) engine::log_info(Tagged(channel, fmt::format("{}: {}", target.type().short_name, message)));
}

void KWODebugExtensions::Warning(KWODebug channel, std::string_view message) {
  engine::log_warning(Tagged(channel, message));
}

void KWODebugExtensions::Error(KWODebug channel, std::string_view message) { engine::log_error(Tagged(channel, message)); }

void KWODebugExtensions::Exception(KWODebug channel, std::string_view message, const std::exception& e) {
  // The tagged message serves as the prefix, so the caught type and its text follow it in the
  // logged line.
  CatchedException::Log(Tagged(channel, message), e);
}

std::string KWODebugExtensions::GetTag(KWODebug channel) {
  engine::Engine& engine = engine::Engine::current();
  // Outside the editor the tag has no colour markup: Audio gives "KWO Audio" and the pointer.
  if (!engine.facts().is_editor()) return fmt::format("KWO {}{}", engine::enum_name(channel), kPointer);
  // In the editor the Game channel shows the active scene's name in place of its own.
  const std::string label =
      channel == KWODebug::Game ? engine.active_scene().name() : "KWO " + engine::enum_name(channel);
  return GetColoredTag(label, ColorOf(channel));
}

// `color` is six hex digits without the "#", which the format adds. The pointer is placed inside
// the coloured part.
std::string KWODebugExtensions::GetColoredTag(std::string_view tag, std::string_view color) {
  return fmt::format("<color=#{}><b>{}{}</b></color>", color, tag, kPointer);
}

}  // namespace KWO
