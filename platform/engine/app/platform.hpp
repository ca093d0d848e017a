#pragma once

#include "engine/text/enum_table.hpp"

namespace engine {

// The platform profile the application runs as. The desktop builds default to
// Android, acting as a device simulator; tests pick the profile they need.
// The text form of a profile is its name (enum_name / enum_parse).
enum class Platform { Editor, Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };

ENGINE_ENUM_TABLE(Platform, {Platform::Editor, "Editor"}, {Platform::Android, "Android"},
                  {Platform::IPhonePlayer, "IPhonePlayer"}, {Platform::LinuxPlayer, "LinuxPlayer"},
                  {Platform::WindowsPlayer, "WindowsPlayer"}, {Platform::OSXPlayer, "OSXPlayer"})

constexpr bool is_mobile_platform(Platform platform) {
  return platform == Platform::Android || platform == Platform::IPhonePlayer;
}

constexpr bool is_standalone_player_platform(Platform platform) {
  return platform == Platform::LinuxPlayer || platform == Platform::WindowsPlayer ||
         platform == Platform::OSXPlayer;
}

}  // namespace engine
