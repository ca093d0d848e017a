/*
 * Registers the linker classes with the engine so that their names resolve to types.
 * RegisterLinkerTypes hands each class and its base to one of two helpers, one for components and
 * one for data assets. Both helpers build the registered names in the same way, from the string
 * passed in.
 */
#include "engine/core/registration.hpp"
#include "engine/data/data_asset.hpp"
#include "service/core/linker/linker_classes.hpp"

namespace KWO::Linker {

namespace {

constexpr const char* kModule = "service_core";

// Short names "Linker." + name: the short name alone is the base's.
engine::TypeDescription Names(const std::string& name) {
  // "QuitMenu" becomes "Linker.QuitMenu" in short and "KWO.Linker.QuitMenu" in full.
  return {.short_name = "Linker." + name, .full_name = "KWO.Linker." + name, .module = kModule};
}

template <class Linked, class Base>
void Component(const std::string& name) {
  engine::register_component<Linked, Base>(Names(name));
}

template <class Linked, class Base>
void DataAsset(const std::string& name) {
  engine::TypeDescription description = Names(name);
  // The registration call below names only the linked class, so the base has to travel in the
  // description.
  description.bases = {typeid(Base)};
  engine::register_data_asset<Linked>(std::move(description));
}

}  // namespace

void RegisterLinkerTypes() {
  // Unqualified names here mean the linker classes; the KWO:: prefix picks the base of the same
  // name.
  Component<ServiceMessage, KWO::ServiceMessage>("ServiceMessage");
  Component<WarningPanel, KWO::WarningPanel>("WarningPanel");
  Component<Alignment, KWO::Alignment>("Alignment");
  Component<CanvasBlocker, KWO::CanvasBlocker>("CanvasBlocker");
  Component<DialoguePanel, KWO::DialoguePanel>("DialoguePanel");
  Component<LanguageTextKey, KWO::LanguageTextKey>("LanguageTextKey");
  Component<PausePanel, KWO::PausePanel>("PausePanel");
  Component<PointerClickHandler, KWO::PointerClickHandler>("PointerClickHandler");
  Component<QuitMenu, KWO::QuitMenu>("QuitMenu");
  Component<SettingsPanel, KWO::SettingsPanel>("SettingsPanel");
  Component<SlidingPanel, KWO::SlidingPanel>("SlidingPanel");
  Component<SmartAspectRatio, KWO::SmartAspectRatio>("SmartAspectRatio");
  Component<ServiceFade, KWO::ServiceFade>("ServiceFade");
  DataAsset<EditorKWOSettingsData, KWO::EditorKWOSettingsData>("EditorKWOSettingsData");
  // This class and its base have different names, and the string follows the class.
  DataAsset<ProjectSettingsContainer, KWOSettingsData>("ProjectSettingsContainer");
}

}  // namespace KWO::Linker
