#pragma once

#include <cstdint>
#include <string_view>

namespace KWO {

// The application's constants.
struct ConstSettings {
  // All digits of the text in order as one unsigned 32-bit number ("1.2.3"
  // gives 123); 1 for a text without digits or a number that does not fit.
  static std::uint32_t GetVersionNumber(std::string_view version_str);
  // Of the application's version text.
  static std::uint32_t GetVersionNumber();
};

}  // namespace KWO
