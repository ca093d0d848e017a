#pragma once

namespace engine::ui {

// Registers the UI components and their authored fields.
void register_ui_types();

}  // namespace engine::ui
