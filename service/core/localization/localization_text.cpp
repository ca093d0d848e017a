/*
 * Turns the content of a text file into a table of key and text pairs and answers lookups in it.
 * TryParse picks a reader by format, and the readers return null for content they cannot accept,
 * which becomes its false result. The JSON and XML forms hold one language per table, while the
 * CSV form holds several and needs the language's name to choose a column.
 */
#include "service/core/localization/localization_text.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/text/utf8.hpp"
#include "service/core/localization/csv_reader.hpp"
#include "service/core/localization/xml_table_reader.hpp"
#include "service/core/logging/kwo_debug.hpp"

namespace KWO {

namespace {

// A string member; missing when absent or of another type.
std::optional<std::string> MemberText(const nlohmann::json& entry, const char* name) {
  const auto found = entry.find(name);
  if (found == entry.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// One object whose "data" member lists objects with "key" and "text".
std::shared_ptr<LocalizationText> ParseJson(std::string_view content) {
  // Parsing with exceptions off gives a discarded value for malformed content. That value is not
  // an object, so the check below refuses it as well.
  const nlohmann::json root = nlohmann::json::parse(content, nullptr, false);
  if (!root.is_object()) return nullptr;
  auto table = std::make_shared<LocalizationText>();
  const auto data = root.find("data");
  // An object without a "data" array still counts as a table, an empty one, so TryParse returns
  // true for it.
  if (data == root.end() || !data->is_array()) return table;
  for (const nlohmann::json& entry : *data) {
    // Elements that are not objects are skipped, but an object lacking "key" or "text" is kept
    // with that field missing.
    if (entry.is_object()) table->data.push_back({MemberText(entry, "key"), MemberText(entry, "text")});
  }
  return table;
}

std::shared_ptr<LocalizationText> ParseXml(std::string_view content) {
  auto entries = ReadXmlTextTable(content);
  if (!entries) return nullptr;
  auto table = std::make_shared<LocalizationText>();
  table->data = std::move(*entries);
  return table;
}

// An absent column reads as "", so CSV entries have both fields set, unlike JSON ones, where a
// field can be missing.
std::string ColumnText(const CSVReader::Row& row, std::string_view column) {
  const auto found = row.find(column);
  return found == row.end() ? std::string() : std::string(engine::text::trim_unicode(CellText(found->second)));
}

// The "Keys" column and the language's column of every row.
std::shared_ptr<LocalizationText> ParseCsv(std::string_view content, std::string_view language_name) {
  const std::vector<CSVReader::Row> rows = CSVReader::Read(content);
  // Only the first row is asked for the language's column; a later row without it gets an empty
  // text. Content without rows is refused too.
  if (rows.empty() || !rows.front().contains(language_name)) return nullptr;
  auto table = std::make_shared<LocalizationText>();
  for (const CSVReader::Row& row : rows) table->data.push_back({ColumnText(row, "Keys"), ColumnText(row, language_name)});
  return table;
}

}  // namespace

// `result` is overwritten in either case, so a table the caller held there is gone after a
// failure.
bool LocalizationText::TryParse(std::string_view content, TextFormat format, std::shared_ptr<LocalizationText>& result,
                                std::string_view language_name) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      result = ParseJson(content);
      break;
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      result = ParseXml(content);
      break;
    case TextFormat::Obsolete:
      result = ParseCsv(content, language_name);
      break;
    default:
      result = nullptr;
  }
  return result != nullptr;
}

std::string LocalizationText::operator()(std::string_view key, std::string_view defVal) const {
  // A linear scan in file order, so when a key occurs twice the earlier entry wins. Entries
  // without a key are passed over.
  const auto found = std::find_if(data.begin(), data.end(), [&](const LocalTextData& entry) { return entry.key && *entry.key == key; });
  // A key that is found never falls back to defVal, even when its text is missing or empty.
  if (found != data.end()) return found->text.value_or(std::string());
  if (!defVal.empty()) return std::string(defVal);
  KWODebugExtensions::Error(KWODebug::Localization, "Text with key '" + std::string(key) + "'  does not exist .");
  return empty;
}

}  // namespace KWO
