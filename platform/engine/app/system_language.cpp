/*
 * Turns a locale name into a system-language number by splitting it into a language and its
 * subtags. The language is looked up in a table, and only Chinese goes on to have its subtags
 * examined. The environment lookup picks one variable and sends it down the same path.
 */
#include "engine/app/system_language.hpp"

#include <array>
#include <cstdlib>

#include "engine/text/utf8.hpp"

namespace engine {

namespace {

struct IsoLanguage {
  std::string_view code;  // ISO 639-1, plus a few legacy and grouped codes
  int language;
};

// Several codes may share a number, such as "he" and "iw" (17) or "sr" and "hr" (31). The search
// is linear, so the order of entries does not matter while each code appears once.
constexpr std::array kIsoLanguages{
    IsoLanguage{"af", 0},  IsoLanguage{"ar", 1},  IsoLanguage{"eu", 2},  IsoLanguage{"be", 3},
    IsoLanguage{"bg", 4},  IsoLanguage{"ca", 5},  IsoLanguage{"zh", 6},  IsoLanguage{"cs", 7},
    IsoLanguage{"da", 8},  IsoLanguage{"nl", 9},  IsoLanguage{"en", 10}, IsoLanguage{"et", 11},
    IsoLanguage{"fo", 12}, IsoLanguage{"fi", 13}, IsoLanguage{"fr", 14}, IsoLanguage{"de", 15},
    IsoLanguage{"el", 16}, IsoLanguage{"he", 17}, IsoLanguage{"iw", 17}, IsoLanguage{"hu", 18},
    IsoLanguage{"is", 19}, IsoLanguage{"id", 20}, IsoLanguage{"in", 20}, IsoLanguage{"it", 21},
    IsoLanguage{"ja", 22}, IsoLanguage{"ko", 23}, IsoLanguage{"lv", 24}, IsoLanguage{"lt", 25},
    IsoLanguage{"no", 26}, IsoLanguage{"nb", 26}, IsoLanguage{"nn", 26}, IsoLanguage{"pl", 27},
    IsoLanguage{"pt", 28}, IsoLanguage{"ro", 29}, IsoLanguage{"ru", 30}, IsoLanguage{"sh", 31},
    IsoLanguage{"sr", 31}, IsoLanguage{"hr", 31}, IsoLanguage{"bs", 31}, IsoLanguage{"sk", 32},
    IsoLanguage{"sl", 33}, IsoLanguage{"es", 34}, IsoLanguage{"sv", 35}, IsoLanguage{"th", 36},
    IsoLanguage{"tr", 37}, IsoLanguage{"uk", 38}, IsoLanguage{"vi", 39},
};

constexpr std::string_view kSubtagSeparators = "_-";

// Script or region subtags after the language ("Hant", "TW") decide the variant.
int chinese_variant(std::string_view subtags) {
  constexpr std::array<std::string_view, 4> kTraditional{"hant", "tw", "hk", "mo"};
  constexpr std::array<std::string_view, 3> kSimplified{"hans", "cn", "sg"};
  // Subtags are tried from left to right and the first known one wins: "Hant-CN" gives
  // traditional, since the script comes before the region. Unknown subtags are passed over.
  while (!subtags.empty()) {
    const std::size_t end = std::min(subtags.find_first_of(kSubtagSeparators), subtags.size());
    const std::string_view subtag = subtags.substr(0, end);
    for (std::string_view code : kTraditional) {
      if (text::iequals(subtag, code)) return kSystemLanguageChineseTraditional;
    }
    for (std::string_view code : kSimplified) {
      if (text::iequals(subtag, code)) return kSystemLanguageChineseSimplified;
    }
    subtags.remove_prefix(std::min(end + 1, subtags.size()));
  }
  return kSystemLanguageChinese;
}

}  // namespace

int system_language_from_locale(std::string_view locale) {
  // Without either character find_first_of gives npos and substr keeps the whole name.
  // "zh_TW.UTF-8" becomes "zh_TW", then "zh" and "TW", which yields 41.
  locale = locale.substr(0, locale.find_first_of(".@"));  // drop codeset and modifier
  const std::size_t language_end = std::min(locale.find_first_of(kSubtagSeparators), locale.size());
  const std::string_view language = locale.substr(0, language_end);
  for (const IsoLanguage& entry : kIsoLanguages) {
    if (!text::iequals(entry.code, language)) continue;
    if (entry.language != kSystemLanguageChinese) return entry.language;
    // substr throws when it starts past the end, hence the clamp: for a bare "zh" the start is 2,
    // not 3, and the subtags are empty.
    return chinese_variant(locale.substr(std::min(language_end + 1, locale.size())));
  }
  return kSystemLanguageUnknown;
}

int system_language_from_environment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first variable with text decides even if its language is unlisted: LC_ALL=C gives
    // unknown without a look at LANG.
    if (value != nullptr && *value != '\0') return system_language_from_locale(value);
  }
  return kSystemLanguageUnknown;
}

}  // namespace engine
