#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/android/native_registry.hpp"

namespace engine::sdk::android {

// "java.util.Locale": static getDefault() gives the device's locale (a
// settable language tag such as "kk"), static field "US" is "en-US", and
// getDisplayLanguage(locale) gives the English name of a locale's language
// ("Kazakh"); a language missing from the table gives its code. Names are
// always in English, whatever the argument locale.
class LocaleClass {
 public:
  static constexpr std::string_view kClassName = "java.util.Locale";

  static std::shared_ptr<LocaleClass> install(engine::android::NativeRegistry& registry);

  void set_default_tag(std::string tag) { default_tag_ = std::move(tag); }
  const std::string& default_tag() const { return default_tag_; }

 private:
  std::string default_tag_ = "en";
};

// The English name of a language tag's language ("kk-KZ" -> "Kazakh"); the
// language code itself when unlisted.
std::string english_language_name(std::string_view tag);

}  // namespace engine::sdk::android
