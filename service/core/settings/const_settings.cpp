#include "service/core/settings/const_settings.hpp"

#include <limits>

#include "engine/core/engine.hpp"

namespace KWO {

std::uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  std::uint64_t number = 0;
  bool any_digit = false;
  for (const char c : version_str) {
    if (c < '0' || c > '9') continue;
    any_digit = true;
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
    if (number > kMax) return 1;
  }
  return any_digit ? static_cast<std::uint32_t>(number) : 1;
}

std::uint32_t ConstSettings::GetVersionNumber() {
  return GetVersionNumber(engine::Engine::current().facts().version_text());
}

}  // namespace KWO
