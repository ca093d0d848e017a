/*
 * Starts routines on one of two hosts: the global agent, or a scene host created on demand and
 * remembered in the engine's module state. An instruction with a callback is first wrapped in a
 * Wait, which is then started like any other routine. Real-time delays use a WaitRealtime as that
 * instruction, so a repeating Wait has to reset it before each new round.
 */
#include "service/core/timing/coroutine_handler.hpp"

#include <exception>

#include "engine/log/log.hpp"
#include "service/core/logging/catched_exception.hpp"

namespace KWO {

namespace {

CoroutineHandler::State& HostState() { return engine::Engine::current().module_state<CoroutineHandler::State>(); }

engine::Script& SceneHost() {
  auto& state = HostState();
  // Made on first use and again after on_destroy has cleared the reference.
  if (!state.scene_host) {
    engine::SceneObject& object = engine::Engine::current().create_object(CoroutineHandler::kSceneHostName);
    state.scene_host = object.add_component<CoroutineHandler::ForThisScene>().ref_as<CoroutineHandler::ForThisScene>();
  }
  return *state.scene_host;
}

engine::Script& GlobalHost() {
  // Has to come before agent() is dereferenced, since Stop shows that the agent may be null.
  CoroutineHandler::CheckAgent();
  return *CoroutineHandler::agent();
}

double UnscaledNow() { return engine::Engine::current().time().unscaled_time_precise(); }

}  // namespace

void CoroutineHandler::ForThisScene::on_destroy() {
  auto& state = HostState();
  // The identity check keeps a host that is destroyed late from clearing the reference to a newer
  // one.
  if (state.scene_host.unchecked() == this) state.scene_host.reset();
}

CoroutineHandler::Wait::Wait(engine::Yield instruction, Action callback, bool repeating)
    : instruction(std::move(instruction)), callback(std::move(callback)), repeating(repeating) {}

// The first step hands out the instruction; the step after it has finished runs the callback. A
// single wait ends there, while a repeating one hands out the instruction again, so its third step
// is the second callback.
bool CoroutineHandler::Wait::move_next() {
  if (!callAction) {
    callAction = true;
    current_ = instruction;
    return true;
  }
  if (callback) {
    // An exception from the callback is logged and goes no further, so a repeating wait carries on
    // with its next round.
    try {
      callback();
    } catch (const std::exception& e) {
      Utils::LogException(e, "CoroutineHandler");
    } catch (...) {
      engine::log_current_exception();
    }
  }
  if (!repeating) return false;
  ResetInstruction();
  current_ = instruction;
  return true;
}

void CoroutineHandler::Wait::reset() {
  ResetInstruction();
  callAction = false;
}

void CoroutineHandler::Wait::ResetInstruction() {
  // Only a routine carries progress that needs rewinding; the other kinds of instruction are
  // handed out again as they are.
  if (const auto* routine = std::get_if<engine::RoutinePtr>(&instruction); routine && *routine) {
    try {
      (*routine)->reset();
    } catch (...) {
      // A routine that cannot restart is waited for as it stands.
    }
  }
}

// The deadline counts from construction, not from the first step: a delay of 5 built at time 100
// ends at 105, even if it is started at 103.
CoroutineHandler::WaitRealtime::WaitRealtime(float delay) : delay(delay), waitTime(UnscaledNow() + delay) {}

bool CoroutineHandler::WaitRealtime::move_next() { return UnscaledNow() < waitTime; }

// Without a new deadline a repeating wait would find the old one already past and call back with
// no further delay.
void CoroutineHandler::WaitRealtime::reset() { waitTime = UnscaledNow() + delay; }

engine::RoutineHandle CoroutineHandler::Start(engine::RoutinePtr routine, bool bindOnScene) {
  engine::Script& host = bindOnScene ? SceneHost() : GlobalHost();
  return host.start_routine(std::move(routine));
}

engine::RoutineHandle CoroutineHandler::Start(engine::Yield instruction, Action callback, bool bindOnScene,
                                              bool repeating) {
  return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

engine::RoutinePtr CoroutineHandler::InstructionCallback(engine::Yield instruction, Action callback, bool repeating) {
  return std::make_shared<Wait>(std::move(instruction), std::move(callback), repeating);
}

void CoroutineHandler::Stop(const engine::RoutineHandle& handle) {
  if (!handle) return;
  // The handle is passed to both hosts because it is not known here which one runs it. A host that
  // does not exist is skipped rather than created.
  if (engine::Ref<CoroutineHandler> global = agent()) global->stop_routine(handle);
  if (auto& scene_host = HostState().scene_host) scene_host->stop_routine(handle);
}

void CoroutineHandler::StopAllOnScene() {
  if (auto& scene_host = HostState().scene_host) scene_host->stop_all_routines();
}

engine::RoutinePtr CoroutineHandler::DelayWait(float delay, bool realtime, Action callback, bool repeating) {
  engine::Yield instruction = realtime ? engine::Yield(std::make_shared<WaitRealtime>(delay))
                                       : engine::Yield(engine::wait_seconds(delay));
  return InstructionCallback(std::move(instruction), std::move(callback), repeating);
}

}  // namespace KWO
