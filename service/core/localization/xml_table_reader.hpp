#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "service/core/localization/localization_text.hpp"

namespace KWO {

// The entries of an XML text table: root "LocalizationText", one "data"
// element, children "String" with the attributes "key" and "text" (a missing
// attribute gives an empty field). Nothing for a document that is not
// well-formed or has another root.
std::optional<std::vector<LocalTextData>> ReadXmlTextTable(std::string_view content);

}  // namespace KWO
