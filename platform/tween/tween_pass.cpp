#include <algorithm>
#include <cmath>

#include "tween/punch.hpp"
#include "tween/tweens.hpp"

// How tweens play: start capture, loops, sequences and the writes.
namespace engine::tw {

using detail::Extras;
using detail::Kind;
using detail::On;

namespace {

constexpr double kTolerance = Time::kDueTolerance;

// Wrapped into (-180, 180]; exactly 180 stays positive.
float shortest_turn(float degrees) {
  float turn = std::fmod(degrees, 360.0f);
  if (turn > 180.0f) turn -= 360.0f;
  if (turn <= -180.0f) turn += 360.0f;
  return turn;
}

TweenValue plus(TweenValue a, const TweenValue& b) {
  for (std::size_t i = 0; i < a.v.size(); ++i) a.v[i] += b.v[i];
  return a;
}

}  // namespace

// The pass: every active top-level tween in creation order.
void Tweens::update() {
  if (active_.empty() && pending_.empty() && to_free_.empty()) return;
  merge_pending();
  const Time& time = engine_.time();
  const int frame = time.frame_count();
  const double scaled = time.delta_time();
  const double unscaled = time.unscaled_delta_time();
  ++busy_;
  // Tweens created during the pass go to pending_, so active_ keeps its size.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const std::int32_t slot = active_[i];
    Record& r = rec(slot);
    if (r.status != detail::Status::Alive || !r.playing) continue;
    if (!targets_alive(r)) {
      die_silently(slot);
      continue;
    }
    advance(slot, r, r.created_frame == frame ? 0.0 : (r.unscaled ? unscaled : scaled));
  }
  --busy_;
  compact();
}

bool Tweens::backward(const Record& record, int loop) { return record.loop_type == LoopType::Yoyo && loop % 2 == 1; }

void Tweens::advance(std::int32_t slot, Record& r, double dt) {
  if (!r.started) {
    r.delay_left -= dt;
    if (r.delay_left > kTolerance) return;
    dt = std::max(0.0, -r.delay_left);
    if (!start(slot, true)) return;
  }
  seek(slot, r.position + dt, true);
}

bool Tweens::start(std::int32_t slot, bool events) {
  capture(slot);
  Record& r = rec(slot);
  if (r.speed_based) {
    r.duration = r.duration > 0 ? captured_distance(slot) / r.duration : 0.0f;
    r.speed_based = false;
  }
  r.started = true;
  r.position = 0;
  r.completed_loops = 0;
  r.last_waypoint = -1;
  return !events || fire(slot, On::Start);
}

void Tweens::capture(std::int32_t slot) {
  Record& r = rec(slot);
  Extras& x = extras(slot);
  switch (r.kind) {
    case Kind::Call:
    case Kind::Sequence: return;
    case Kind::Float:
      r.start = r.has_from ? x.from : TweenValue(x.getter ? x.getter() : 0.0f);
      r.end = r.relative ? plus(r.start, x.given) : x.given;
      return;
    case Kind::Property: {
      r.start = r.has_from ? x.from : r.property->get(*r.target);
      TweenValue end = r.aims_at_transform && x.aim ? TweenValue(x.aim->euler_angles()) : x.given;
      if (r.relative) end = plus(r.start, end);
      if (r.property->is_rotation && r.rotate_mode == RotateMode::Shortest) {
        for (std::size_t i = 0; i < 3; ++i) end.v[i] = r.start.v[i] + shortest_turn(end.v[i] - r.start.v[i]);
      }
      r.end = end;
      return;
    }
    case Kind::Punch:
    case Kind::Shake:
      r.start = r.property->get(*r.target);
      x.shake.reset();
      return;
    case Kind::Path: {
      r.start = r.property->get(*r.target);
      PathShape& shape = paths_[r.buffer];
      shape.points().front() = r.start.vector3();
      shape.measure();
      return;
    }
  }
}

float Tweens::captured_distance(std::int32_t slot) {
  const Record& r = rec(slot);
  switch (r.kind) {
    case Kind::Path: return paths_[r.buffer].length();
    case Kind::Property: return distance(r.start, r.end, r.property->components);
    case Kind::Float: return distance(r.start, r.end, 1);
    default: return 0.0f;
  }
}

// Moves a started tween to `target` seconds over its loops: writes, then
// step complete at each loop end, update, and complete after the last loop.
void Tweens::seek(std::int32_t slot, double target, bool events) {
  Record& r = rec(slot);
  if (r.duration <= 0) {
    seek_instant(slot, events);
    return;
  }
  const std::uint32_t generation = r.generation;
  const double d = r.duration;
  if (target + kTolerance >= r.completed_loops * d + d) {
    const LoopEnds ends = pass_loop_ends(slot, target, events);
    if (ends == LoopEnds::Over) return;
    if (ends == LoopEnds::Resting) {
      if (events) fire(slot, On::Update);
      return;
    }
  }
  // The usual frame ends here, inside the current loop.
  const double loop_start = r.completed_loops * d;
  play_loop(slot, r, r.completed_loops, loop_start, target - loop_start, events);
  if (!alive(slot, generation)) return;
  r.position = target;
  if (events) fire(slot, On::Update);
}

// Plays each loop end up to `target`: the loop's last value and step
// complete; after the last loop also update and complete.
Tweens::LoopEnds Tweens::pass_loop_ends(std::int32_t slot, double target, bool events) {
  Record& r = rec(slot);
  const std::uint32_t generation = r.generation;
  const double d = r.duration;
  const bool endless = r.loops < 0;
  if (!endless) target = std::min(target, d * r.loops);
  while (target + kTolerance >= r.completed_loops * d + d) {
    const double loop_start = r.completed_loops * d;
    play_loop(slot, r, r.completed_loops, loop_start, d, events);
    if (!alive(slot, generation)) return LoopEnds::Over;
    r.position = loop_start + d;
    ++r.completed_loops;
    r.last_waypoint = -1;
    if (events && !fire(slot, On::StepComplete)) return LoopEnds::Over;
    if (!endless && r.completed_loops >= r.loops) {
      if (events && !fire(slot, On::Update)) return LoopEnds::Over;
      finish(slot, events);
      return LoopEnds::Over;
    }
    if (target <= r.position + kTolerance) return LoopEnds::Resting;
  }
  return LoopEnds::Inside;
}

// Plays loop `loop` (starting at `loop_start`) up to `local` seconds into it.
void Tweens::play_loop(std::int32_t slot, Record& r, int loop, double loop_start, double local, bool events) {
  if (r.kind == Kind::Sequence) {
    play_children(slot, loop, std::max(0.0, r.position - loop_start), local, events);
  } else {
    write(slot, r, loop, local, events);
  }
}

// A zero-duration tween: its final value at once, then its callbacks. An
// endless one plays one whole loop per update, its children included.
void Tweens::seek_instant(std::int32_t slot, bool events) {
  Record& r = rec(slot);
  const std::uint32_t generation = r.generation;
  const int loop = r.loops < 0 ? r.completed_loops : r.loops - 1;
  if (r.kind == Kind::Sequence) {
    play_children(slot, loop, 0, 0, events);
  } else {
    write(slot, r, loop, 0, events);
  }
  if (!alive(slot, generation)) return;
  r.completed_loops = r.loops < 0 ? r.completed_loops + 1 : r.loops;
  if (events && !fire(slot, On::StepComplete)) return;
  if (events && !fire(slot, On::Update)) return;
  if (r.loops >= 0) finish(slot, events);
}

void Tweens::finish(std::int32_t slot, bool events) {
  Record& r = rec(slot);
  if (r.parent >= 0) {
    r.finished = true;
    if (events) fire(slot, On::Complete);
    return;
  }
  // Over before its complete callback runs: is_active() reads false there
  // and a kill or complete from inside it does nothing. The slot stays
  // intact until the callback has returned.
  ++busy_;
  die(slot);
  if (events) fire(slot, On::Complete);
  --busy_;
}

void Tweens::write(std::int32_t slot, Record& r, int loop, double local, bool events) {
  const bool back = backward(r, loop);
  float u = r.duration > 0 ? std::clamp(static_cast<float>(local / r.duration), 0.0f, 1.0f) : 1.0f;
  if (back) u = 1.0f - u;
  const float e = u >= 1.0f ? 1.0f : (u <= 0.0f ? 0.0f : evaluate(r.ease, u, r.overshoot));
  switch (r.kind) {
    case Kind::Property: write_value(r, lerp_unclamped(r.start, r.end, e)); return;
    case Kind::Float: {
      float value = r.start.x() + (r.end.x() - r.start.x()) * e;
      if (r.snapping) value = std::round(value);
      ++busy_;
      try {
        r.setter(value);
      } catch (...) {
        report_failure(slot);
      }
      --busy_;
      return;
    }
    case Kind::Punch: {
      TweenValue value = r.start;
      const detail::Extras& x = extras(slot);
      const float share = punch_factor(e, x.vibrato, x.elasticity);
      for (std::size_t i = 0; i < 3; ++i) value.v[i] += x.given.v[i] * share;
      write_value(r, value);
      return;
    }
    case Kind::Shake: {
      detail::Extras& x = extras(slot);
      write_value(r, r.start.vector3() + x.shake.offset_at(e, x.shake_options, random_));
      return;
    }
    case Kind::Path: write_path(slot, e, events && !back); return;
    case Kind::Call:
    case Kind::Sequence: return;
  }
}

void Tweens::write_value(Record& record, const TweenValue& value) {
  record.property->set(*record.target, record.snapping ? rounded(value) : value);
}

void Tweens::write_path(std::int32_t slot, float fraction, bool events) {
  Record& r = rec(slot);
  const PathShape& shape = paths_[r.buffer];
  const float travelled = fraction * shape.length();
  write_value(r, shape.point_at(travelled));
  if (!events) return;
  const auto count = static_cast<int>(shape.points().size());
  while (r.last_waypoint + 1 < count && shape.waypoint_distance(r.last_waypoint + 1) <= travelled + 1e-4f) {
    ++r.last_waypoint;
    if (!fire_waypoint(slot, r.last_waypoint)) return;
  }
}

// A child's value at a time of its own, without callbacks (backward passes).
void Tweens::write_at(std::int32_t slot, double position) {
  Record& r = rec(slot);
  if (!r.started || r.duration <= 0) return;
  const int loop = std::min(std::max(1, r.loops) - 1, static_cast<int>(position / r.duration));
  write(slot, r, loop, position - loop * static_cast<double>(r.duration), false);
}

// Plays a sequence's timeline from `from` to `to` seconds within one loop.
void Tweens::play_children(std::int32_t slot, int loop, double from, double to, bool events) {
  Record& s = rec(slot);
  if (s.buffer < 0) return;
  const std::uint32_t generation = s.generation;
  std::vector<detail::Child>& list = children_[s.buffer];
  if (backward(s, loop)) {
    // Timeline time runs from duration - from down to duration - to.
    const double high = s.duration - from;
    const double low = s.duration - to;
    for (std::size_t i = list.size(); i-- > 0;) {
      const detail::Child child = list[i];
      if (child.start > high + kTolerance || child.start + child.length < low - kTolerance) continue;
      if (targets_alive(rec(child.slot))) write_at(child.slot, std::clamp(low - child.start, 0.0, child.length));
    }
    return;
  }
  if (s.child_loop != loop) {
    for (detail::Child& child : list) child.entered = false;
    s.child_loop = loop;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const detail::Child child = list[i];
    if (child.start > to + kTolerance) break;
    if (!targets_alive(rec(child.slot))) continue;
    if (!child.entered) {
      list[i].entered = true;
      const bool entered = enter_child(child.slot, events);
      if (!alive(slot, generation)) return;
      if (!entered) continue;
    } else if (rec(child.slot).finished) {
      continue;
    }
    seek(child.slot, std::min(to - child.start, child.length), events);
    if (!alive(slot, generation)) return;
  }
}

// Entering a child playing forward: capture on first entry, replay from the
// captured values on later loops.
bool Tweens::enter_child(std::int32_t slot, bool events) {
  Record& c = rec(slot);
  if (!c.started) return start(slot, events);
  c.position = 0;
  c.completed_loops = 0;
  c.finished = false;
  c.last_waypoint = -1;
  extras(slot).shake.reset();
  return !events || fire(slot, On::Start);
}

void Tweens::complete_now(std::int32_t slot) {
  Record& r = rec(slot);
  if (r.loops < 0) return;
  const std::uint32_t generation = r.generation;
  if (!r.started && !start(slot, true)) return;
  const int last = r.loops - 1;
  if (r.kind == Kind::Sequence) {
    const int loop = std::min(r.completed_loops, last);
    if (!backward(r, loop)) {
      play_children(slot, loop, std::max(0.0, r.position - loop * static_cast<double>(r.duration)), r.duration,
                    true);
    }
    if (!alive(slot, generation)) return;
    // Set every child to where the last loop leaves it.
    if (backward(r, last) || backward(r, loop)) play_children(slot, last, 0, r.duration, false);
  } else {
    write(slot, r, last, r.duration, true);
  }
  if (!alive(slot, generation)) return;
  r.completed_loops = r.loops;
  r.position = static_cast<double>(r.duration) * r.loops;
  if (!fire(slot, On::StepComplete)) return;
  finish(slot, true);
}

}  // namespace engine::tw
