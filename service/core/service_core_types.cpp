#include "service/core/service_core_types.hpp"

#include "engine/core/registration.hpp"
#include "service/core/container/application_event_agent.hpp"
#include "service/core/input/key_listener.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/scenes/loading_ui.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/scenes/service_fade.hpp"
#include "service/core/scenes/service_message.hpp"
#include "service/core/scenes/warning_panel.hpp"
#include "service/core/settings/kwo_settings_data.hpp"
#include "service/core/startup/splash_movie.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service/core/timing/coroutine_handler.hpp"
#include "service/core/timing/next_frame_call.hpp"
#include "service/core/ui/canvas_blocker.hpp"
#include "service/core/ui/pointer_click_base.hpp"
#include "service/core/views/ordered_scene_object.hpp"

namespace KWO {

namespace {

constexpr const char* kModule = "service_core";

void RegisterComponents() {
  engine::register_component<NextFrameCall>(
      {.short_name = "NextFrameCall", .full_name = "KWO.NextFrameCall", .module = kModule});
  engine::register_component<CoroutineHandler>(
      {.short_name = "CoroutineHandler", .full_name = "KWO.CoroutineHandler", .module = kModule});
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
  engine::register_component<CanvasBlocker>(
      {.short_name = "CanvasBlocker", .full_name = "KWO.CanvasBlocker", .module = kModule});
}

}  // namespace

void RegisterServiceCoreTypes() {
  RegisterComponents();
  RegisterSettingsTypes();
  StartupHookTable::Instance().Add(StartupWave::BeforeFirstScene, "SplashMovie.Play", &SplashMovie::Play);
  StartupHookTable::Instance().Add(StartupWave::AfterFirstScene, "SceneLoaderBase.StaticAwake",
                                   &SceneLoaderBase::StaticAwake);
  StartupHookTable::Instance().Add(StartupWave::AfterFirstScene, "InitLocalization.Init", &InitLocalization::Init);
}

}  // namespace KWO
