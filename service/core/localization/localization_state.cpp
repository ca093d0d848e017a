/*
 * Builds the state with a default text loader that reports to LocalizationManager, and looks that
 * state up on the current engine.
 */
#include "service/core/localization/localization_state.hpp"

#include "engine/core/engine.hpp"
#include "service/core/localization/loadable_lang_text.hpp"
#include "service/core/localization/localization_manager.hpp"

namespace KWO {

LocalizationState::LocalizationState(engine::Engine&)
    : text_loader([](const PathInfo& path, TextFormat format, Language lang) {
        // The handler gets the language back with the result, so a late answer can be told from
        // the wanted one.
        std::make_shared<LoadableLangText>(path, format, &LocalizationManager::ResultLoadTextHandler, lang)
            ->LoadOnZeroScene();
      }) {}

LocalizationState& LocalizationState::Current() { return engine::Engine::current().module_state<LocalizationState>(); }

}  // namespace KWO
