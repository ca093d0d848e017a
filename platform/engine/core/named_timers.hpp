#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/life_token.hpp"

namespace engine {

class Component;
class Time;

// Timers that call a method of a component by name (frame step 6, before
// routines). They go on while the component is disabled or inactive and end
// with it.
class NamedTimers {
 public:
  explicit NamedTimers(const Time& time) : time_(time) {}

  void add(Component& host, std::string_view method_name, double delay, double rate);
  void cancel(const Component& host, std::string_view method_name);
  void cancel_all(const Component& host);
  bool contains(const Component& host, std::string_view method_name) const;
  bool contains(const Component& host) const;
  void run_due();

 private:
  struct Timer {
    Component* host;
    LifeTokenPtr token;
    std::string method_name;
    double due;
    double rate;  // <= 0: once
    bool cancelled = false;
  };
  const Time& time_;
  std::vector<Timer> timers_;
};

}  // namespace engine
