#pragma once

#include "fuzz_support.hpp"
#include "service/core/localization/localization_text.hpp"

namespace fuzz {

// A downloaded or cached text table of the format, read as the localization
// reads one; a refused table gives no result.
inline void parse_text_table(const Input& input, KWO::TextFormat format) {
  FuzzEngine fuzz;
  std::shared_ptr<KWO::LocalizationText> table;
  const bool parsed = KWO::LocalizationText::TryParse(input.text(), format, table, "English");
  require(parsed == (table != nullptr), "a table is given exactly when the text parses");
  if (table) (*table)("play", "fallback");
}

}  // namespace fuzz
