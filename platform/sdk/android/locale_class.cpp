/*
 * Provides a fake locale class whose objects carry a language tag, and turns such a tag into an
 * English language name. getDefault() builds a new object from the shared instance's current tag,
 * so set_default_tag() affects later calls but not objects already handed out. Names come from a
 * fixed table searched by language code.
 */
#include "sdk/android/locale_class.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/android/fake_class.hpp"

namespace engine::sdk::android {
namespace {

using engine::android::NativeCall;
using engine::android::NativeValue;
using engine::android::ObjectPtr;
using K = engine::android::NativeKind;

// Codes must be lower case, since they are compared exactly with what lower_language() returns.
// The search is linear, so order is free, but the array size must match the entries: a larger one
// would leave empty pairs at the end.
constexpr std::array<std::pair<std::string_view, std::string_view>, 40> kLanguageNames{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},   {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},    {"ja", "Japanese"},   {"kk", "Kazakh"},     {"ko", "Korean"},    {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"nb", "Norwegian Bokmål"}, {"nl", "Dutch"}, {"pl", "Polish"},   {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"}, {"sr", "Serbian"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
}};

// Cuts at the first '-' or '_' and lowers ASCII letters only: "KK_KZ" becomes "KK", then "kk".
// Without a separator the whole tag is kept.
std::string lower_language(std::string_view tag) {
  std::string language(tag.substr(0, tag.find_first_of("-_")));
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return language;
}

ObjectPtr locale_object(std::string tag) { return engine::android::make_object(LocaleClass::kClassName, std::move(tag)); }

}  // namespace

std::string english_language_name(std::string_view tag) {
  const std::string language = lower_language(tag);
  const auto found = std::find_if(kLanguageNames.begin(), kLanguageNames.end(),
                                  [&](const auto& entry) { return entry.first == language; });
  // An unlisted language gives the shortened, lower-case code, not the tag as passed: "XX-YY"
  // gives "xx".
  return found == kLanguageNames.end() ? language : std::string(found->second);
}

std::shared_ptr<LocaleClass> LocaleClass::install(engine::android::NativeRegistry& registry) {
  auto locale = std::make_shared<LocaleClass>();
  engine::android::FakeClass fake(kClassName);
  // The handler holds its own shared_ptr, so the instance lives at least as long as the handler
  // does.
  fake.static_method("getDefault", {}, K::Object,
                     [locale](const NativeCall&) { return NativeValue(locale_object(locale->default_tag_)); })
      .static_field("US", locale_object("en-US"))
      .method("getDisplayLanguage", {K::Object}, K::String, [](const NativeCall& call) {
        // The name is that of the object the call is made on; the argument is not read. any_cast
        // throws unless the data is exactly a std::string, which is what locale_object() passes.
        return NativeValue(english_language_name(std::any_cast<std::string>(call.self->data)));
      });
  registry.add_class(std::move(fake));
  return locale;
}

}  // namespace engine::sdk::android
