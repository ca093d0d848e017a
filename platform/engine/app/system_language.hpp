#pragma once

#include <string_view>

namespace engine {

// System-language codes in the platform numbering: 0 Afrikaans, 1 Arabic ...
// 10 English ... 30 Russian ... 39 Vietnamese, then the codes below.
inline constexpr int kSystemLanguageChinese = 6;
inline constexpr int kSystemLanguageEnglish = 10;
inline constexpr int kSystemLanguageChineseSimplified = 40;
inline constexpr int kSystemLanguageChineseTraditional = 41;
inline constexpr int kSystemLanguageUnknown = 42;

// Maps a POSIX locale name ("en_US.UTF-8", "sr_RS@latin") or a language tag
// ("zh-Hant-TW") to a system-language code. Chinese is told apart by script
// (Hans, Hant) or region (CN, SG simplified; TW, HK, MO traditional); a bare
// "zh" gives Chinese (6). "C", "POSIX", empty and unlisted languages give 42.
int system_language_from_locale(std::string_view locale);

// The first non-empty of LC_ALL, LC_MESSAGES and LANG, mapped as above.
int system_language_from_environment();

}  // namespace engine
