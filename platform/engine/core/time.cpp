/*
 * Keeps the frame clock: begin_frame() limits the raw step, applies the time scale, advances the
 * totals and records the scaled delta that smooth_delta_time() averages. A new scale waits in
 * pending_time_scale_ until the next begin_frame(), so one frame never mixes two scales.
 */
#include "engine/core/time.hpp"

#include <chrono>

#include "engine/core/errors.hpp"

namespace engine {

double SteadyClock::now_seconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float Time::real_time_since_startup() const {
  return clock_ ? static_cast<float>(clock_->now_seconds() - startup_seconds_) : unscaled_time();
}

float Time::smooth_delta_time() const {
  if (recent_count_ == 0) return 0;
  double sum = 0;
  for (std::size_t i = 0; i < recent_count_; ++i) sum += recent_deltas_[i];
  return static_cast<float>(sum / static_cast<double>(recent_count_));
}

void Time::set_time_scale(float scale) {
  if (scale < 0) throw ArgumentError("Time scale can't be negative.");
  pending_time_scale_ = scale;
}

void Time::begin_frame(double unscaled_dt) {
  if (unscaled_dt < 0) unscaled_dt = 0;
  // After a long stall even the unscaled time advances by no more than this limit.
  if (unscaled_dt > kMaximumDeltaTime) unscaled_dt = kMaximumDeltaTime;
  time_scale_ = pending_time_scale_;
  unscaled_delta_time_ = unscaled_dt;
  // A step of 0.02 at scale 0.5 gives 0.01.
  delta_time_ = unscaled_dt * time_scale_;
  unscaled_time_ += unscaled_delta_time_;
  time_ += delta_time_;
  ++frame_count_;
  recent_deltas_[recent_next_] = delta_time_;
  // Wraps round, so a full buffer overwrites its oldest delta.
  recent_next_ = (recent_next_ + 1) % recent_deltas_.size();
  if (recent_count_ < recent_deltas_.size()) ++recent_count_;
}

}  // namespace engine
