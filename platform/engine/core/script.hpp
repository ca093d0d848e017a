#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/method_registry.hpp"
#include "engine/core/routine.hpp"

namespace engine {

// The component game code derives from: engine callbacks (from Component),
// named timers and routines hosted on this component.
class Script : public Component {
 public:
  // Named timers call a method registered under that name, on scaled time.
  void invoke(std::string_view method_name, float delay);
  // rate <= 0 throws ArgumentError.
  void invoke_repeating(std::string_view method_name, float first_delay, float rate);
  void cancel_invoke(std::string_view method_name);
  void cancel_invoke();
  bool is_invoking(std::string_view method_name) const;
  bool is_invoking() const;

  RoutineHandle start_routine(RoutinePtr routine);
  // A routine-returning method registered under that name.
  RoutineHandle start_routine(std::string_view method_name, const MethodArg& arg = {});
  void stop_routine(const RoutineHandle& handle);
  void stop_routine(std::string_view method_name);
  void stop_all_routines();
};

}  // namespace engine
