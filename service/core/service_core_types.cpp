/*
 * Fills the engine's type registry for the service layer and books its start-up work.
 * RegisterServiceCoreTypes is the way in: it runs the grouped helpers of the anonymous namespace
 * one after another, then the registration functions of the settings and linker code, and last
 * adds rows to StartupHookTable. Within a group a type is registered first, then its fields are
 * described, then its callable methods are attached by name. A type named as a base is registered
 * before the types that derive from it, across groups too, so moving a helper call can break that
 * order.
 */
#include "service/core/service_core_types.hpp"

#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "engine/render/sprite_codec.hpp"
#include "service/core/container/application_event_agent.hpp"
#include "service/core/input/key_listener.hpp"
#include "service/core/input/no_internet_plug.hpp"
#include "service/core/input/quality_settings_menu.hpp"
#include "service/core/input/quit_menu.hpp"
#include "service/core/linker/linker_classes.hpp"
#include "service/core/localization/lang_button.hpp"
#include "service/core/localization/lang_toggle.hpp"
#include "service/core/localization/language_text_key.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/localization/sliding_panel.hpp"
#include "service/core/pause/pause_button.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/pause/pause_panel.hpp"
#include "service/core/pause/pause_toggle_button.hpp"
#include "service/core/pause/toggle_button.hpp"
#include "service/core/pause/tween_init.hpp"
#include "service/core/scenes/loading_ui.hpp"
#include "service/core/scenes/endless_rotation.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/scenes/service_fade.hpp"
#include "service/core/scenes/service_message.hpp"
#include "service/core/scenes/service_ui_demo.hpp"
#include "service/core/scenes/warning_panel.hpp"
#include "service/core/screen/alignment.hpp"
#include "service/core/screen/orientation_monitor.hpp"
#include "service/core/screen/safe_area_alignment.hpp"
#include "service/core/screen/safe_area_container.hpp"
#include "service/core/screen/smart_camera_fit.hpp"
#include "service/core/settings/editor_kwo_settings.hpp"
#include "service/core/settings/kwo_settings_data.hpp"
#include "service/core/startup/splash_movie.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service/core/timing/coroutine_handler.hpp"
#include "service/core/timing/next_frame_call.hpp"
#include "service/core/ui/button_click_handler.hpp"
#include "service/core/ui/canvas_blocker.hpp"
#include "service/core/ui/dialogue_panel.hpp"
#include "service/core/ui/pointer_click_base.hpp"
#include "service/core/ui/pointer_click_handler.hpp"
#include "service/core/ui/settings_panel.hpp"
#include "service/core/ui/update_app_button.hpp"
#include "service/core/utils/authored_methods.hpp"
#include "service/core/utils/destroy_with_delay.hpp"
#include "service/core/utils/obsoleted_prefab_component.hpp"
#include "service/core/views/ordered_scene_object.hpp"

namespace KWO {

namespace {

// Shared by the registrations written out below; the settings sources spell the same module name
// in their own literals.
constexpr const char* kModule = "service_core";

// Registers components by name alone, with no base and no field description. Two of them are
// picked up again further down: RegisterDialogKit names PointerClickBase as a base, and
// RegisterWarningPanel describes the fields of WarningPanel.
void RegisterComponents() {
  engine::register_component<NextFrameCall>(
      {.short_name = "NextFrameCall", .full_name = "KWO.NextFrameCall", .module = kModule});
  engine::register_component<CoroutineHandler>(
      {.short_name = "CoroutineHandler", .full_name = "KWO.CoroutineHandler", .module = kModule});
  // A nested class carries its outer class in the full name, joined by a dot instead of the C++
  // double colon. The short name drops the outer class, so the full name is the one that tells
  // where it belongs.
  engine::register_component<CoroutineHandler::ForThisScene>(
      {.short_name = "ForThisScene", .full_name = "KWO.CoroutineHandler.ForThisScene", .module = kModule});
  engine::register_component<ApplicationEventAgent>(
      {.short_name = "ApplicationEventAgent", .full_name = "KWO.ApplicationEventAgent", .module = kModule});
  engine::register_component<ServiceFade>({.short_name = "ServiceFade", .full_name = "KWO.ServiceFade", .module = kModule});
  engine::register_component<ServiceMessage>(
      {.short_name = "ServiceMessage", .full_name = "KWO.ServiceMessage", .module = kModule});
  engine::register_component<WarningPanel>({.short_name = "WarningPanel", .full_name = "KWO.WarningPanel", .module = kModule});
  engine::register_component<LoadingIndicator>(
      {.short_name = "LoadingIndicator", .full_name = "KWO.LoadingIndicator", .module = kModule});
  engine::register_component<LoadingPercent>(
      {.short_name = "LoadingPercent", .full_name = "KWO.LoadingPercent", .module = kModule});
  engine::register_component<LoadingProgressRect>(
      {.short_name = "LoadingProgressRect", .full_name = "KWO.LoadingProgressRect", .module = kModule});
  engine::register_component<OrderedSceneObject>(
      {.short_name = "OrderedSceneObject", .full_name = "KWO.OrderedSceneObject", .module = kModule});
  engine::register_component<KeyListener>({.short_name = "KeyListener", .full_name = "KWO.KeyListener", .module = kModule});
  engine::register_component<PointerClickBase>(
      {.short_name = "PointerClickBase", .full_name = "KWO.PointerClickBase", .module = kModule});
}

// Wraps register_component so that a row needs just the type and its two names, with kModule
// filled in. Bases follow T in the template list: Component<PausePanel, DialoguePanel> becomes
// register_component<PausePanel, DialoguePanel>, while an empty list leaves register_component<T>,
// the form RegisterComponents writes out. AddAuthoredMethod takes the returned TypeInfo, so
// callers that attach methods keep the reference and the others drop it.
template <class T, class... Bases>
const engine::TypeInfo& Component(const char* short_name, const char* full_name) {
  return engine::register_component<T, Bases...>({.short_name = short_name, .full_name = full_name, .module = kModule});
}

// Registers the click handler, the dialogue panel with its derived settings panel, and the button
// components. DialoguePanel and ButtonClickHandler are bases of types in RegisterPauseService, so
// this group has to run before that one for bases to stay registered first.
void RegisterDialogKit() {
  Component<PointerClickHandler, PointerClickBase>("PointerClickHandler", "KWO.PointerClickHandler");
  const auto& panel = Component<DialoguePanel>("DialoguePanel", "KWO.DialoguePanel");
  // Each row pairs a registered name with a member pointer. The string is independent of the C++
  // name: renaming a member leaves the registered name as it was until the string is edited too.
  // The spelling of pannel is therefore part of the registered name.
  engine::describe<DialoguePanel>()
      .field("OnVisibleChanged", &DialoguePanel::OnVisibleChanged)
      .field("pannel", &DialoguePanel::pannel)
      .field("blocker", &DialoguePanel::blocker)
      .field("anim_duration", &DialoguePanel::anim_duration)
      .field("contains_external_links", &DialoguePanel::contains_external_links)
      .field("disable_on_overlap_view", &DialoguePanel::disable_on_overlap_view)
      .field("order_of_view", &DialoguePanel::order_of_view);
  // The method name is plain text that the compiler does not compare with the pointer beside it,
  // so a mismatch between the two would still build.
  AddAuthoredMethod(panel, "TogglePannel", &DialoguePanel::TogglePannel);
  AddAuthoredMethod(panel, "OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel);
  AddAuthoredMethod(panel, "ActivateView", &DialoguePanel::ActivateView);
  AddAuthoredMethod(panel, "DeactivateView", &DialoguePanel::DeactivateView);
  // The base's fields are described once, above; SettingsPanel adds only lw to them.
  Component<SettingsPanel, DialoguePanel>("SettingsPanel", "KWO.SettingsPanel");
  // Goes through a getter and a setter instead of a member pointer, which lets lw be exposed as an
  // int. The setter narrows the value to eight bits before storing it: 200 stays 200, while 300
  // reaches the member as 44 (300 - 256).
  engine::describe<SettingsPanel>().property<int>(
      "lw", [](const SettingsPanel& settings) { return static_cast<int>(settings.lw); },
      [](SettingsPanel& settings, int value) { settings.lw = static_cast<std::uint8_t>(value); });
  Component<CanvasBlocker>("CanvasBlocker", "KWO.CanvasBlocker");
  Component<ButtonClickHandler>("ButtonClickHandler", "KWO.ButtonClickHandler");
  engine::describe<ButtonClickHandler>().field("center_pivot", &ButtonClickHandler::center_pivot);
  Component<UpdateAppButton>("UpdateAppButton", "KWO.UpdateAppButton");
}

// Registers the pause panel and the buttons around it. Three of the types build on
// RegisterDialogKit: PausePanel on DialoguePanel, PauseButton and PauseToggleButton on
// ButtonClickHandler. Their rows list just what they add to those bases.
void RegisterPauseService() {
  Component<PausePanel, DialoguePanel>("PausePanel", "KWO.PausePanel");
  engine::describe<PausePanel>()
      .field("show_on_esc", &PausePanel::show_on_esc)
      .field("ignore_application_pause", &PausePanel::ignore_application_pause)
      .field("defaultSleepTimeout", &PausePanel::defaultSleepTimeout);
  Component<PauseButton, ButtonClickHandler>("PauseButton", "KWO.PauseButton");
  engine::describe<PauseButton>().field("pause", &PauseButton::pause);
  // Has no describe call of its own; center_pivot is described on its base, ButtonClickHandler.
  Component<PauseToggleButton, ButtonClickHandler>("PauseToggleButton", "KWO.PauseToggleButton");
  // Registered without a base, so its center_pivot needs a row here, apart from the one on
  // ButtonClickHandler.
  Component<ToggleButton>("ToggleButton", "KWO.ToggleButton");
  engine::describe<ToggleButton>()
      .field("toggle", &ToggleButton::toggle)
      .field("rectTransform", &ToggleButton::rectTransform)
      .field("center_pivot", &ToggleButton::center_pivot);
}

// WarningPanel itself is registered by RegisterComponents, so this group opens with its fields and
// has no Component call for it. A rename of the panel's registered name belongs there, a change to
// its fields here.
void RegisterWarningPanel() {
  engine::describe<WarningPanel>()
      .field("animator", &WarningPanel::animator)
      .field("panel", &WarningPanel::panel)
      .field("tigle_text", &WarningPanel::tigle_text)
      .field("warning_text", &WarningPanel::warning_text)
      .field("toggle", &WarningPanel::toggle)
      .field("toggle_text", &WarningPanel::toggle_text)
      .field("image", &WarningPanel::image)
      .field("process_indicator", &WarningPanel::process_indicator)
      .field("accept_button", &WarningPanel::accept_button)
      .field("cancel_button", &WarningPanel::cancel_button);
  Component<EndlessRotation>("EndlessRotation", "KWO.EndlessRotation");
  engine::describe<EndlessRotation>().field("current_speed", &EndlessRotation::current_speed);
  // The reference is kept because ShowNextWarning is attached to this same TypeInfo after the
  // field is described.
  const auto& demo = Component<ServiceUiDemo>("ServiceUiDemo", "KWO.ServiceUiDemo");
  engine::describe<ServiceUiDemo>().field("spinner", &ServiceUiDemo::spinner);
  AddAuthoredMethod(demo, "ShowNextWarning", &ServiceUiDemo::ShowNextWarning);
}

// Registers the text components, the language button with its toggle, and the sliding panel.
// LangButton and SlidingPanel keep their TypeInfo because each gets a method by name; the other
// three have fields only.
void RegisterLanguageUi() {
  Component<LanguageTextKey>("LanguageTextKey", "KWO.LanguageTextKey");
  engine::describe<LanguageTextKey>()
      .field("text_key", &LanguageTextKey::text_key)
      .field("defaultValue", &LanguageTextKey::defaultValue);
  Component<LanguageText>("LanguageText", "KWO.LanguageText");
  engine::describe<LanguageText>().field("alias", &LanguageText::alias);
  const auto& button = Component<LangButton>("LangButton", "KWO.LangButton");
  engine::describe<LangButton>()
      .field("lang_array", &LangButton::lang_array)
      .field("parentSettings", &LangButton::parentSettings)
      .field("toggles_parrent", &LangButton::toggles_parrent)
      .field("toggle_prefab", &LangButton::toggle_prefab)
      .field("language_text", &LangButton::language_text);
  AddAuthoredMethod(button, "SpawnToggles", &LangButton::SpawnToggles);
  Component<LangToggle>("LangToggle", "KWO.LangToggle");
  engine::describe<LangToggle>().field("lang", &LangToggle::lang);
  const auto& panel = Component<SlidingPanel>("SlidingPanel", "KWO.SlidingPanel");
  // The spelling of sliderDeuration is the same in member and string. Correcting the string alone
  // would register the field under a different name.
  engine::describe<SlidingPanel>()
      .field("default_hidden", &SlidingPanel::default_hidden)
      .field("Rotator", &SlidingPanel::Rotator)
      .field("scroller", &SlidingPanel::scroller)
      .field("slide_direction", &SlidingPanel::slide_direction)
      .field("sliderDeuration", &SlidingPanel::sliderDeuration);
  AddAuthoredMethod(panel, "ShowMenu", &SlidingPanel::ShowMenu);
}

// Registers the types that deal with aspect ratio, alignment and safe area. Aspect comes first and
// goes through register_value_type, as it is a plain value and not a component; SmartAspectRatio
// follows with its defaults and its aspects.
void RegisterScreenFitting() {
  engine::register_value_type<SmartAspectRatio::Aspect>(
      {.short_name = "Aspect", .full_name = "KWO.SmartAspectRatio.Aspect", .module = kModule});
  engine::describe<SmartAspectRatio::Aspect>()
      .field("x", &SmartAspectRatio::Aspect::x)
      .field("y", &SmartAspectRatio::Aspect::y)
      .field("type", &SmartAspectRatio::Aspect::type);
  Component<SmartAspectRatio>("SmartAspectRatio", "KWO.SmartAspectRatio");
  engine::describe<SmartAspectRatio>()
      .field("defaultAspectX", &SmartAspectRatio::defaultAspectX)
      .field("defaultAspectY", &SmartAspectRatio::defaultAspectY)
      .field("aspects", &SmartAspectRatio::aspects);
  const auto& alignment = Component<Alignment>("Alignment", "KWO.Alignment");
  engine::describe<Alignment>()
      .field("awakeApply", &Alignment::awakeApply)
      .field("relative", &Alignment::relative)
      .field("vAlign", &Alignment::vAlign)
      .field("hAlign", &Alignment::hAlign)
      .field("xOffset", &Alignment::xOffset)
      .field("yOffset", &Alignment::yOffset);
  AddAuthoredMethod(alignment, "SetAlignment", &Alignment::SetAlignment);
  // Both methods of Alignment are attached here, whereas SafeAreaAlignment below gets SetAlignment
  // alone.
  AddAuthoredMethod(alignment, "GetRelativePosition", &Alignment::GetRelativePosition);
  using Utility::SafeAreaAlignment;
  // The full name carries the Utility part of the C++ namespace, while the short name leaves it
  // out. The using declaration shortens the code and has no effect on either registered name.
  const auto& safe_alignment =
      Component<SafeAreaAlignment>("SafeAreaAlignment", "KWO.Utility.SafeAreaAlignment");
  // Nearly the field list of Alignment, with relativeSafeArea in place of relative. The two types
  // are registered without a common base, so a field added to one list does not reach the other.
  engine::describe<SafeAreaAlignment>()
      .field("awakeApply", &SafeAreaAlignment::awakeApply)
      .field("relativeSafeArea", &SafeAreaAlignment::relativeSafeArea)
      .field("vAlign", &SafeAreaAlignment::vAlign)
      .field("hAlign", &SafeAreaAlignment::hAlign)
      .field("xOffset", &SafeAreaAlignment::xOffset)
      .field("yOffset", &SafeAreaAlignment::yOffset);
  AddAuthoredMethod(safe_alignment, "SetAlignment", &SafeAreaAlignment::SetAlignment);
  using Utility::SafeAreaContainer;
  Component<SafeAreaContainer>("SafeAreaContainer", "KWO.Utility.SafeAreaContainer");
  engine::describe<SafeAreaContainer>()
      .field("ignoreX", &SafeAreaContainer::ignoreX)
      .field("ignoreY", &SafeAreaContainer::ignoreY)
      .field("container", &SafeAreaContainer::container)
      .field("lastSafeArea", &SafeAreaContainer::lastSafeArea);
  Component<OrientationMonitor>("OrientationMonitor", "KWO.OrientationMonitor");
}

// Registers the quit dialogue, the no-internet plug and the quality menu. All three keep their
// TypeInfo, since each has methods that are attached by name after its fields.
void RegisterKeysAndNetwork() {
  const auto& quit = Component<QuitMenu>("QuitMenu", "KWO.QuitMenu");
  engine::describe<QuitMenu>()
      .field("localizationKey", &QuitMenu::localizationKey)
      .field("defaultMessage", &QuitMenu::defaultMessage);
  AddAuthoredMethod(quit, "ShowQuitDialogue", &QuitMenu::ShowQuitDialogue);
  AddAuthoredMethod(quit, "HideDialogue", &QuitMenu::HideDialogue);
  using Utility::NoInternetPlug;
  const auto& plug = Component<NoInternetPlug>("NoInternetPlug", "KWO.Utility.NoInternetPlug");
  engine::describe<NoInternetPlug>()
      .field("plug", &NoInternetPlug::plug)
      .field("forAssetBundlesOnly", &NoInternetPlug::forAssetBundlesOnly);
  // The name comes from a constant of the class instead of a literal, so a change to
  // kRefreshMethod reaches this row by itself.
  AddAuthoredMethod(plug, NoInternetPlug::kRefreshMethod, &NoInternetPlug::Refresh);
  const auto& quality = Component<QualitySettingsMenu>("QualitySettingsMenu", "KWO.QualitySettingsMenu");
  engine::describe<QualitySettingsMenu>()
      .field("levelName", &QualitySettingsMenu::levelName)
      .field("fillProgress", &QualitySettingsMenu::fillProgress)
      .field("increaseLevel", &QualitySettingsMenu::increaseLevel)
      .field("decreaseLevel", &QualitySettingsMenu::decreaseLevel);
  // The registered names increaseLevel and IncreaseLevel differ only in case: the first is a
  // field, the second this method. In the decrease pair the spelling differs as well, because
  // DecreseLevel follows the C++ method name.
  AddAuthoredMethod(quality, "IncreaseLevel", &QualitySettingsMenu::IncreaseLevel);
  AddAuthoredMethod(quality, "DecreseLevel", &QualitySettingsMenu::DecreseLevel);
}

// Registers two small components with one field each and no methods. Neither is a base of another
// type registered above, so as far as bases go this group could run at another point.
void RegisterSupportClasses() {
  Component<ObsoletedPrefabComponent>("ObsoletedPrefabComponent", "KWO.ObsoletedPrefabComponent");
  engine::describe<ObsoletedPrefabComponent>().field("comment", &ObsoletedPrefabComponent::comment);
  Component<DestroyWithDelay>("DestroyWithDelay", "KWO.DestroyWithDelay");
  engine::describe<DestroyWithDelay>().field("seconds", &DestroyWithDelay::seconds);
}

}  // namespace

void RegisterServiceCoreTypes() {
  // Goes first because RegisterDialogKit needs PointerClickBase as a base; that group in turn
  // precedes RegisterPauseService, which derives from its types.
  RegisterComponents();
  RegisterDialogKit();
  RegisterPauseService();
  RegisterWarningPanel();
  RegisterLanguageUi();
  RegisterScreenFitting();
  RegisterKeysAndNetwork();
  // This call and the next are defined beside the settings data they describe. They register the
  // data assets under full names, the key by which MakeDataAssetOfType looks a type up.
  RegisterSettingsTypes();
  RegisterEditorSettingsTypes();
  RegisterSupportClasses();
  Linker::RegisterLinkerTypes();
  // Each row gives a wave, a label and the address of a static function, so the function is handed
  // over and not called on this line. The splash movie is the one row for BeforeFirstScene; the
  // four below it go to AfterFirstScene.
  StartupHookTable::Instance().Add(StartupWave::BeforeFirstScene, "SplashMovie.Play", &SplashMovie::Play);
  StartupHookTable::Instance().Add(StartupWave::AfterFirstScene, "PauseManager.StaticAwake", &PauseManager::StaticAwake);
  StartupHookTable::Instance().Add(StartupWave::AfterFirstScene, "SceneLoaderBase.StaticAwake",
                                   &SceneLoaderBase::StaticAwake);
  StartupHookTable::Instance().Add(StartupWave::AfterFirstScene, "TweenInit.InitDefault",
                                   &Initialize::TweenInit::InitDefault);
  StartupHookTable::Instance().Add(StartupWave::AfterFirstScene, "InitLocalization.Init", &InitLocalization::Init);
}

}  // namespace KWO
