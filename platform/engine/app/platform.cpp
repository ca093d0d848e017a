/*
 * Maps platform values to their names and back, ignoring ASCII case when reading a name.
 */
#include "engine/app/platform.hpp"

#include "engine/app/ascii_case.hpp"

namespace engine {

namespace {

// Indexed by the enumerator's value, so the order must match the enum.
constexpr std::array<std::string_view, kAllPlatforms.size()> kPlatformNames{
    "Editor", "Android", "IPhonePlayer", "LinuxPlayer", "WindowsPlayer", "OSXPlayer"};

}  // namespace

std::string_view platform_name(Platform platform) {
  return kPlatformNames.at(static_cast<std::size_t>(platform));
}

// Gives nothing for an unknown name.
std::optional<Platform> parse_platform(std::string_view name) {
  for (Platform platform : kAllPlatforms) {
    if (ascii::equal_ignore_case(platform_name(platform), name)) return platform;
  }
  return std::nullopt;
}

}  // namespace engine
