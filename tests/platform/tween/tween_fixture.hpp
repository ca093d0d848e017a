#pragma once

#include <gtest/gtest.h>
#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"
#include "tween/tw.hpp"

namespace engine::tw::testing {

// A script whose update runs a test action: game code creating tweens in step 5.
struct UpdateHook : Script {
  std::function<void()> action;
  void update() override {
    if (action) action();
  }
};

// Headless frame driver with a few objects and a recorder of callbacks as
// "<frame> <label>.<kind>" lines.
class TweenTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 0.25;

  // The engine's first frame has dt 0; tests start after it, at t = 0.
  TweenTest() { engine.step(kDt); }

  Transform& object(const std::string& name, Vector3 position = {}, Transform* parent = nullptr) {
    Transform& t = engine.create_object(name, parent).transform();
    t.set_position(position);
    return t;
  }
  static Ref<Transform> ref(Transform& t) { return t.ref_as<Transform>(); }

  void step(int frames = 1, double dt = kDt) {
    for (int i = 0; i < frames; ++i) engine.step(dt);
  }
  int frame() const { return engine.time().frame_count(); }

  Callback record(const char* label, const char* kind) {
    return [this, label, kind] { log.push_back(fmt::format("{} {}.{}", frame(), label, kind)); };
  }
  // Records every callback kind of a tween under a label.
  Tween& recorded(Tween& tween, const char* label) {
    return tween.on_start(record(label, "start"))
        .on_step_complete(record(label, "step"))
        .on_complete(record(label, "complete"))
        .on_pause(record(label, "pause"));
  }
  int count(const std::string& line_end) const {
    int n = 0;
    for (const auto& line : log) n += line.ends_with(line_end) ? 1 : 0;
    return n;
  }

  Engine engine;
  Tweens& tweens = engine.module_state<Tweens>();
  std::vector<std::string> log;
};

}  // namespace engine::tw::testing
