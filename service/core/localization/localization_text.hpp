#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/core/settings/language.hpp"
#include "service/core/settings/settings_types.hpp"

namespace KWO {

// One entry of a text table; a reader gives "missing" for an absent member.
// An entry without a key is never matched, a missing text reads as "".
struct LocalTextData {
  std::optional<std::string> key;
  std::optional<std::string> text;
};

// The text table of one language: key and text pairs in file order.
class LocalizationText {
 public:
  using Language = Languages::Language;

  static constexpr const char* empty = "####";

  Language loaded_lang = Language::None;
  std::vector<LocalTextData> data;

  // The text of the first entry whose key equals `key` exactly (a missing
  // text is ""); else `defVal`
  // when it is not empty; else the missing-key error and "####".
  std::string operator()(std::string_view key, std::string_view defVal) const;

  // Reads a table of the format (the CSV form takes the language's column);
  // false and no result for content that is not a table of it and for none.
  static bool TryParse(std::string_view content, TextFormat format, std::shared_ptr<LocalizationText>& result,
                       std::string_view language_name);
};

}  // namespace KWO
