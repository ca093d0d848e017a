/*
 * Forwards the calls made on a handle to the current tween runner, which holds all the state; the
 * handle itself carries only an index and a generation. Options look up the tween's hot line,
 * record or extras and do nothing when the lookup gives null, then return the handle so that calls
 * chain.
 */
#include "tween/tween.hpp"

#include "tween/tweens.hpp"

namespace engine::tw {
namespace {

// Apply an option to the tween's hot line or cold record when the handle is
// live.
template <class F>
Tween& with_hot(Tween& tween, F f) {
  // The pointer is used at once and never kept, so each option looks the tween up again.
  if (detail::Hot* hot = Tweens::current().hot_of(tween)) f(*hot);
  return tween;
}

template <class F>
Tween& with_record(Tween& tween, F f) {
  if (detail::Record* record = Tweens::current().record_of(tween)) f(*record);
  return tween;
}

template <class F>
Tween& with_extras(Tween& tween, F f) {
  if (detail::Extras* extras = Tweens::current().extras_of(tween)) f(*extras);
  return tween;
}

}  // namespace

Tween& Tween::ease(Ease ease, float overshoot) {
  // Easing is read at every write, so a change during play shows at the next one and the value may
  // jump.
  return with_hot(*this, [&](detail::Hot& h) {
    h.ease = ease;
    h.overshoot = overshoot;
  });
}

Tween& Tween::loops(int count, LoopType type) {
  return with_hot(*this, [&](detail::Hot& h) {
    // Counts of -5, 0 and 3 become -1, 1 and 3. The pass uses loops - 1 as the last loop's index,
    // so zero must not get through.
    h.loops = count < 0 ? -1 : std::max(1, count);
    h.loop_type = type;
  });
}

Tween& Tween::delay(float seconds) {
  detail::Hot* h = Tweens::current().hot_of(*this);
  // The clock counts the delay down before the start and played seconds after it, so setting it
  // later would move the play position.
  if (!h || h->started) return *this;
  const float delay = std::max(0.0f, seconds);
  h->clock = delay;  // the delay left
  // No null check here: the hot line found above already shows that the handle is live.
  Tweens::current().record_of(*this)->delay = delay;
  return *this;
}

Tween& Tween::speed_based(bool on) {
  const detail::Hot* h = Tweens::current().hot_of(*this);
  // At the start the distance is divided by the duration, so 10 units at 5 give 2 seconds. Once
  // started, the duration is already in seconds and the flag must stay off.
  if (h) Tweens::current().record_of(*this)->speed_based = on && !h->started;
  return *this;
}

Tween& Tween::relative(bool on) {
  // Read only at start capture: a start of 2 and a given value of 5 end at 7.
  return with_record(*this, [&](detail::Record& r) { r.relative = on; });
}

Tween& Tween::from(TweenValue start) {
  // The value and its flag live apart; capture uses the value only if has_from is set, and then
  // skips the getter.
  with_extras(*this, [&](detail::Extras& x) { x.from = start; });
  return with_record(*this, [&](detail::Record& r) { r.has_from = true; });
}

Tween& Tween::snapping(bool on) {
  return with_hot(*this, [&](detail::Hot& h) { h.snapping = on; });
}

Tween& Tween::ignore_time_scale(bool on) {
  return with_hot(*this, [&](detail::Hot& h) { h.unscaled = on; });
}

Tween& Tween::id(TweenId id) {
  Tweens::current().set_id(*this, id);
  return *this;
}

Tween& Tween::link_token(const LifeTokenPtr& token) {
  // The record's raw pointer comes from the token kept in the extras, so the token, pointer and
  // flag must change together. A null token clears the link.
  with_extras(*this, [&](detail::Extras& x) { x.link_token = token; });
  with_record(*this, [&](detail::Record& r) { r.link_life = token.get(); });
  return with_hot(*this, [&](detail::Hot& h) { h.linked = token != nullptr; });
}

Tween& Tween::on_start(Callback callback) {
  Tweens::current().set_callback(*this, detail::On::Start, std::move(callback));
  return *this;
}

Tween& Tween::on_update(Callback callback) {
  Tweens::current().set_callback(*this, detail::On::Update, std::move(callback));
  return *this;
}

Tween& Tween::on_step_complete(Callback callback) {
  Tweens::current().set_callback(*this, detail::On::StepComplete, std::move(callback));
  return *this;
}

Tween& Tween::on_waypoint(WaypointCallback callback) {
  // The pass reaches this callback from path writes, on forward loops only.
  Tweens::current().set_waypoint_callback(*this, std::move(callback));
  return *this;
}

Tween& Tween::on_pause(Callback callback) {
  Tweens::current().set_callback(*this, detail::On::Pause, std::move(callback));
  return *this;
}

Tween& Tween::on_complete(Callback callback) {
  Tweens::current().set_callback(*this, detail::On::Complete, std::move(callback));
  return *this;
}

// The controls are const because they change the runner's tween, not the handle.
void Tween::kill(bool complete) const { Tweens::current().kill(*this, complete); }
void Tween::complete() const { Tweens::current().complete(*this); }
void Tween::pause() const { Tweens::current().pause(*this); }
void Tween::play() const { Tweens::current().play(*this); }
bool Tween::is_active() const { return Tweens::current().is_active(*this); }

bool Tween::is_playing() const {
  const detail::Hot* h = Tweens::current().hot_of(*this);
  // The playing flag alone is not enough, as a finished tween's slot stays intact until its
  // complete callback returns.
  return h && h->playing && is_active();
}

float Tween::elapsed() const {
  const detail::Hot* h = Tweens::current().hot_of(*this);
  // A dead handle also gives 0, so this cannot tell finished from not yet started.
  return h ? static_cast<float>(h->position()) : 0.0f;
}

float Tween::duration() const {
  const detail::Hot* h = Tweens::current().hot_of(*this);
  // Before a speed-based tween starts, this is still the given speed.
  return h ? h->duration : 0.0f;
}

// Inherited options return Tween&, so in a chain the appends must come first.
Sequence& Sequence::append(Tween child) {
  Tweens::current().append(*this, child);
  return *this;
}

Sequence& Sequence::append_interval(float seconds) {
  Tweens::current().append_interval(*this, seconds);
  return *this;
}

Sequence& Sequence::append_callback(Callback callback) {
  Tweens::current().append_callback(*this, std::move(callback));
  return *this;
}

}  // namespace engine::tw
