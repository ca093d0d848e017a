/*
 * Keeps text elements in step with the language: both classes draw once when enabled and again on
 * each language-loaded event until they are disabled.
 */
#include "service/core/localization/language_text_key.hpp"

#include "engine/core/scene_object.hpp"
#include "service/core/localization/localization_manager.hpp"

namespace KWO {

namespace {
engine::ui::Text* TextOf(engine::Component& component) { return component.object().get_component<engine::ui::Text>(); }
}  // namespace

void LanguageTextKey::on_enable() {
  // Refresh ignores its argument, so None merely fills the place of the event's language.
  Refresh(Languages::Language::None);
  LocalizationManager::OnLanguageLoaded() += Bind(this, &LanguageTextKey::Refresh);
}

void LanguageTextKey::on_disable() { LocalizationManager::OnLanguageLoaded() -= Bind(this, &LanguageTextKey::Refresh); }

void LanguageTextKey::Refresh(Languages::Language) {
  engine::ui::Text* text = TextOf(*this);
  if (!text) return;
  // Taken before the element is overwritten. Later refreshes would find a localized text there,
  // which must not become the default.
  if (defaultValue.empty()) defaultValue = text->text();
  text->set_text(LocalizationManager::GetString(text_key, defaultValue));
}

void LanguageText::on_enable() {
  Refresh(Languages::Language::None);
  LocalizationManager::OnLanguageLoaded() += Bind(this, &LanguageText::Refresh);
}

void LanguageText::on_disable() { LocalizationManager::OnLanguageLoaded() -= Bind(this, &LanguageText::Refresh); }

void LanguageText::Refresh(Languages::Language) {
  if (engine::ui::Text* text = TextOf(*this)) text->set_text(LocalizationManager::GetString(engine::enum_name(alias)));
}

}  // namespace KWO
