/*
 * Listens for escape while enabled and opens a quit dialogue, or closes the one that `panel` still
 * refers to.
 */
#include "service/core/input/quit_menu.hpp"

#include "engine/core/engine.hpp"
#include "service/core/input/key_listener.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/scenes/warning_panel.hpp"

namespace KWO {

namespace {

void Quit() {
  engine::Engine::current().facts().request_quit();
}

}  // namespace

void QuitMenu::on_enable() {
  KeyListener::AddKey(engine::KeyCode::Escape, Bind(this, &QuitMenu::OnKey));
}

void QuitMenu::on_disable() {
  // A callback built from the same object and method equals the subscribed one. Escape itself
  // stays listed.
  KeyListener::OnKeyPressed() -= Bind(this, &QuitMenu::OnKey);
}

void QuitMenu::OnKey(engine::KeyCode key) {
  if (key == engine::KeyCode::Escape) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
  if (panel) {
    panel->HideMessage();
    return;
  }
  panel = WarningPanel::Show(false, true)
              .SetMessage(LocalizationManager::GetString(localizationKey, defaultMessage))
              .OnAccept(Function(&Quit), false)
              .OnCancel({}, true)
              .OnFadeClick({}, true)
              .ref_as<WarningPanel>();
}

void QuitMenu::HideDialogue() {
  if (panel) panel->HideMessage();
  // Dropping the reference lets the next press open a new dialogue even if the old panel still
  // exists.
  panel.reset();
}

}  // namespace KWO
