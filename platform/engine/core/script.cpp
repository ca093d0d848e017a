/*
 * Forwards a script's named timers and routines to the services of the engine its object belongs
 * to, passing the script itself as their host. No state is kept here, and the engine is reached
 * through object(), so the script must be attached to an object first.
 */
#include "engine/core/script.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/log/log.hpp"

namespace engine {

void Script::invoke(std::string_view method_name, float delay) {
  // The final 0 means no repetition; invoke_repeating() refuses that rate.
  object().engine().timers().add(*this, method_name, delay, 0);
}

void Script::invoke_repeating(std::string_view method_name, float first_delay, float rate) {
  if (rate <= 0) throw ArgumentError("Invoke repeat rate has to be larger than 0.00001F");
  object().engine().timers().add(*this, method_name, first_delay, rate);
}

void Script::cancel_invoke(std::string_view method_name) { object().engine().timers().cancel(*this, method_name); }
void Script::cancel_invoke() { object().engine().timers().cancel_all(*this); }
bool Script::is_invoking(std::string_view method_name) const {
  return object().engine().timers().contains(*this, method_name);
}
bool Script::is_invoking() const { return object().engine().timers().contains(*this); }

RoutineHandle Script::start_routine(RoutinePtr routine) {
  // No method name is recorded, so this routine is stopped through its handle or together with the
  // host's others.
  return object().engine().routines().start(*this, std::move(routine));
}

RoutineHandle Script::start_routine(std::string_view method_name, const MethodArg& arg) {
  RoutinePtr routine = MethodRegistry::instance().make_routine(*this, method_name, arg);
  if (!routine) {
    log_error("Coroutine '" + std::string(method_name) + "' couldn't be started!");
    return {};
  }
  // The name is stored with the task, and stop_routine() by name compares against it.
  return object().engine().routines().start(*this, std::move(routine), std::string(method_name));
}

void Script::stop_routine(const RoutineHandle& handle) { object().engine().routines().stop(handle); }
void Script::stop_routine(std::string_view method_name) {
  object().engine().routines().stop_by_name(*this, method_name);
}
void Script::stop_all_routines() { object().engine().routines().stop_all(*this); }

}  // namespace engine
