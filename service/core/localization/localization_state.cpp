#include "service/core/localization/localization_state.hpp"

#include "engine/core/engine.hpp"
#include "service/core/localization/text_table_resources.hpp"

namespace KWO {

LocalizationState::LocalizationState(engine::Engine& engine)
    : text_loader([&engine](const PathInfo& path, TextFormat format, Language lang) {
        LoadTextTableFromResources(engine.resources(), path, format, lang);
      }) {}

LocalizationState& LocalizationState::Current() { return engine::Engine::current().module_state<LocalizationState>(); }

}  // namespace KWO
