#include "service/core/localization/localization_text.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "service/core/logging/kwo_debug.hpp"

namespace KWO {

namespace {

std::string MemberText(const nlohmann::json& entry, const char* name) {
  const auto found = entry.find(name);
  return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// One object whose "data" member lists objects with "key" and "text".
std::shared_ptr<LocalizationText> ParseJson(std::string_view content) {
  const nlohmann::json root = nlohmann::json::parse(content, nullptr, false);
  if (!root.is_object()) return nullptr;
  auto table = std::make_shared<LocalizationText>();
  const auto data = root.find("data");
  if (data == root.end() || !data->is_array()) return table;
  for (const nlohmann::json& entry : *data) {
    if (entry.is_object()) table->data.push_back({MemberText(entry, "key"), MemberText(entry, "text")});
  }
  return table;
}

}  // namespace

bool LocalizationText::TryParse(std::string_view content, TextFormat format, std::shared_ptr<LocalizationText>& result,
                                std::string_view language_name) {
  (void)language_name;  // names a column of the CSV form only
  result = nullptr;
  if (format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot) result = ParseJson(content);
  return result != nullptr;
}

std::string LocalizationText::operator()(std::string_view key, std::string_view defVal) const {
  const auto found = std::find_if(data.begin(), data.end(), [&](const LocalTextData& entry) { return entry.key == key; });
  if (found != data.end()) return found->text;
  if (!defVal.empty()) return std::string(defVal);
  KWODebugExtensions::Error(KWODebug::Localization, "Text with key '" + std::string(key) + "'  does not exist .");
  return empty;
}

}  // namespace KWO
