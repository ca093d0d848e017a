#pragma once

#include "service/core/settings/language.hpp"
#include "service/core/settings/settings_types.hpp"

namespace engine {
class Resources;
}

namespace KWO {

// Reads the text table of a language from the resource named by the path's
// prefix, the lower-cased language name and the postfix, and hands the result
// to LocalizationManager::ResultLoadTextHandler (a failure with no table).
// The CSV form is refused with an error and reports nothing.
void LoadTextTableFromResources(engine::Resources& resources, const PathInfo& path, TextFormat format,
                                Languages::Language lang);

}  // namespace KWO
