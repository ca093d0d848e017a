/*
 * Keeps the engine's tweens in numbered slots and serves handles, callbacks, sequences and group
 * operations over them. A slot's data is split over parallel arrays, while its hot line sits in a
 * separate list in creation order, found through hot_index_. New and resumed tweens wait in
 * pending_ until join_pending lets them into the pass, and paused ones and new sequence children
 * leave it in end_pass. Death comes in two steps: die() makes the handles stale and unlinks the
 * tween at once, but its slot is reused only after end_pass has freed it. Handles carry a
 * generation, so one kept past its tween's death no longer resolves.
 */
#include "tween/tweens.hpp"

#include <algorithm>

#include "engine/core/errors.hpp"
#include "engine/log/log.hpp"
#include "fmt/format.h"

namespace engine::tw {
namespace {

// The runner that handles and the tw:: functions reach, like Engine::current().
constexpr std::uint64_t kTargetKey = 1;
// An id's kind is added to this, so id keys start at 2 and cannot equal a target key. link and
// unlink choose their index by that difference.
constexpr std::uint64_t kIdKeyBase = 2;

// Names a tween in failure logs when it has no property to be named by.
std::string_view kind_name(detail::Kind kind) {
  switch (kind) {
    case detail::Kind::Float: return "float";
    case detail::Kind::Call: return "delayed call";
    case detail::Kind::Sequence: return "sequence";
    default: return "tween";
  }
}

}  // namespace

using detail::Kind;
using detail::Status;

// Settings are applied before the hook and the watch are added, so storage is reserved before the
// first update or destruction notice can arrive.
Tweens::Tweens(Engine& engine, TweenSettings settings) : engine_(engine) {
  init(settings);
  hook_ = engine_.hooks().add(FramePhase::Tweens, [this] { update(); });
  destruction_watch_ =
      engine_.lifecycle().watch_destruction([this](const Component& component) { on_destroyed(component); });
}

// Both registrations hold `this`, so they must go before the members do.
Tweens::~Tweens() {
  engine_.lifecycle().unwatch_destruction(destruction_watch_);
  engine_.hooks().remove(hook_);
}

Tweens& Tweens::current() { return Engine::current().module_state<Tweens>(); }

void Tweens::init(const TweenSettings& settings) {
  settings_ = settings;
  reserve(settings.capacity);
}

void Tweens::reserve(std::size_t tweens) {
  free_.reserve(tweens);
  // acquire_new does not put its slot on the free list, so the slots added here are pushed
  // afterwards. On an empty store reserve(4) pushes 3, 2, 1, 0, and the next acquire pops 0. A
  // capacity at or below the present size adds no slots.
  const std::size_t first = records_.size();
  while (records_.size() < tweens) acquire_new();
  // Lowest slots first out of the free list.
  for (std::size_t slot = records_.size(); slot > first; --slot) free_.push_back(static_cast<std::int32_t>(slot - 1));
  hot_index_.reserve(tweens);
  // Freed slots' lines wait for compaction until they are a quarter of all.
  hot_.reserve(tweens + tweens / 3 + 1);
  pending_.reserve(tweens);
  recheck_.reserve(tweens);
  dying_.reserve(tweens);
  by_target_.reserve(tweens);
  by_id_.reserve(tweens / 4);
}

// The same name gives the same value each time. Values count up from 1 as names are added, so the
// first name gets 1 and the second 2, and no name gets 0.
std::uint64_t Tweens::intern(std::string_view name) {
  if (auto it = names_.find(name); it != names_.end()) return it->second;
  const std::uint64_t value = names_.size() + 1;
  names_.emplace(std::string(name), value);
  return value;
}

// Interning goes through the current engine's Tweens, so an engine must be current when an id is
// built from a string.
TweenId::TweenId(std::string_view name) : kind_(Kind::String), value_(Tweens::current().intern(name)) {}

// --- Storage -------------------------------------------------------------

std::int32_t Tweens::acquire_new() {
  // The slot number is the size before growing. All four arrays must grow together, since one slot
  // number indexes each of them.
  const auto slot = static_cast<std::int32_t>(records_.size());
  records_.grow();
  float_writes_.grow();
  extras_.grow();
  // -1 means the slot has no hot line yet; create sets the real index.
  hot_index_.push_back(-1);
  return slot;
}

// Takes the most recently freed slot first and grows the arrays only when none is free.
std::int32_t Tweens::acquire() {
  if (free_.empty()) return acquire_new();
  const std::int32_t slot = free_.back();
  free_.pop_back();
  return slot;
}

// A new tween's hot line goes last: creation order is the pass order.
Tween Tweens::create(Kind kind, float duration) {
  const std::int32_t slot = acquire();
  Record& r = rec(slot);
  r.order = next_order_++;
  // Marks the slot as already queued or in the pass, so that play() does not push it to pending_ a
  // second time.
  r.listed = true;
  const std::size_t index = hot_.grow();
  hot_index_[at(slot)] = static_cast<std::int32_t>(index);
  Hot& h = hot_[index];
  h.slot = slot;
  // The generation outlives the slot's former tween, which keeps that tween's handles from
  // matching this one.
  h.generation = r.generation;
  h.status = Status::Alive;
  h.kind = kind;
  // Sequences and calls ignore the default ease; a sequence's time must run evenly for its
  // children to keep their places.
  h.ease = kind == Kind::Sequence || kind == Kind::Call ? Ease::Linear : default_ease_;
  // A negative duration becomes 0, and so does NaN, because std::max returns its first argument
  // when the comparison is false.
  h.duration = std::max(0.0f, duration);
  h.created_frame = engine_.time().frame_count();
  pending_.push_back(slot);
  ++alive_count_;
  return handle_of(slot);
}

Tween Tweens::create_targeted(Kind kind, const Property& property, const Ref<Component>& target, TweenValue given,
                              float duration) {
  // Without a target the caller gets an empty handle and no slot is used.
  if (!target) return {};
  const Tween tween = create(kind, duration);
  const std::int32_t slot = resolve(tween);
  rec(slot).property = &property;
  hot(slot).target = target.unchecked();
  // The token is kept besides the raw pointer because die() needs it to rebuild the key for
  // unlinking, even after the component is gone.
  extras(slot).target_token = target.token();
  extras(slot).given = given;
  link(slot, target_key(target.token().get()), {&Record::target_prev, &Record::target_next});
  return tween;
}

// Only when the pass ends: no pass list and no running callback can still
// refer to the slot.
void Tweens::free_slot(const Hot& h) {
  const std::int32_t slot = h.slot;
  Record& r = rec(slot);
  // `buffer` indexes a different pool depending on the kind, so the kind must still be readable in
  // the hot line here.
  if (r.buffer >= 0) {
    if (h.kind == Kind::Path) paths_.release(r.buffer);
    if (h.kind == Kind::Sequence) children_.release(r.buffer);
  }
  // Everything is reset except the generation, which is taken from the hot line where die() raised
  // it. Starting again from the default would let old handles match the slot's next tween.
  r = Record{};
  r.generation = h.generation;
  float_writes_[at(slot)] = detail::FloatWrite{};
  extras(slot).clear();
  hot_index_[at(slot)] = -1;
  free_.push_back(slot);
}

// Ends a tween without running callbacks. The slot and its hot line stay in place until end_pass,
// so loops that are under way can still read them.
void Tweens::die(std::int32_t slot) {
  Hot& h = hot(slot);
  // A second call does nothing, so alive_count_ drops once and the slot enters dying_ once, even
  // if a child and its sequence are both ended.
  if (h.status != Status::Alive) return;
  h.status = Status::Dead;
  ++h.generation;
  h.playing = false;
  --alive_count_;
  dying_.push_back(slot);
  Record& r = rec(slot);
  if (const LifeToken* target = extras(slot).target_token.get()) {
    unlink(slot, target_key(target), {&Record::target_prev, &Record::target_next});
  }
  if (!r.id.is_none()) unlink(slot, id_key(r.id), {&Record::id_prev, &Record::id_next});
  // Children have no life outside their sequence and die with it.
  if (h.kind == Kind::Sequence && r.buffer >= 0) {
    for (const detail::Child& child : children_[r.buffer]) die(child.slot);
  }
}

void Tweens::die_silently(std::int32_t slot) {
  if (settings_.log == LogBehaviour::Verbose) {
    log_info(fmt::format("Tween {} ended: its target or owner was destroyed", rec(slot).order));
  }
  die(slot);
}

// --- Handles -------------------------------------------------------------

std::int32_t Tweens::resolve(Tween tween) {
  if (tween.index() >= records_.size()) return -1;
  const auto slot = static_cast<std::int32_t>(tween.index());
  // A freed slot has no hot line, so this must be checked before hot(slot) is used.
  if (hot_index_[at(slot)] < 0) return -1;
  return alive(hot(slot), tween.generation()) ? slot : -1;
}

// The pointer is for immediate use: compact() moves hot lines, so it must not be kept past the end
// of a pass.
detail::Hot* Tweens::hot_of(Tween tween) {
  const std::int32_t slot = resolve(tween);
  return slot < 0 ? nullptr : &hot(slot);
}

detail::Record* Tweens::record_of(Tween tween) {
  const std::int32_t slot = resolve(tween);
  return slot < 0 ? nullptr : &rec(slot);
}

detail::Extras* Tweens::extras_of(Tween tween) {
  const std::int32_t slot = resolve(tween);
  return slot < 0 ? nullptr : &extras(slot);
}

detail::FloatWrite* Tweens::float_write_of(Tween tween) {
  const std::int32_t slot = resolve(tween);
  return slot < 0 ? nullptr : &float_writes_[at(slot)];
}

// Null for a stale handle or a tween that is not a path. The shape is taken from the pool on the
// first request and given back by free_slot.
PathShape* Tweens::path_of(Tween tween) {
  const std::int32_t slot = resolve(tween);
  if (slot < 0 || hot(slot).kind != Kind::Path) return nullptr;
  Record& r = rec(slot);
  if (r.buffer < 0) r.buffer = paths_.acquire();
  return &paths_[r.buffer];
}

// More than a query: a tween whose target is gone is ended here. Sequence children are left alone,
// since their sequence decides when they end.
bool Tweens::is_active(Tween tween) {
  const std::int32_t slot = resolve(tween);
  if (slot < 0) return false;
  if (rec(slot).parent < 0 && !targets_alive(hot(slot))) {
    die_silently(slot);
    return false;
  }
  return true;
}

// A destroyed target's tweens end quietly in the next pass (or at the next
// look at them); marking them here spares the pass a read of every target's
// token.
void Tweens::on_destroyed(const Component& component) {
  // Only sets flags and unlinks nothing, so following target_next stays valid throughout the walk.
  for (std::int32_t slot = by_target_.find(target_key(component.life_token().get())); slot >= 0;
       slot = rec(slot).target_next) {
    hot(slot).target_gone = true;
  }
}

// --- Indices -------------------------------------------------------------

KeyIndex::Key Tweens::target_key(const LifeToken* token) {
  return {kTargetKey, reinterpret_cast<std::uintptr_t>(token)};
}

KeyIndex::Key Tweens::id_key(TweenId id) { return {kIdKeyBase + static_cast<std::uint64_t>(id.kind()), id.value()}; }

// Puts the slot at the head, so a list runs from the newest link to the oldest: linking 3 and then
// 5 gives 5, 3. The slot must not already be in a list that uses the same link fields.
void Tweens::link(std::int32_t slot, KeyIndex::Key key, Links links) {
  std::int32_t& head = (key.kind == kTargetKey ? by_target_ : by_id_).head(key);
  rec(slot).*links.prev = -1;
  rec(slot).*links.next = head;
  if (head >= 0) rec(head).*links.prev = slot;
  head = slot;
}

// The key must be the one the slot was linked under, because it is used to find the head when the
// slot has no predecessor. With 5, 3 in the list, removing 5 makes 3 the head, and removing 3 as
// well erases the key.
void Tweens::unlink(std::int32_t slot, KeyIndex::Key key, Links links) {
  KeyIndex& index = key.kind == kTargetKey ? by_target_ : by_id_;
  Record& r = rec(slot);
  const std::int32_t prev = r.*links.prev;
  const std::int32_t next = r.*links.next;
  if (next >= 0) rec(next).*links.prev = prev;
  if (prev >= 0) {
    rec(prev).*links.next = next;
  } else if (next >= 0) {
    index.head(key) = next;
  } else {
    index.erase(key);
  }
  r.*links.prev = -1;
  r.*links.next = -1;
}

void Tweens::set_id(Tween tween, TweenId id) {
  const std::int32_t slot = resolve(tween);
  // Sequence children carry no id; append removes theirs and this check keeps them from getting a
  // new one.
  if (slot < 0 || rec(slot).parent >= 0) return;
  Record& r = rec(slot);
  // Unlinking needs the old id for its key, so it comes before the id is overwritten.
  if (!r.id.is_none()) unlink(slot, id_key(r.id), {&Record::id_prev, &Record::id_next});
  r.id = id;
  if (!id.is_none()) link(slot, id_key(id), {&Record::id_prev, &Record::id_next});
}

// The bit in the hot line mirrors whether a callback is set in the extras, so the two must change
// together.
void Tweens::set_callback_bit(std::int32_t slot, detail::On which, bool on) {
  std::uint8_t& callbacks = hot(slot).callbacks;
  callbacks = on ? callbacks | bit(which) : callbacks & ~bit(which);
}

void Tweens::set_callback(Tween tween, detail::On which, Callback callback) {
  const std::int32_t slot = resolve(tween);
  if (slot < 0) return;
  // Tested before the move below, which leaves `callback` in an unspecified state.
  set_callback_bit(slot, which, static_cast<bool>(callback));
  extras(slot).callbacks[static_cast<std::size_t>(which)] = std::move(callback);
}

void Tweens::set_waypoint_callback(Tween tween, WaypointCallback callback) {
  const std::int32_t slot = resolve(tween);
  if (slot < 0) return;
  set_callback_bit(slot, detail::On::Waypoint, static_cast<bool>(callback));
  extras(slot).on_waypoint = std::move(callback);
}

// Runs `call` counted as busy, logging what it throws; false when the tween
// died meanwhile.
template <class Call>
bool Tweens::run_guarded(std::int32_t slot, Call call) {
  const Hot& h = hot(slot);
  // Read before the call, because the callback may end the tween and so raise its generation.
  const std::uint32_t generation = h.generation;
  ++busy_;
  try {
    call();
  } catch (...) {
    // Must run inside this handler, since report_failure rethrows the current exception to read
    // its message. Catching here also lets busy_ be lowered after a throw.
    report_failure(slot);
  }
  --busy_;
  return alive(h, generation);
}

// Copies run: a callback may replace itself or end its tween.
bool Tweens::run_callback(std::int32_t slot, detail::On which) {
  return run_guarded(slot, [&] {
    const Callback call = extras(slot).callbacks[static_cast<std::size_t>(which)];
    call();
  });
}

bool Tweens::run_waypoint_callback(std::int32_t slot, int index) {
  return run_guarded(slot, [&] {
    const WaypointCallback call = extras(slot).on_waypoint;
    call(index);
  });
}

// --- Sequences -----------------------------------------------------------

void Tweens::append(Tween sequence, Tween child) {
  const std::int32_t seq = resolve(sequence);
  const std::int32_t slot = resolve(child);
  if (seq < 0 || slot < 0 || seq == slot) return;
  Hot& s = hot(seq);
  Hot& c = hot(slot);
  Record& cold = rec(slot);
  // Sequences do not nest, and a tween belongs to at most one. Both sides must be unstarted,
  // because start and length are fixed here.
  if (s.kind != Kind::Sequence || s.started || c.kind == Kind::Sequence || cold.parent >= 0 || c.started) {
    log_warning("Only a tween that has not started can join a sequence that has not started.");
    return;
  }
  // Losing its id takes the child out of group calls by id. It stays in its target's list.
  if (!cold.id.is_none()) unlink(slot, id_key(cold.id), {&Record::id_prev, &Record::id_next});
  cold.id = {};
  cold.parent = seq;
  // The child may already be in the pass; end_pass takes it out now that it has a parent.
  recheck_.push_back(slot);
  // A speed-based tween holds its speed in `duration`. The sequence needs a length in seconds, so
  // the values are captured now and the distance is divided by the speed: 10 units at 5 per second
  // last 2 seconds. A speed of 0 or less gives 0.
  if (cold.speed_based) {
    capture(c);
    c.duration = c.duration > 0 ? captured_distance(c) / c.duration : 0.0f;
    cold.speed_based = false;
  }
  // A negative loop count would give a negative length, so such a child plays once.
  if (c.loops < 0) c.loops = 1;
  Record& sequence_record = rec(seq);
  if (sequence_record.buffer < 0) sequence_record.buffer = children_.acquire();
  // The child starts at the sequence's present end plus its own delay. With a sequence of 2 s, a
  // delay of 0.5 s and two loops of 1 s, it starts at 2.5, lasts 2, and the sequence becomes 4.5 s
  // long. The delay is not repeated for each loop.
  const double start = s.duration + cold.delay;
  const double length = static_cast<double>(c.duration) * c.loops;
  children_[sequence_record.buffer].push_back(detail::Child{slot, start, length, false});
  s.duration = static_cast<float>(start + length);
}

void Tweens::append_interval(Tween sequence, float seconds) {
  const std::int32_t seq = resolve(sequence);
  if (seq < 0 || hot(seq).kind != Kind::Sequence || hot(seq).started) return;
  // No child is made; the longer duration just moves the start of the next one. Negative intervals
  // count as 0.
  hot(seq).duration += std::max(0.0f, seconds);
}

void Tweens::append_callback(Tween sequence, Callback callback) {
  // A call of zero duration takes a place in the sequence without adding length of its own.
  const Tween call = create(Kind::Call, 0);
  set_callback(call, detail::On::Complete, std::move(callback));
  append(sequence, call);
}

// --- Control -------------------------------------------------------------

void Tweens::kill(Tween tween, bool complete) {
  const std::int32_t slot = resolve(tween);
  // Children cannot be ended singly, as their sequence still refers to their slots.
  if (slot < 0 || rec(slot).parent >= 0) return;
  Hot& h = hot(slot);
  const std::uint32_t generation = h.generation;
  if (complete) complete_now(h);
  // Completing may already have ended the tween, in which case the generation no longer matches.
  if (alive(h, generation)) die(slot);
}

void Tweens::complete(Tween tween) {
  const std::int32_t slot = resolve(tween);
  if (slot >= 0 && rec(slot).parent < 0) complete_now(hot(slot));
}

void Tweens::pause(Tween tween) {
  const std::int32_t slot = resolve(tween);
  if (slot < 0 || rec(slot).parent >= 0 || !hot(slot).playing) return;
  hot(slot).playing = false;
  // The tween leaves the pass in end_pass, not here, so pausing is possible while a pass is
  // running.
  recheck_.push_back(slot);
  // Fired last, so the callback sees the tween as paused. Pausing an already paused tween returns
  // above and fires nothing.
  fire(hot(slot), detail::On::Pause);
}

// A tween out of the pass joins it at the next pass's start.
void Tweens::play(Tween tween) {
  const std::int32_t slot = resolve(tween);
  if (slot < 0 || rec(slot).parent >= 0 || hot(slot).playing) return;
  hot(slot).playing = true;
  Record& r = rec(slot);
  // A tween paused and resumed before end_pass is still listed and simply carries on; queueing it
  // again would put it in pending_ twice.
  if (!r.listed) {
    r.listed = true;
    pending_.push_back(slot);
  }
}

// --- Groups --------------------------------------------------------------

int Tweens::apply(std::int32_t slot, Group group) {
  const Tween tween = handle_of(slot);
  // Read before the operation changes it. Pause and play count only tweens whose state they had to
  // change, while kill and complete count each one they are given.
  const bool was_playing = hot(slot).playing;
  switch (group) {
    case Group::Kill: kill(tween, false); return 1;
    case Group::KillComplete: kill(tween, true); return 1;
    case Group::Complete: complete(tween); return 1;
    case Group::Pause: pause(tween); return was_playing ? 1 : 0;
    case Group::Play: play(tween); return was_playing ? 0 : 1;
  }
  return 0;
}

// Collects first (in creation order): the operations change the lists.
// Sequence children stay in their target's list, so that they hear of its
// destruction, but a group leaves them to their sequence.
int Tweens::apply_group(std::int32_t head, Links links, Group group) {
  // Callbacks run by the operations may start another group call, so each call leases its own
  // list.
  const std::int32_t lease = scratch_.acquire();
  std::vector<std::int32_t>& slots = scratch_[lease];
  for (std::int32_t slot = head; slot >= 0; slot = rec(slot).*links.next) slots.push_back(slot);
  // The links run newest first and ids can be set in any order, so the creation number decides.
  std::sort(slots.begin(), slots.end(), [this](auto a, auto b) { return rec(a).order < rec(b).order; });
  int count = 0;
  for (const std::int32_t slot : slots) {
    const Tween tween = handle_of(slot);
    // Checked afresh for each slot, because a callback of an earlier one may have ended this tween
    // or put it in a sequence.
    if (resolve(tween) < 0 || rec(slot).parent >= 0) continue;
    if (!targets_alive(hot(slot))) {
      die_silently(slot);
      continue;
    }
    count += apply(slot, group);
  }
  scratch_.release(lease);
  return count;
}

int Tweens::kill_target(const LifeToken* target, bool complete) {
  return apply_group(by_target_.find(target_key(target)), {&Record::target_prev, &Record::target_next},
                     complete ? Group::KillComplete : Group::Kill);
}

int Tweens::complete_target(const LifeToken* target) {
  return apply_group(by_target_.find(target_key(target)), {&Record::target_prev, &Record::target_next},
                     Group::Complete);
}

int Tweens::pause_target(const LifeToken* target) {
  return apply_group(by_target_.find(target_key(target)), {&Record::target_prev, &Record::target_next},
                     Group::Pause);
}

int Tweens::play_target(const LifeToken* target) {
  return apply_group(by_target_.find(target_key(target)), {&Record::target_prev, &Record::target_next},
                     Group::Play);
}

int Tweens::kill_id(TweenId id, bool complete) {
  return apply_group(by_id_.find(id_key(id)), {&Record::id_prev, &Record::id_next},
                     complete ? Group::KillComplete : Group::Kill);
}

int Tweens::complete_id(TweenId id) {
  return apply_group(by_id_.find(id_key(id)), {&Record::id_prev, &Record::id_next}, Group::Complete);
}

int Tweens::pause_id(TweenId id) {
  return apply_group(by_id_.find(id_key(id)), {&Record::id_prev, &Record::id_next}, Group::Pause);
}

int Tweens::play_id(TweenId id) {
  return apply_group(by_id_.find(id_key(id)), {&Record::id_prev, &Record::id_next}, Group::Play);
}

// In creation order, the order of the hot lines.
template <class Select>
std::vector<Tween> Tweens::collect(Select select) {
  std::vector<Tween> out;
  for (std::size_t i = 0; i < hot_.size(); ++i) {
    const Hot& h = hot_[i];
    // The status must be tested first: a freed line still names its old slot, which a newer tween
    // may hold by now. Returning handles instead of lines lets callers run callbacks while they go
    // through the result.
    if (h.status == Status::Alive && rec(h.slot).parent < 0 && targets_alive(h) && select(h)) {
      out.push_back(handle_of(h.slot));
    }
  }
  return out;
}

std::vector<Tween> Tweens::with_id(TweenId id) {
  std::vector<Tween> out;
  for (std::int32_t slot = by_id_.find(id_key(id)); slot >= 0; slot = rec(slot).id_next) {
    if (targets_alive(hot(slot))) out.push_back(handle_of(slot));
  }
  // The list is newest link first, so reversing it gives the order in which the ids were set.
  // Children need no check here, since append clears their ids.
  std::reverse(out.begin(), out.end());
  return out;
}

std::vector<Tween> Tweens::paused_tweens() {
  return collect([](const Hot& h) { return !h.playing; });
}

int Tweens::pause_all(std::vector<Tween>* paused) {
  int count = 0;
  for (const Tween tween : collect([](const Hot& h) { return h.playing; })) {
    // The handles are a snapshot, and an earlier tween's Pause callback may have ended or paused
    // this one. Such tweens are neither counted nor reported.
    if (resolve(tween) < 0 || !hot(static_cast<std::int32_t>(tween.index())).playing) continue;
    pause(tween);
    ++count;
    if (paused) paused->push_back(tween);
  }
  return count;
}

int Tweens::play_all(std::vector<Tween>* played) {
  int count = 0;
  for (const Tween tween : collect([](const Hot& h) { return !h.playing; })) {
    if (resolve(tween) < 0 || hot(static_cast<std::int32_t>(tween.index())).playing) continue;
    play(tween);
    ++count;
    // Handles are appended and the caller's earlier contents stay; a null pointer means only the
    // count is wanted.
    if (played) played->push_back(tween);
  }
  return count;
}

int Tweens::kill_all(bool complete) {
  int count = 0;
  // Tweens that callbacks create during the loop are not in the snapshot and survive.
  for (const Tween tween : collect([](const Hot&) { return true; })) {
    if (resolve(tween) < 0) continue;
    kill(tween, complete);
    ++count;
  }
  return count;
}

// --- The pass ------------------------------------------------------------

// Tweens made or replayed since the last pass join it unless paused or put in
// a sequence meanwhile; their hot lines already stand at their place.
void Tweens::join_pending() {
  for (const std::int32_t slot : pending_) {
    Hot& h = hot(slot);
    if (h.status == Status::Alive && h.playing && rec(slot).parent < 0) {
      h.held = false;
    } else {
      // Clearing the flag lets a later play() queue the tween again.
      rec(slot).listed = false;
    }
  }
  pending_.clear();
}

// Paused tweens and new sequence children leave the pass; dead tweens free
// their slots.
void Tweens::end_pass() {
  // This loop and the one over pending_ look up hot lines, so both must finish before dying slots
  // lose theirs below.
  for (const std::int32_t slot : recheck_) {
    Hot& h = hot(slot);
    Record& r = rec(slot);
    // A tween still held has not joined the pass yet; it is left for join_pending to judge.
    if (h.status == Status::Alive && r.listed && !h.held && (!h.playing || r.parent >= 0)) {
      r.listed = false;
      h.held = true;
    }
  }
  recheck_.clear();
  // Dead entries must go now, because join_pending would otherwise look up a slot that has been
  // freed or given to another tween.
  std::erase_if(pending_, [this](std::int32_t slot) {
    const bool dead = hot(slot).status != Status::Alive;
    if (dead) rec(slot).listed = false;
    return dead;
  });
  for (const std::int32_t slot : dying_) {
    Hot& h = hot(slot);
    // Has to be read before free_slot, which sets the slot's index to -1.
    first_free_line_ = std::min(first_free_line_, at(hot_index_[at(slot)]));
    free_slot(h);
    h.status = Status::Free;  // the line stays, skipped, until the next compaction
  }
  // With 100 lines, 25 free ones do not yet trigger compaction (25 * 4 is not above 100), but 26
  // do.
  free_lines_ += dying_.size();
  dying_.clear();
  // Compacting once a quarter of the lines are free keeps the cost per
  // tween that dies constant, however many live tweens the lines move.
  if (free_lines_ * 4 > hot_.size()) compact();
}

// Drops the lines of freed slots, keeping the order of the rest.
void Tweens::compact() {
  // Lines before the first free one keep their place. For A, free, B, free, C the scan starts at
  // index 1, moves B to 1 and C to 2, and cuts the list to 3 lines.
  std::size_t kept = first_free_line_;
  for (std::size_t i = first_free_line_; i < hot_.size(); ++i) {
    const Hot& h = hot_[i];
    if (h.status == Status::Free) continue;
    if (kept != i) {
      hot_[kept] = h;
      // Slot numbers and handles stay the same when a line moves; only this index has to follow
      // it.
      hot_index_[at(h.slot)] = static_cast<std::int32_t>(kept);
    }
    ++kept;
  }
  hot_.truncate(kept);
  free_lines_ = 0;
  // The largest value, so that the next freed line wins the std::min in end_pass.
  first_free_line_ = SIZE_MAX;
}

// --- Failures ------------------------------------------------------------

void Tweens::report_failure(std::int32_t slot) {
  const Record& r = rec(slot);
  const Hot& h = hot(slot);
  std::string what = "an unknown exception";
  try {
    // Rethrows the exception being handled to get at its type, so this method may be called only
    // from within a catch block.
    throw;
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
  }
  const std::string_view kind = r.property ? r.property->name : kind_name(h.kind);
  // The target's name is read only while the target is alive; otherwise the log says "no target".
  const std::string target = h.target && targets_alive(h) ? h.target->name() : std::string("no target");
  log_error(fmt::format("Tween callback failed ({} on '{}'): {}", kind, target, what));
}

}  // namespace engine::tw
