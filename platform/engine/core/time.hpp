#pragma once

#include <array>
#include <cstddef>

namespace engine {

// Source of real time for the frame loop; the window uses a steady clock,
// tests inject a manual one.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now_seconds() const = 0;
};

class SteadyClock final : public Clock {
 public:
  double now_seconds() const override;
};

class ManualClock final : public Clock {
 public:
  double now_seconds() const override { return now_; }
  void advance(double seconds) { now_ += seconds; }
  void set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0;
};

// The frame loop's clocks. Written by the engine at the start of each frame
// (and around fixed steps); read by everyone.
class Time {
 public:
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
  static constexpr double kDefaultFixedDeltaTime = 0.02;
  // Delays often arrive as floats (0.1f widens to 0.10000000149...); a due
  // time within this much of the clock counts as reached, so such a delay
  // falls due in the frame whose time reaches its decimal value.
  static constexpr double kDueTolerance = 1e-5;
  static constexpr bool reached(double now, double due) { return now + kDueTolerance >= due; }

  float time() const { return static_cast<float>(in_fixed_step_ ? fixed_time_ : time_); }
  double time_precise() const { return in_fixed_step_ ? fixed_time_ : time_; }
  float unscaled_time() const { return static_cast<float>(unscaled_time_); }
  double unscaled_time_precise() const { return unscaled_time_; }
  float real_time_since_startup() const;
  float delta_time() const { return static_cast<float>(in_fixed_step_ ? fixed_delta_time_ : delta_time_); }
  float unscaled_delta_time() const { return static_cast<float>(unscaled_delta_time_); }
  double unscaled_delta_time_precise() const { return unscaled_delta_time_; }
  float fixed_delta_time() const { return static_cast<float>(fixed_delta_time_); }
  void set_fixed_delta_time(double seconds) { fixed_delta_time_ = seconds; }
  float fixed_time() const { return static_cast<float>(fixed_time_); }
  float smooth_delta_time() const;
  float time_scale() const { return static_cast<float>(pending_time_scale_); }
  // Applies from the next frame. Negative scales throw ArgumentError.
  void set_time_scale(float scale);
  int frame_count() const { return frame_count_; }
  bool in_fixed_step() const { return in_fixed_step_; }
  // Scaled time since the last single-mode scene load activated.
  float time_since_level_load() const { return static_cast<float>(time_ - level_load_time_); }

 private:
  friend class Engine;
  friend class SceneManager;
  void begin_frame(double unscaled_dt);
  // Runs one fixed step per due interval; returns how many ran.
  template <class StepFn>
  int run_fixed_steps(StepFn&& step);
  void mark_level_loaded() { level_load_time_ = time_; }

  const Clock* clock_ = nullptr;
  double startup_seconds_ = 0;
  double time_ = 0;
  double unscaled_time_ = 0;
  double delta_time_ = 0;
  double unscaled_delta_time_ = 0;
  double fixed_delta_time_ = kDefaultFixedDeltaTime;
  double fixed_time_ = 0;
  double time_scale_ = 1;
  double pending_time_scale_ = 1;
  double level_load_time_ = 0;
  int frame_count_ = 0;
  bool in_fixed_step_ = false;
  std::array<double, 10> recent_deltas_{};
  std::size_t recent_count_ = 0;
  std::size_t recent_next_ = 0;
};

template <class StepFn>
int Time::run_fixed_steps(StepFn&& step) {
  if (time_scale_ <= 0) return 0;
  int steps = 0;
  // A small tolerance keeps 0.02 steps from slipping a frame on rounding.
  while (fixed_time_ + fixed_delta_time_ <= time_ + 1e-9) {
    fixed_time_ += fixed_delta_time_;
    in_fixed_step_ = true;
    step();
    in_fixed_step_ = false;
    ++steps;
  }
  return steps;
}

}  // namespace engine
