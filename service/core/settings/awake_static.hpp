#pragma once

#include <exception>

namespace KWO {

// The switch every service start-up hook consults first. It holds true until
// the settings asset is first loaded, then the asset's
// static_awake_initialization.
struct AwakeStatic {
  // Thrown by Done while the switch is off; a log of it shows only the message.
  class SkipAwakeStatic : public std::exception {
   public:
    const char* what() const noexcept override { return "by KWO Settings."; }
    const char* StackTrace() const noexcept { return ""; }
    const char* Source() const noexcept { return ""; }
    const char* HelpLink() const noexcept { return ""; }
  };

  static bool enabled();

  // Returns while the switch is on; otherwise throws SkipAwakeStatic. The
  // hook's type names the caller only.
  template <class Hook>
  static void Done() {
    if (!enabled()) throw SkipAwakeStatic();
  }
};

}  // namespace KWO
