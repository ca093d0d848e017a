#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "service/core/events/safe_event.hpp"
#include "service/core/localization/localization_storage.hpp"
#include "service/core/localization/localization_text.hpp"
#include "service/core/settings/settings_types.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// Starts loading the text table of a language; the result comes back
// through LocalizationManager::ResultLoadTextHandler, now or later.
using TextTableLoader = std::function<void(const PathInfo& path, TextFormat format, Languages::Language lang)>;

// The per-engine state behind Languages and LocalizationManager.
struct LocalizationState {
  using Language = Languages::Language;

  explicit LocalizationState(engine::Engine& engine);
  // The state of the current engine.
  static LocalizationState& Current();

  std::optional<std::vector<Language>> available_languages;
  std::unique_ptr<LocalizationStorage> storage;
  std::shared_ptr<const LocalizationText> localization_text;
  // The language the text table was last asked for: only its result installs.
  Language asked_text_lang = Language::None;
  SafeEvent<void(Language)> on_language_loaded;
  TextTableLoader text_loader;
};

}  // namespace KWO
