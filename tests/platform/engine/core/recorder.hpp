/*
 * Gives the engine tests a script that writes each callback it receives to a log shared between
 * components, so a test can compare the order of callbacks across objects as one list. Tests can
 * also set an action that runs inside a callback.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"

namespace engine::testing {

// Shared log of "<object>.<label>.<callback>" lines.
using CallLog = std::vector<std::string>;

// A script that records every callback and can run an action inside one.
class Recorder : public Script {
 public:
  Recorder() = default;
  Recorder(CallLog* log, std::string label) : log_(log), label_(std::move(label)) {}

  std::function<void()> on_awake, on_enable_action, on_start, on_update, on_disable_action;

  void awake() override { record("awake", on_awake); }
  void on_enable() override { record("enable", on_enable_action); }
  void start() override { record("start", on_start); }
  void update() override { record("update", on_update); }
  void late_update() override { record("late"); }
  void fixed_update() override { record("fixed"); }
  void on_disable() override { record("disable", on_disable_action); }
  void on_destroy() override { record("destroy"); }
  void on_application_pause(bool paused) override { record(paused ? "pause(true)" : "pause(false)"); }
  void on_application_focus(bool focused) override { record(focused ? "focus(true)" : "focus(false)"); }
  void on_application_quit() override { record("quit"); }

  // The line is written before the action runs, so a callback whose action throws is still in the
  // log. Without a log the action runs all the same.
  void record(const std::string& what, const std::function<void()>& action = {}) {
    if (log_) log_->push_back(object().name() + "." + label_ + "." + what);
    if (action) action();
  }

 private:
  // Borrowed: the log must outlive the component, as callbacks write to it until the end.
  CallLog* log_ = nullptr;
  std::string label_;
};

// Drops the lines of the given callbacks (to keep tables readable).
inline CallLog without(const CallLog& log, const std::vector<std::string>& callbacks) {
  CallLog out;
  for (const auto& line : log) {
    bool drop = false;
    // The dot makes the whole callback name match: "fixed" drops "User.r.fixed", but "able" would
    // drop neither "enable" nor "disable".
    for (const auto& c : callbacks) drop = drop || line.ends_with("." + c);
    if (!drop) out.push_back(line);
  }
  return out;
}

}  // namespace engine::testing
