/*
 * Loads one language's text table straight from the resources, parses it and reports the outcome
 * to LocalizationManager before returning.
 */
#include "service/core/localization/text_table_resources.hpp"

#include "engine/resources/resources.hpp"
#include "engine/resources/text_asset.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"

namespace KWO {

void LoadTextTableFromResources(engine::Resources& resources, const PathInfo& path, TextFormat format,
                                Languages::Language lang) {
  // The CSV form is read by TryParse only; tables are never loaded from it.
  if (format == TextFormat::none || format == TextFormat::Obsolete) {
    KWODebugExtensions::Error(KWODebug::Localization,
                              "LoadableLangText are not supported text format " + engine::enum_name(format));
    return;
  }
  const std::string name = engine::enum_name(lang);
  // With prefix "a/", language name "English" and postfix "_t" the resource is "a/english_t".
  const auto asset = resources.load<engine::TextAsset>(path.prefix + AsciiLower(name) + path.postfix);
  std::shared_ptr<LocalizationText> table;
  // A missing asset and unreadable content end the same way. The name matters to the CSV reader
  // alone, which is not reached from here.
  const bool parsed = asset && LocalizationText::TryParse(asset->text(), format, table, name);
  // Failures are reported too, with the language, so the handler learns how the request ended.
  LocalizationManager::ResultLoadTextHandler(parsed ? table : nullptr, parsed, lang);
}

}  // namespace KWO
