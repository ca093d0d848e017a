#pragma once

#include "service/core/input/quit_menu.hpp"
#include "service/core/localization/language_text_key.hpp"
#include "service/core/localization/sliding_panel.hpp"
#include "service/core/pause/pause_panel.hpp"
#include "service/core/scenes/service_fade.hpp"
#include "service/core/scenes/service_message.hpp"
#include "service/core/scenes/warning_panel.hpp"
#include "service/core/screen/alignment.hpp"
#include "service/core/screen/smart_camera_fit.hpp"
#include "service/core/settings/editor_kwo_settings.hpp"
#include "service/core/settings/kwo_settings_data.hpp"
#include "service/core/ui/canvas_blocker.hpp"
#include "service/core/ui/dialogue_panel.hpp"
#include "service/core/ui/pointer_click_handler.hpp"
#include "service/core/ui/settings_panel.hpp"

// The names under which older scenes, templates and settings files know
// some service types: each is its base and nothing more, and registers
// under "KWO.Linker." + the base's name. An agent type among them shares its
// base's agent slot, so both names give one agent.
namespace KWO::Linker {

class ServiceMessage : public KWO::ServiceMessage {};
class WarningPanel : public KWO::WarningPanel {};
class Alignment : public KWO::Alignment {};
class CanvasBlocker : public KWO::CanvasBlocker {};
class DialoguePanel : public KWO::DialoguePanel {};
class LanguageTextKey : public KWO::LanguageTextKey {};
class PausePanel : public KWO::PausePanel {};
class PointerClickHandler : public KWO::PointerClickHandler {};
class QuitMenu : public KWO::QuitMenu {};
class SettingsPanel : public KWO::SettingsPanel {};
class SlidingPanel : public KWO::SlidingPanel {};
class SmartAspectRatio : public KWO::SmartAspectRatio {};
class ServiceFade : public KWO::ServiceFade {};
class EditorKWOSettingsData : public KWO::EditorKWOSettingsData {};
class ProjectSettingsContainer : public KWOSettingsData {};

// Registers every class above; their bases must be registered first.
void RegisterLinkerTypes();

}  // namespace KWO::Linker
