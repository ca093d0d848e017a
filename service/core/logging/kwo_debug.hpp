#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/text/enum_table.hpp"

namespace engine {
class Engine;
namespace ui {
class RectTransform;
}
}

namespace KWO {

// Logging channels of the service layer; the name is part of the tag.
enum class KWODebug : std::uint8_t { Game = 0, ADS = 1, Audio = 2, Analytics = 3, AssetBundles = 4, SceneLoader = 6,
                                     Localization = 7 };
ENGINE_ENUM_TABLE(KWODebug, {KWODebug::Game, "Game"}, {KWODebug::ADS, "ADS"}, {KWODebug::Audio, "Audio"},
                  {KWODebug::Analytics, "Analytics"}, {KWODebug::AssetBundles, "AssetBundles"},
                  {KWODebug::SceneLoader, "SceneLoader"}, {KWODebug::Localization, "Localization"})

// Per-channel overrides: 1 forces a channel on, another non-zero value off,
// 0 leaves its default rule. Main thread only.
struct DebugModeState {
  explicit DebugModeState(engine::Engine&) {}
  std::array<std::uint8_t, 8> debugMode{};
};

// The logging front of the channels. Information prints only for enabled
// channels; warnings, errors and exceptions always print.
struct KWODebugExtensions {
  static bool IsEnabled(KWODebug channel);
  static void SetEnabled(KWODebug channel, bool debugLogMode);
  static std::uint8_t& DebugMode(KWODebug channel);

  static void Log(KWODebug channel, std::string_view message);
  // The target's short type name between the tag and the message.
  static void Log(KWODebug channel, const engine::Component& target, std::string_view message);
  static void Warning(KWODebug channel, std::string_view message);
  static void Error(KWODebug channel, std::string_view message);
  // Logs a CatchedException with the tag and the message as its prefix.
  static void Exception(KWODebug channel, std::string_view message, const std::exception& e);

  // "KWO <channel> ► "; in the Editor profile the coloured rich-text form.
  static std::string GetTag(KWODebug channel);
  static std::string GetColoredTag(std::string_view tag, std::string_view color);

  // The hidden menu's toggle "Debug KWO": on forces every channel on, off every channel off.
  static void AddDebugToggleToHiddenMenu(engine::ui::RectTransform& row);
};

}  // namespace KWO
