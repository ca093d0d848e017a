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
// How many tweens ahead the pass asks for the memory a tween's turn reads,
// and, further ahead, for the hot lines that asking reads.
constexpr std::size_t kPrefetchAhead = 16;
constexpr std::size_t kHotLinesAhead = 2 * kPrefetchAhead;
// Smaller passes keep their lines in the caches between frames: asking ahead
// would only add work to each turn.
constexpr std::size_t kPrefetchFromCount = 4096;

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

// The pass: every playing top-level tween in creation order, reading its hot
// line; the cold state is read only at starts, loop ends, callbacks and for
// the kinds that need it.
void Tweens::update() {
  if (hot_.size() == 0) return;
  join_pending();
  const Time& time = engine_.time();
  const int frame = time.frame_count();
  const double scaled = time.delta_time();
  const double unscaled = time.unscaled_delta_time();
  ++busy_;
  // Tweens created during the pass are held until the next one; their hot
  // lines go past `count`.
  const std::size_t count = hot_.size();
  const bool ask_ahead = count >= kPrefetchFromCount;
  for (std::size_t i = 0; i < count; ++i) {
    if (ask_ahead) {
      if (i + kHotLinesAhead < count) __builtin_prefetch(&hot_[i + kHotLinesAhead]);
      if (i + kPrefetchAhead < count) prefetch(hot_[i + kPrefetchAhead]);
    }
    Hot& h = hot_[i];
    if (!plays_in_pass(h)) continue;
    if (!targets_alive(h)) {
      die_silently(h.slot);
      continue;
    }
    advance(h, h.created_frame == frame ? 0.0 : (h.unscaled ? unscaled : scaled));
  }
  --busy_;
  end_pass();
}

// Asks for the memory a tween's turn will read: the line of its target that a
// write touches and, but for float tweens, its cold line. (Whether the target
// lives is in the hot line: the runner hears of each destruction.)
// Writes reach a component's own fields, after its Component base, which the
// pass never reads; for a transform, the most common target, a position or
// scale write touches only the line that follows its base. Asked for
// several tweens ahead, the loads of many targets overlap instead of each
// turn waiting for its own. A float write is not asked for: float tweens
// touch nothing scattered, their write lines stream in slot order like the
// hot lines, and asking for them measured slower than leaving them to the
// hardware.
// A transform's write line starts at the first line boundary after the base;
// the base filling whole lines puts it right after the base.
static_assert(sizeof(Component) % 64 == 0, "a transform's write line must follow the Component base");

void Tweens::prefetch(const Hot& h) {
  if (!plays_in_pass(h)) return;
  if (h.target) {
    __builtin_prefetch(reinterpret_cast<const char*>(h.target) + sizeof(Component));
  }
  if (h.kind != Kind::Float) __builtin_prefetch(&rec(h.slot));
}

bool Tweens::backward(const Hot& h, int loop) { return h.loop_type == LoopType::Yoyo && loop % 2 == 1; }

void Tweens::advance(Hot& h, double dt) {
  if (!h.started) {
    h.clock -= dt;  // the delay left
    if (h.clock > kTolerance) return;
    dt = std::max(0.0, -h.clock);
    if (!start(h, true)) return;
  }
  seek(h, h.clock + dt, true);
}

bool Tweens::start(Hot& h, bool events) {
  capture(h);
  Record& r = rec(h.slot);
  if (r.speed_based) {
    h.duration = h.duration > 0 ? captured_distance(h) / h.duration : 0.0f;
    r.speed_based = false;
  }
  h.started = true;
  h.clock = 0;
  h.completed_loops = 0;
  r.last_waypoint = -1;
  return !events || fire(h, On::Start);
}

void Tweens::capture(Hot& h) {
  Record& r = rec(h.slot);
  Extras& x = extras(h.slot);
  switch (h.kind) {
    case Kind::Call:
    case Kind::Sequence: return;
    case Kind::Float: {
      detail::FloatWrite& w = float_writes_[at(h.slot)];
      w.start = r.has_from ? x.from.x() : (x.getter ? x.getter() : 0.0f);
      w.end = r.relative ? w.start + x.given.x() : x.given.x();
      return;
    }
    case Kind::Property: {
      r.start = r.has_from ? x.from : r.property->get(*h.target);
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
      r.start = r.property->get(*h.target);
      x.shake.reset();
      return;
    case Kind::Path: {
      r.start = r.property->get(*h.target);
      PathShape& shape = paths_[r.buffer];
      shape.points().front() = r.start.vector3();
      shape.measure();
      return;
    }
  }
}

float Tweens::captured_distance(const Hot& h) {
  const Record& r = rec(h.slot);
  switch (h.kind) {
    case Kind::Path: return paths_[r.buffer].length();
    case Kind::Property: return distance(r.start, r.end, r.property->components);
    case Kind::Float: {
      const detail::FloatWrite& w = float_writes_[at(h.slot)];
      return std::abs(w.end - w.start);
    }
    default: return 0.0f;
  }
}

// Moves a started tween to `target` seconds over its loops: writes, then
// step complete at each loop end, update, and complete after the last loop.
// The usual frame stays inside the current loop and is played inline.
void Tweens::seek(Hot& h, double target, bool events) {
  const double d = h.duration;
  if (d <= 0 || target + kTolerance >= h.completed_loops * d + d) {
    seek_past_loop_end(h, target, events);
    return;
  }
  play_to(h, target, events);
}

void Tweens::seek_past_loop_end(Hot& h, double target, bool events) {
  if (h.duration <= 0) {
    seek_instant(h, events);
    return;
  }
  const LoopEnds ends = pass_loop_ends(h, target, events);
  if (ends == LoopEnds::Over) return;
  if (ends == LoopEnds::Resting) {
    if (events) fire(h, On::Update);
    return;
  }
  play_to(h, target, events);
}

// Plays the current loop up to `target` seconds over all loops, then update.
void Tweens::play_to(Hot& h, double target, bool events) {
  const std::uint32_t generation = h.generation;
  const double loop_start = h.completed_loops * static_cast<double>(h.duration);
  play_loop(h, h.completed_loops, loop_start, target - loop_start, events);
  if (!alive(h, generation)) return;
  h.clock = target;
  if (events) fire(h, On::Update);
}

// Plays each loop end up to `target`: the loop's last value and step
// complete; after the last loop also update and complete.
Tweens::LoopEnds Tweens::pass_loop_ends(Hot& h, double target, bool events) {
  const std::uint32_t generation = h.generation;
  const double d = h.duration;
  const bool endless = h.loops < 0;
  if (!endless) target = std::min(target, d * h.loops);
  while (target + kTolerance >= h.completed_loops * d + d) {
    const double loop_start = h.completed_loops * d;
    play_loop(h, h.completed_loops, loop_start, d, events);
    if (!alive(h, generation)) return LoopEnds::Over;
    h.clock = loop_start + d;
    ++h.completed_loops;
    rec(h.slot).last_waypoint = -1;
    if (events && !fire(h, On::StepComplete)) return LoopEnds::Over;
    if (!endless && h.completed_loops >= h.loops) {
      if (events && !fire(h, On::Update)) return LoopEnds::Over;
      finish(h, events);
      return LoopEnds::Over;
    }
    if (target <= h.clock + kTolerance) return LoopEnds::Resting;
  }
  return LoopEnds::Inside;
}

// Plays loop `loop` (starting at `loop_start`) up to `local` seconds into it.
void Tweens::play_loop(Hot& h, int loop, double loop_start, double local, bool events) {
  if (h.kind == Kind::Sequence) {
    play_children(h, loop, std::max(0.0, h.clock - loop_start), local, events);
  } else {
    write(h, loop, local, events);
  }
}

// A zero-duration tween: its final value at once, then its callbacks. An
// endless one plays one whole loop per update, its children included.
void Tweens::seek_instant(Hot& h, bool events) {
  const std::uint32_t generation = h.generation;
  const int loop = h.loops < 0 ? h.completed_loops : h.loops - 1;
  if (h.kind == Kind::Sequence) {
    play_children(h, loop, 0, 0, events);
  } else {
    write(h, loop, 0, events);
  }
  if (!alive(h, generation)) return;
  h.completed_loops = h.loops < 0 ? h.completed_loops + 1 : h.loops;
  if (events && !fire(h, On::StepComplete)) return;
  if (events && !fire(h, On::Update)) return;
  if (h.loops >= 0) finish(h, events);
}

void Tweens::finish(Hot& h, bool events) {
  Record& r = rec(h.slot);
  if (r.parent >= 0) {
    r.finished = true;
    if (events) fire(h, On::Complete);
    return;
  }
  // Over before its complete callback runs: is_active() reads false there
  // and a kill or complete from inside it does nothing. The slot stays
  // intact until the callback has returned.
  ++busy_;
  die(h.slot);
  if (events) fire(h, On::Complete);
  --busy_;
}

// Float and property writes, what most passes do, are inline; the other
// kinds go through write_shaped.
void Tweens::write(Hot& h, int loop, double local, bool events) {
  const bool back = backward(h, loop);
  float u = h.duration > 0 ? std::clamp(static_cast<float>(local / h.duration), 0.0f, 1.0f) : 1.0f;
  if (back) u = 1.0f - u;
  const float e = u >= 1.0f ? 1.0f : (u <= 0.0f ? 0.0f : evaluate(h.ease, u, h.overshoot));
  if (h.kind == Kind::Float) {
    write_float(h, e);
  } else if (h.kind == Kind::Property) {
    const Record& r = rec(h.slot);
    write_value(h, lerp_unclamped(r.start, r.end, e));
  } else {
    write_shaped(h, e, events && !back);
  }
}

void Tweens::write_shaped(Hot& h, float eased, bool events) {
  switch (h.kind) {
    case Kind::Punch: {
      const Extras& x = extras(h.slot);
      TweenValue value = rec(h.slot).start;
      const float share = punch_factor(eased, x.vibrato, x.elasticity);
      for (std::size_t i = 0; i < 3; ++i) value.v[i] += x.given.v[i] * share;
      write_value(h, value);
      return;
    }
    case Kind::Shake: {
      Extras& x = extras(h.slot);
      write_value(h, rec(h.slot).start.vector3() + x.shake.offset_at(eased, x.shake_options, random_));
      return;
    }
    case Kind::Path: write_path(h, eased, events); return;
    case Kind::Property:
    case Kind::Float:
    case Kind::Call:
    case Kind::Sequence: return;
  }
}

void Tweens::write_float(const Hot& h, float eased) {
  const detail::FloatWrite& w = float_writes_[at(h.slot)];
  float value = w.start + (w.end - w.start) * eased;
  if (h.snapping) value = std::round(value);
  ++busy_;
  try {
    w.setter(value);
  } catch (...) {
    report_failure(h.slot);
  }
  --busy_;
}

void Tweens::write_value(const Hot& h, const TweenValue& value) {
  rec(h.slot).property->set(*h.target, h.snapping ? rounded(value) : value);
}

void Tweens::write_path(Hot& h, float fraction, bool events) {
  Record& r = rec(h.slot);
  const PathShape& shape = paths_[r.buffer];
  const float travelled = fraction * shape.length();
  write_value(h, shape.point_at(travelled));
  if (!events) return;
  const auto count = static_cast<int>(shape.points().size());
  while (r.last_waypoint + 1 < count && shape.waypoint_distance(r.last_waypoint + 1) <= travelled + 1e-4f) {
    ++r.last_waypoint;
    if (!fire_waypoint(h, r.last_waypoint)) return;
  }
}

// A child's value at a time of its own, without callbacks (backward passes).
void Tweens::write_at(Hot& h, double position) {
  if (!h.started || h.duration <= 0) return;
  const int loop = std::min(std::max(1, h.loops) - 1, static_cast<int>(position / h.duration));
  write(h, loop, position - loop * static_cast<double>(h.duration), false);
}

// Plays a sequence's timeline from `from` to `to` seconds within one loop.
void Tweens::play_children(Hot& s, int loop, double from, double to, bool events) {
  Record& sequence = rec(s.slot);
  if (sequence.buffer < 0) return;
  const std::uint32_t generation = s.generation;
  std::vector<detail::Child>& list = children_[sequence.buffer];
  if (backward(s, loop)) {
    // Timeline time runs from duration - from down to duration - to.
    const double high = s.duration - from;
    const double low = s.duration - to;
    for (std::size_t i = list.size(); i-- > 0;) {
      const detail::Child child = list[i];
      if (child.start > high + kTolerance || child.start + child.length < low - kTolerance) continue;
      Hot& c = hot(child.slot);
      if (targets_alive(c)) write_at(c, std::clamp(low - child.start, 0.0, child.length));
    }
    return;
  }
  if (sequence.child_loop != loop) {
    for (detail::Child& child : list) child.entered = false;
    sequence.child_loop = loop;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const detail::Child child = list[i];
    if (child.start > to + kTolerance) break;
    Hot& c = hot(child.slot);
    if (!targets_alive(c)) continue;
    if (!child.entered) {
      list[i].entered = true;
      const bool entered = enter_child(c, events);
      if (!alive(s, generation)) return;
      if (!entered) continue;
    } else if (rec(child.slot).finished) {
      continue;
    }
    seek(c, std::min(to - child.start, child.length), events);
    if (!alive(s, generation)) return;
  }
}

// Entering a child playing forward: capture on first entry, replay from the
// captured values on later loops.
bool Tweens::enter_child(Hot& c, bool events) {
  if (!c.started) return start(c, events);
  Record& r = rec(c.slot);
  c.clock = 0;
  c.completed_loops = 0;
  r.finished = false;
  r.last_waypoint = -1;
  extras(c.slot).shake.reset();
  return !events || fire(c, On::Start);
}

void Tweens::complete_now(Hot& h) {
  if (h.loops < 0) return;
  const std::uint32_t generation = h.generation;
  if (!h.started && !start(h, true)) return;
  const int last = h.loops - 1;
  if (h.kind == Kind::Sequence) {
    const int loop = std::min(h.completed_loops, last);
    if (!backward(h, loop)) {
      play_children(h, loop, std::max(0.0, h.clock - loop * static_cast<double>(h.duration)), h.duration, true);
    }
    if (!alive(h, generation)) return;
    // Set every child to where the last loop leaves it.
    if (backward(h, last) || backward(h, loop)) play_children(h, last, 0, h.duration, false);
  } else {
    write(h, last, h.duration, true);
  }
  if (!alive(h, generation)) return;
  h.completed_loops = h.loops;
  h.clock = static_cast<double>(h.duration) * h.loops;
  if (!fire(h, On::StepComplete)) return;
  finish(h, true);
}

}  // namespace engine::tw
