/*
 * Keeps the table of start-up hooks and ties its two waves to the scene manager's callbacks around
 * the first scene. Registration functions fill the table through Add, InstallServiceCore hooks it
 * up, and RunWave later picks the rows of one wave.
 */
#include "service/core/startup/startup_hooks.hpp"

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/logging/catched_exception.hpp"
#include "service/core/scenes/service_templates.hpp"
#include "service/core/settings/awake_static.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO {

namespace {

// Keeps a hook's exception from reaching the loop in RunWave. Being noexcept, it ends the program
// if the logging itself throws.
void RunGuarded(const StartupHook& hook) noexcept {
  try {
    hook.run();
  } catch (const AwakeStatic::SkipAwakeStatic& skip) {
    LogExceptionRecord("SkipAwakeStatic", skip.what(), skip.StackTrace());
  } catch (const std::exception& e) {
    engine::log_exception(e);
  } catch (...) {
    engine::log_current_exception();
  }
}

}  // namespace

StartupHookTable& StartupHookTable::Instance() {
  static StartupHookTable table;
  return table;
}

void StartupHookTable::Add(StartupWave wave, std::string name, std::function<void()> run) {
  hooks_.push_back({wave, std::move(name), std::move(run)});
}

void StartupHookTable::RunWave(StartupWave wave) const {
  // A hook must not call Add on this table while it runs, as growing the vector would invalidate
  // the loop's iterators.
  for (const StartupHook& hook : hooks_) {
    if (hook.wave == wave) RunGuarded(hook);
  }
}

void InstallServiceCore(engine::Engine& engine, const StartupHookTable& table) {
  engine.module_state<NextFrameQueue>();
  AddServiceTemplates(engine.resources().code_templates());
  engine.scenes().add_before_first_scene_hook([&table] { table.RunWave(StartupWave::BeforeFirstScene); });
  engine.scenes().add_after_first_scene_hook([&table] { table.RunWave(StartupWave::AfterFirstScene); });
}

}  // namespace KWO
