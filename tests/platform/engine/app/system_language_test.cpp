/*
 * Checks how a locale name maps to a numeric language code and which environment variable supplies
 * that name. The first test passes names directly. The second sets variables through ScopedEnv
 * objects, whose nested blocks limit how long each setting lasts.
 */
#include "engine/app/system_language.hpp"

#include <gtest/gtest.h>

#include "platform/engine/app/scoped_env.hpp"

namespace engine {
namespace {

using testing_support::ScopedEnv;

TEST(SystemLanguage, MapsLocaleNames) {
  struct Case {
    std::string_view locale;
    int language;
  };
  // The region or script matters for Chinese: TW, HK and Hant give 41, CN, SG and Hans give 40,
  // and a bare zh gives 6. Case, a "-" separator and endings such as ".UTF-8" or "@euro" make no
  // difference. Unknown names give 42.
  const Case cases[] = {
      {"en_US.UTF-8", 10},
      {"ru_RU", 30},
      {"pt_BR", 28},
      {"zh_CN", 40},
      {"zh_TW", 41},
      {"af", 0},
      {"C", 42},
      {"POSIX", 42},
      {"", 42},
      {"zh_HK", 41},
      {"zh_Hant", 41},
      {"zh-Hant-CN", 41},
      {"zh_SG", 40},
      {"zh_Hans", 40},
      {"zh", 6},
      {"zh_CN.GB18030", 40},
      {"de_DE@euro", 15},
      {"sr_RS@latin", 31},
      {"nb_NO.UTF-8", 26},
      {"EN-gb", 10},
      {"uk_UA", 38},
      {"vi_VN", 39},
      {"xx_YY", 42},
      {"english", 42},
  };
  for (const Case& c : cases) EXPECT_EQ(system_language_from_locale(c.locale), c.language) << c.locale;
}

TEST(SystemLanguage, EnvironmentPrecedence) {
  ScopedEnv lang("LANG", "de_DE.UTF-8");
  {
    ScopedEnv all("LC_ALL", "fr_FR");
    ScopedEnv messages("LC_MESSAGES", "ru_RU");
    EXPECT_EQ(system_language_from_environment(), 14);
  }
  {
    // An empty LC_ALL counts as unset, so LC_MESSAGES decides.
    ScopedEnv all("LC_ALL", "");
    ScopedEnv messages("LC_MESSAGES", "ru_RU");
    EXPECT_EQ(system_language_from_environment(), 30);
  }
  {
    ScopedEnv all("LC_ALL", std::nullopt);
    ScopedEnv messages("LC_MESSAGES", std::nullopt);
    EXPECT_EQ(system_language_from_environment(), 15);
    // Hides the outer LANG for the rest of this block; with all three variables gone the result is
    // the fallback 42.
    ScopedEnv no_lang("LANG", std::nullopt);
    EXPECT_EQ(system_language_from_environment(), 42);
  }
}

}  // namespace
}  // namespace engine
