#include "tween/tween.hpp"

#include "tween/tweens.hpp"

namespace engine::tw {
namespace {

// Applies an option to the tween's record when the handle is live.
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
  return with_record(*this, [&](detail::Record& r) {
    r.ease = ease;
    r.overshoot = overshoot;
  });
}

Tween& Tween::loops(int count, LoopType type) {
  return with_record(*this, [&](detail::Record& r) {
    r.loops = count < 0 ? -1 : std::max(1, count);
    r.loop_type = type;
  });
}

Tween& Tween::delay(float seconds) {
  return with_record(*this, [&](detail::Record& r) {
    if (r.started) return;
    r.delay = std::max(0.0f, seconds);
    r.delay_left = r.delay;
  });
}

Tween& Tween::speed_based(bool on) {
  return with_record(*this, [&](detail::Record& r) { r.speed_based = on && !r.started; });
}

Tween& Tween::relative(bool on) {
  return with_record(*this, [&](detail::Record& r) { r.relative = on; });
}

Tween& Tween::from(TweenValue start) {
  with_extras(*this, [&](detail::Extras& x) { x.from = start; });
  return with_record(*this, [&](detail::Record& r) { r.has_from = true; });
}

Tween& Tween::snapping(bool on) {
  return with_record(*this, [&](detail::Record& r) { r.snapping = on; });
}

Tween& Tween::ignore_time_scale(bool on) {
  return with_record(*this, [&](detail::Record& r) { r.unscaled = on; });
}

Tween& Tween::id(TweenId id) {
  Tweens::current().set_id(*this, id);
  return *this;
}

Tween& Tween::link_token(const LifeTokenPtr& token) {
  with_extras(*this, [&](detail::Extras& x) { x.link_token = token; });
  return with_record(*this, [&](detail::Record& r) { r.link_life = token.get(); });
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

void Tween::kill(bool complete) const { Tweens::current().kill(*this, complete); }
void Tween::complete() const { Tweens::current().complete(*this); }
void Tween::pause() const { Tweens::current().pause(*this); }
void Tween::play() const { Tweens::current().play(*this); }
bool Tween::is_active() const { return Tweens::current().is_active(*this); }

bool Tween::is_playing() const {
  const detail::Record* r = Tweens::current().record_of(*this);
  return r && r->playing && is_active();
}

float Tween::elapsed() const {
  const detail::Record* r = Tweens::current().record_of(*this);
  return r ? static_cast<float>(r->position) : 0.0f;
}

float Tween::duration() const {
  const detail::Record* r = Tweens::current().record_of(*this);
  return r ? r->duration : 0.0f;
}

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
