#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/text.hpp"
#include "service/core/settings/language.hpp"

namespace KWO {

// Shows the localized text of `text_key` on its object's text element and
// follows the language; while no table has the key it shows `defaultValue`,
// which an empty value takes from the authored text on the first refresh.
class LanguageTextKey : public engine::Script {
 public:
  void on_enable() override;
  void on_disable() override;
  void Refresh(Languages::Language ignored);

  std::string text_key;
  std::string defaultValue;
};

// The older form with a fixed key list: the alias's name is the key.
class LanguageText : public engine::Script {
 public:
  enum class AliasNames : std::int32_t { play_btn = 0 };

  void on_enable() override;
  void on_disable() override;
  void Refresh(Languages::Language ignored);

  AliasNames alias = AliasNames::play_btn;
};
ENGINE_ENUM_TABLE(LanguageText::AliasNames, {LanguageText::AliasNames::play_btn, "play_btn"})

}  // namespace KWO
