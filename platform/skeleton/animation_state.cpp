/*
 * Plays queued animations on tracks and poses a skeleton from them. update() moves each track's
 * time, starts queued entries and records callbacks; apply() samples the current entries into the
 * skeleton; drain() then runs the recorded callbacks. Since no listener runs inside update(), none
 * can change the tracks while they are being walked. Queued callbacks share ownership of their
 * entry, so one that has been replaced lives until its end is delivered.
 */
#include "skeleton/animation_state.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine::skeleton {

namespace {

// BoneProperty values are used as offsets within a bone's group of flags, so they must stay in the
// range 0 to 2.
constexpr std::size_t kBoneProperties = 3;
constexpr std::size_t kSlotProperties = 2;  // attachment, colour

// The keys around `time`: the last at or before it and the weight towards the next.
template <class Key>
std::pair<const Key*, std::pair<const Key*, float>> keys_around(const std::vector<Key>& keys, float time) {
  const auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  // Before the first key there is no current key, and callers choose what to use. The list must
  // not be empty, as front() is read here.
  if (after == keys.begin()) return {nullptr, {&keys.front(), 0.0f}};
  const Key* at = &*(after - 1);
  if (after == keys.end() || at->stepped) return {at, {at, 0.0f}};
  // Keys at 1.0 and 3.0 with time 1.5 give a weight of 0.25. The upper bound is strictly later
  // than the key before it, even when keys share a time, so the divisor isn't zero.
  return {at, {&*after, (time - at->time) / (after->time - at->time)}};
}

std::pair<float, float> sample(const std::vector<BoneKey>& keys, float time) {
  const auto [at, next] = keys_around(keys, time);
  // Times before the first key hold that key's value; times after the last hold the last one's.
  if (!at) return {keys.front().x, keys.front().y};
  const float w = next.second;
  return {at->x + (next.first->x - at->x) * w, at->y + (next.first->y - at->y) * w};
}

Color sample(const std::vector<ColorKey>& keys, float time) {
  const auto [at, next] = keys_around(keys, time);
  if (!at) return keys.front().color;
  return Color::lerp(at->color, next.first->color, next.second);
}

}  // namespace

// With a duration of 1.0 and a track time of 2.25, a looping entry gives 0.25 and a non-looping
// one stays at 1.0. The early return keeps a zero duration out of fmod.
float TrackEntry::animation_time() const {
  const double duration = animation_->duration;
  if (duration <= 0) return 0;
  if (loop_) return static_cast<float>(std::fmod(track_time_, duration));
  return static_cast<float>(std::min(track_time_, duration));
}

// The initialisers rely on the members' declaration order: data_ is read to size keyed_, whose
// size then sets keyed_before_.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      keyed_(data_->bones.size() * kBoneProperties + data_->slots.size() * kSlotProperties, 0),
      keyed_before_(keyed_.size(), 0) {}

// Creates missing tracks up to the index; a negative index means track 0. Growing can move the
// tracks, so the reference lasts only until the next growth.
AnimationState::Track& AnimationState::track(int index) {
  const auto needed = static_cast<std::size_t>(std::max(index, 0)) + 1;
  if (tracks_.size() < needed) tracks_.resize(needed);
  return tracks_[needed - 1];
}

const Animation* AnimationState::find(std::string_view name) const {
  const Animation* animation = data_->find_animation(name);
  if (!animation) log_error(fmt::format("Skeleton '{}': animation '{}' not found", data_->name(), name));
  return animation;
}

void AnimationState::queue(Kind kind, const TrackEntryPtr& entry, const EventKey* key) {
  queued_.push_back({kind, entry, key});
}

TrackEntryPtr AnimationState::set_animation(int index, std::string_view name, bool loop) {
  const Animation* animation = find(name);
  if (!animation) return nullptr;
  Track& t = track(index);
  if (t.current) queue(Kind::End, t.current);
  // Waiting entries are dropped without callbacks, as they never started.
  t.queue.clear();
  t.current = std::make_shared<TrackEntry>(*animation, index, loop, 0.0f);
  queue(Kind::Start, t.current);
  return t.current;
}

// The entry isn't started here, even on an empty track with no delay: update_track() does that and
// queues its start.
TrackEntryPtr AnimationState::add_animation(int index, std::string_view name, bool loop, float delay) {
  const Animation* animation = find(name);
  if (!animation) return nullptr;
  auto entry = std::make_shared<TrackEntry>(*animation, index, loop, delay);
  track(index).queue.push_back(entry);
  return entry;
}

// Stops the track at once and drops its waiting entries. Unlike track(), it creates no tracks, and
// the properties the entry had keyed return to setup in the next apply().
void AnimationState::set_empty_animation(int index, float /*mix_duration*/) {
  if (index < 0 || static_cast<std::size_t>(index) >= tracks_.size()) return;
  Track& t = tracks_[static_cast<std::size_t>(index)];
  if (t.current) queue(Kind::End, t.current);
  t.current = nullptr;
  t.queue.clear();
}

void AnimationState::clear_tracks() {
  for (int i = 0; i < track_count(); ++i) set_empty_animation(i);
}

TrackEntryPtr AnimationState::current(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(index)].current;
}

void AnimationState::update(float dt) {
  const double scaled = static_cast<double>(dt) * time_scale;
  for (Track& t : tracks_) update_track(t, scaled);
}

// The next entry must be the front of the queue. The caller passes its own copy of the pointer,
// because a reference into the queue would no longer refer to it after the erase.
void AnimationState::finish(Track& t, const TrackEntryPtr& next) {
  if (t.current) queue(Kind::End, t.current);
  t.current = next;
  t.queue.erase(t.queue.begin());
  queue(Kind::Start, next);
}

// Spends the whole step, passing through as many entries as it covers. With a current entry of
// duration 1.0 at 0.75, a step of 0.5 and a successor without delay, the entry advances to 1.0 and
// completes, then the successor starts and advances to 0.25. Each pass that repeats removes a
// queued entry, so the loop ends.
void AnimationState::update_track(Track& t, double dt) {
  double remaining = dt;
  while (true) {
    const TrackEntryPtr next = t.queue.empty() ? nullptr : t.queue.front();
    if (!t.current) {
      if (!next) return;
      // With no current entry, the delay counts from waiting time. For a delay of 0.5, two steps
      // of 0.375 add up to 0.75, so the entry starts in the second and gets the remaining 0.25.
      next->waited_ += remaining;
      const double delay = std::max(0.0f, next->delay_);
      if (next->waited_ < delay) return;
      remaining = next->waited_ - delay;
      finish(t, next);
      continue;
    }
    TrackEntry& entry = *t.current;
    const double target = entry.track_time_ + remaining;
    if (next) {
      // The outer max stops time from running backwards: if the current entry is already at 3.0
      // and the successor's delay is 1.0, the switch happens at 3.0. A looping entry past its
      // first duration likewise gives way on the next forward update, not at its next loop end.
      const double threshold = std::max<double>(next->delay_ > 0 ? next->delay_ : entry.duration(), entry.track_time_);
      if (target >= threshold) {
        advance(entry, t.current, threshold);
        remaining = target - threshold;
        finish(t, next);
        continue;
      }
    }
    advance(entry, t.current, target);
    return;
  }
}

void AnimationState::advance(TrackEntry& entry, const TrackEntryPtr& handle, double to) {
  const double from = entry.track_time_;
  const bool first = !entry.updated_;
  const double duration = entry.duration();
  auto in_window = [&](double at) { return (at > from || (first && at == from)) && at <= to; };
  const bool wraps = entry.loop_ && duration > 0;
  const double first_loop = wraps ? std::floor(from / duration) : 0;
  const double last_loop = wraps ? std::floor(to / duration) : 0;
  for (double loop = first_loop; loop <= last_loop; ++loop) {
    const double base = loop * duration;
    for (const EventKey& key : entry.animation().events) {
      if (in_window(base + key.time)) queue(Kind::Event, handle, &key);
    }
    // A zero-length entry completes here on its first update, through the inclusive start, and not
    // again while time moves forward.
    if (in_window(base + duration)) queue(Kind::Complete, handle);
  }
  entry.track_time_ = to;
  entry.updated_ = true;
}

// Rotation and translation keys are offsets from setup and scale keys are factors: setup 30 with
// key 15 gives 45. Values are written from setup rather than from the current pose, so a higher
// track overwrites a lower one instead of adding to it.
void AnimationState::apply_entry(Skeleton& skeleton, const TrackEntry& entry) {
  const float time = entry.animation_time();
  const Animation& animation = entry.animation();
  for (const BoneTimeline& timeline : animation.bone_timelines) {
    Bone& bone = skeleton.bones()[static_cast<std::size_t>(timeline.bone)];
    const BoneData& setup = *bone.data;
    const auto [x, y] = sample(timeline.keys, time);
    switch (timeline.property) {
      case BoneProperty::Rotate: bone.rotation = setup.rotation + x; break;
      case BoneProperty::Translate: bone.x = setup.x + x, bone.y = setup.y + y; break;
      case BoneProperty::Scale: bone.scale_x = setup.scale_x * x, bone.scale_y = setup.scale_y * y; break;
    }
    keyed_[static_cast<std::size_t>(timeline.bone) * kBoneProperties + static_cast<std::size_t>(timeline.property)] = 1;
  }
  const std::size_t slot_base = skeleton.bones().size() * kBoneProperties;
  for (const AttachmentTimeline& timeline : animation.attachment_timelines) {
    Slot& slot = skeleton.slots()[static_cast<std::size_t>(timeline.slot)];
    const auto after = std::upper_bound(timeline.keys.begin(), timeline.keys.end(), time,
                                        [](float t, const AttachmentKey& k) { return t < k.time; });
    // Attachments switch without blending, and before the first key the setup attachment shows.
    skeleton.show_attachment(slot, after == timeline.keys.begin() ? slot.data->attachment : (after - 1)->name);
    // With 4 bones the slot flags begin at 12, so slot 1 has its attachment flag at 14 and its
    // colour flag at 15.
    keyed_[slot_base + static_cast<std::size_t>(timeline.slot) * kSlotProperties] = 1;
  }
  for (const ColorTimeline& timeline : animation.color_timelines) {
    skeleton.slots()[static_cast<std::size_t>(timeline.slot)].color = sample(timeline.keys, time);
    keyed_[slot_base + static_cast<std::size_t>(timeline.slot) * kSlotProperties + 1] = 1;
  }
}

// The skeleton must have the same bones and slots as the state's data, which sized the flags. The
// record of the last apply belongs to the state, not to a skeleton, so a state should pose just
// one.
void AnimationState::apply(Skeleton& skeleton) {
  std::fill(keyed_.begin(), keyed_.end(), 0);
  for (const Track& t : tracks_) {
    if (t.current) apply_entry(skeleton, *t.current);
  }
  const std::size_t slot_base = skeleton.bones().size() * kBoneProperties;
  for (std::size_t i = 0; i < keyed_.size(); ++i) {
    // Only properties that have just lost their last animation are reset, so values set by other
    // code on properties not keyed last time are left alone.
    if (!keyed_before_[i] || keyed_[i]) continue;
    if (i < slot_base) {
      Bone& bone = skeleton.bones()[i / kBoneProperties];
      const BoneData& setup = *bone.data;
      switch (static_cast<BoneProperty>(i % kBoneProperties)) {
        case BoneProperty::Rotate: bone.rotation = setup.rotation; break;
        case BoneProperty::Translate: bone.x = setup.x, bone.y = setup.y; break;
        case BoneProperty::Scale: bone.scale_x = setup.scale_x, bone.scale_y = setup.scale_y; break;
      }
    } else {
      Slot& slot = skeleton.slots()[(i - slot_base) / kSlotProperties];
      if ((i - slot_base) % kSlotProperties == 0) skeleton.show_attachment(slot, slot.data->attachment);
      else slot.color = slot.data->color;
    }
  }
  // Keeps this round's flags for the next call; the old ones swapped into keyed_ are cleared when
  // it begins.
  keyed_before_.swap(keyed_);
}

void AnimationState::drain() {
  while (!queued_.empty()) {
    // Handlers may queue more callbacks, which would invalidate a walk over queued_ itself. The
    // swap sends them to the other vector, and the outer loop delivers them in a later round.
    // Handlers must not call drain(), as that could swap the vector being walked.
    delivering_.swap(queued_);
    for (const Queued& item : delivering_) {
      TrackEntry& entry = *item.entry;
      switch (item.kind) {
        case Kind::Start: entry.start.raise(entry), start.raise(entry); break;
        case Kind::Event: entry.event.raise(entry, *item.key), event.raise(entry, *item.key); break;
        case Kind::Complete: entry.complete.raise(entry), complete.raise(entry); break;
        case Kind::End: entry.end.raise(entry), end.raise(entry); break;
      }
    }
    delivering_.clear();
  }
}

}  // namespace engine::skeleton
