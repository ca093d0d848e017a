/*
 * Shows the current language on a button and fills a list with one toggle per mapped flag.
 * ParseIcons builds lang_icons, which links a language to a position in lang_array, and the sprite
 * lookups go through that map, so it has to be rebuilt when lang_array changes. While the button
 * is enabled, the language-loaded event calls SetSprite, which updates both flag and caption.
 */
#include "service/core/localization/lang_button.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/ui/toggle.hpp"
#include "service/core/localization/lang_toggle.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/ui/rect_transform_utils.hpp"

namespace KWO {

namespace {

using Language = Languages::Language;

// Captions in each language's own words; the others read "Language: <name>".
constexpr std::array<std::pair<Language, std::string_view>, 24> kCaptions{{
    {Language::Belarusian, "Мова: Беларуская"}, {Language::Catalan, "Idioma: català"},
    {Language::Chinese, "语言中文"},            {Language::Czech, "Jazyk: čeština"},
    {Language::Danish, "Sprog: dansk"},         {Language::Dutch, "Taal: Nederlands"},
    {Language::Finnish, "Suomalainen"},         {Language::French, "Langue: Française"},
    {Language::German, "Sprache: Deutsche"},    {Language::Greek, "ελληνική γλώσσα"},
    {Language::Indonesian, "Bahasa: Indonesia"}, {Language::Italian, "lingua italiana"},
    {Language::Japanese, "日本語"},             {Language::Korean, "언어 한국어"},
    {Language::Norwegian, "Norsk språk"},       {Language::Polish, "Język: Polski"},
    {Language::Portuguese, "Idioma: Portugues"}, {Language::Romanian, "limba română"},
    {Language::Russian, "Язык: Русский"},       {Language::Spanish, "Lengua: Española"},
    {Language::Turkish, "Dil Türkçe"},          {Language::Ukrainian, "Мова: Українська"},
    {Language::Vietnamese, "Tiếng việt"},       {Language::Hindi, "भाषा हिंदी"},
}};

}  // namespace

void LangButton::awake() {
  // With one language or none there is nothing to choose, so the settings block is hidden.
  if (Languages::available_languages().size() <= 1 && parentSettings) parentSettings->set_active(false);
  img = RectTransformUtils::SiblingOf<engine::ui::Image>(*this);
  ParseIcons();
}

void LangButton::on_enable() {
  // Draws the current language first, since a load that ended while the button was disabled had no
  // handler here.
  SetSprite(Languages::GetLanguage());
  LocalizationManager::OnLanguageLoaded() += Bind(this, &LangButton::SetSprite);
}

// Names the same object and method as on_enable, so that the handler added there is the one
// removed.
void LangButton::on_disable() { LocalizationManager::OnLanguageLoaded() -= Bind(this, &LangButton::SetSprite); }

void LangButton::ParseIcons() {
  // Starting from an empty map drops positions left from an earlier lang_array.
  lang_icons.clear();
  for (std::size_t index = 0; index < lang_array.size(); ++index) {
    const std::shared_ptr<engine::Sprite>& sprite = lang_array[index];
    if (!sprite) continue;
    // A sprite named "French" at position 2 gives lang_icons[French] = 2. A name that is no
    // language is logged and gets no entry.
    if (const std::optional<Language> lang = engine::enum_parse<Language>(sprite->name())) {
      lang_icons[*lang] = index;
    } else {
      KWODebugExtensions::Error(KWODebug::Localization, "Icon Key should be language name, but is: " + sprite->name());
    }
  }
}

std::shared_ptr<engine::Sprite> LangButton::GetLangSprite(Language lang) {
  const auto found = lang_icons.find(lang);
  // The position is checked as well, because lang_array is public and may have shrunk since the
  // map was built.
  if (found == lang_icons.end() || found->second >= lang_array.size()) {
    KWODebugExtensions::Error(KWODebug::Localization, "Language icon not found for name: " + engine::enum_name(lang));
    return nullptr;
  }
  return lang_array[found->second];
}

void LangButton::SetSprite(Language lang) {
  // Without a flag for the language the old sprite stays, but the caption below still changes.
  if (std::shared_ptr<engine::Sprite> sprite = GetLangSprite(lang); sprite && img) img->set_sprite(std::move(sprite));
  if (language_text) language_text->set_text(GetLangText(lang));
}

std::string LangButton::GetLangText(Language lang) {
  for (const auto& [language, caption] : kCaptions) {
    if (language == lang) return std::string(caption);
  }
  // English, for one, has no entry in kCaptions and takes this form.
  return "Language: " + engine::enum_name(lang);
}

void LangButton::SpawnToggles() {
  if (!toggles_parrent || !toggle_prefab) return;
  // Lets the list be filled even when awake has not yet built the map.
  if (lang_icons.empty()) ParseIcons();
  engine::Engine& engine = engine::Engine::current();
  // Works on a copy of the child pointers, so that destroying children cannot disturb the loop.
  const std::vector<engine::Transform*> old(toggles_parrent->children().begin(), toggles_parrent->children().end());
  for (engine::Transform* child : old) {
    child->object().set_active(false);
    engine.destroy(child->object());
  }
  // Walks lang_array rather than the map to keep flag order. A position without an entry makes no
  // toggle: with French flags at 1 and 4, the map holds 4 and position 1 is passed over.
  for (std::size_t index = 0; index < lang_array.size(); ++index) {
    const auto mapped = std::find_if(lang_icons.begin(), lang_icons.end(),
                                     [&](const auto& entry) { return entry.second == index; });
    if (mapped == lang_icons.end()) continue;
    engine::SceneObject* toggle_object = engine::instantiate(toggle_prefab, *toggles_parrent);
    if (toggle_object) SetupToggle(*toggle_object, mapped->first);
  }
}

void LangButton::SetupToggle(engine::SceneObject& toggle_object, Language lang) {
  toggle_object.set_name(engine::enum_name(lang));
  toggle_object.transform().set_local_scale(engine::Vector3::one());
  engine::ui::Toggle* toggle = toggle_object.get_component<engine::ui::Toggle>();
  if (!toggle) return;
  // The toggle's graphic may be of another type than Image; the flag is then left out and the rest
  // of the setup goes on.
  if (auto* flag = dynamic_cast<engine::ui::Image*>(toggle->target_graphic.get())) {
    // at() finds its entry because SpawnToggles passes a key taken from this map.
    flag->set_sprite(lang_array[lang_icons.at(lang)]);
  }
  // Has to be set before the toggle's start runs, which decides by it whether to show the toggle
  // and whether it is on.
  if (auto* lang_toggle = toggle_object.get_component<LangToggle>()) lang_toggle->lang = lang;
  if (auto* group = toggles_parrent->object().get_component<engine::ui::ToggleGroup>()) toggle->set_group(group);
}

}  // namespace KWO
