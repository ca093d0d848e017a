#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The platform profile the application runs as. The desktop builds default to
// Android, acting as a device simulator; tests pick the profile they need.
enum class Platform { Editor, Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };

inline constexpr std::array kAllPlatforms{Platform::Editor,        Platform::Android,
                                          Platform::IPhonePlayer,  Platform::LinuxPlayer,
                                          Platform::WindowsPlayer, Platform::OSXPlayer};

// The text form of a profile is its name ("Editor", "Android", ...).
std::string_view platform_name(Platform platform);

// Parses a whole profile name, ignoring ASCII case.
std::optional<Platform> parse_platform(std::string_view name);

constexpr bool is_mobile_platform(Platform platform) {
  return platform == Platform::Android || platform == Platform::IPhonePlayer;
}

constexpr bool is_standalone_player_platform(Platform platform) {
  return platform == Platform::LinuxPlayer || platform == Platform::WindowsPlayer ||
         platform == Platform::OSXPlayer;
}

}  // namespace engine
