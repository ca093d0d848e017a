/*
 * Drives the loading overlay of a language button from the storage's target-changed event. Init
 * finds the button, image and text, start subscribes, and each event greys the button, shows the
 * flag and enables the component so that the inherited watch runs. OnDone undoes the visual
 * changes.
 */
#include "service/content/bundles/language_bundle_progress.hpp"

#include "engine/core/scene_object.hpp"
#include "service/content/bundles/localization_bundles.hpp"
#include "service/core/localization/lang_button.hpp"
#include "service/core/localization/localization_manager.hpp"

namespace KWO::AssetBundles {

namespace {

// Null when the current storage is of another type; start and on_destroy then do nothing.
LocalizationBundles* BundleStorage() { return dynamic_cast<LocalizationBundles*>(LocalizationManager::storage()); }

// The first component of type T on the children of `self`'s object, below it.
template <class T>
T* FirstInChildren(const engine::Component& self) {
  // The object itself is skipped because its own image or text must not be taken for the
  // overlay's.
  for (T* found : self.object().get_components_in_children<T>(true)) {
    if (&found->object() != &self.object()) return found;
  }
  return nullptr;
}

engine::ui::Image* ButtonImage(const engine::Ref<LangButton>& button) {
  return button ? button->GetButtonImage() : nullptr;
}

}  // namespace

void LanguageBundleProgress::Init() {
  BundleLoadingProgress::Init();
  if (auto* button = object().get_component<LangButton>()) langButton = button->ref_as<LangButton>();
  // A reference that is already set wins over the search, so the children are searched just for
  // what is missing.
  if (!progress) {
    if (auto* image = FirstInChildren<engine::ui::Image>(*this)) progress = image->ref_as<engine::ui::Image>();
  }
  if (progress) progress->set_enabled(false);
  if (!percent) {
    if (auto* text = FirstInChildren<engine::ui::Text>(*this)) percent = text->ref_as<engine::ui::Text>();
  }
}

void LanguageBundleProgress::start() {
  if (auto* storage = BundleStorage()) storage->OnTargetChanged() += Bind(this, &LanguageBundleProgress::OnTargetChanged);
}

void LanguageBundleProgress::on_destroy() {
  if (auto* storage = BundleStorage()) storage->OnTargetChanged() -= Bind(this, &LanguageBundleProgress::OnTargetChanged);
}

void LanguageBundleProgress::OnTargetChanged(Languages::Language lang) {
  if (auto* image = ButtonImage(langButton)) image->set_color({0.5F, 0.5F, 0.5F, 1.F});
  if (progress) {
    progress->set_enabled(true);
    // Without a button there is no flag to show, and the sprite is cleared.
    progress->set_sprite(langButton ? langButton->GetLangSprite(lang) : nullptr);
  }
  // The watch starts over, so a bundle that arrives within a frame (a cached
  // one) still ends the overlay.
  lastValue = kNotWatched;
  set_enabled(true);
}

void LanguageBundleProgress::OnDone() {
  if (auto* image = ButtonImage(langButton)) image->set_color({1.F, 1.F, 1.F, 1.F});
  if (progress) {
    progress->set_sprite(nullptr);
    progress->set_enabled(false);
  }
}

}  // namespace KWO::AssetBundles
