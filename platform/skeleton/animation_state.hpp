#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "skeleton/skeleton.hpp"

namespace engine::skeleton {

class AnimationState;

// One animation played on a track. Listeners hear start, events, complete
// (every loop end; once for a non-looping entry) and end (when it stops
// being applied).
class TrackEntry {
 public:
  TrackEntry(const Animation& animation, int track, bool loop, float delay)
      : animation_(&animation), track_(track), loop_(loop), delay_(delay) {}
  TrackEntry(const TrackEntry&) = delete;
  TrackEntry& operator=(const TrackEntry&) = delete;

  const Animation& animation() const { return *animation_; }
  std::string_view animation_name() const { return animation_->name; }
  float duration() const { return animation_->duration; }
  int track_index() const { return track_; }
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  float delay() const { return delay_; }
  // Seconds since the entry started (0 right after it is set); settable.
  float track_time() const { return static_cast<float>(track_time_); }
  void set_track_time(float time) { track_time_ = time; }
  // The time within the animation: wrapped when looping, clamped otherwise.
  float animation_time() const;
  // Accepted; every mix is treated as 0.
  float mix_duration = 0;

  Event<TrackEntry&> start;
  Event<TrackEntry&, const EventKey&> event;
  Event<TrackEntry&> complete;
  Event<TrackEntry&> end;

 private:
  friend class AnimationState;
  const Animation* animation_;
  int track_;
  bool loop_;
  float delay_;
  double track_time_ = 0;
  double waited_ = 0;  // queued on an empty track: time waited so far
  bool updated_ = false;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// Tracks of entries over one skeleton's data; callbacks are queued while the
// state updates (and when game code changes entries) and delivered by drain().
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  float time_scale = 1;

  // Replaces the track's entry at once (its end, no complete); null and an
  // error when the animation is missing, the track unchanged.
  TrackEntryPtr set_animation(int track, std::string_view name, bool loop);
  // Queued after the track's last entry: with delay <= 0 when that entry
  // reaches its duration, else when it reaches the delay.
  TrackEntryPtr add_animation(int track, std::string_view name, bool loop, float delay);
  void set_empty_animation(int track, float mix_duration = 0);
  void clear_tracks();
  TrackEntryPtr current(int track) const;
  int track_count() const { return static_cast<int>(tracks_.size()); }

  // State-wide listeners, called after the entry's own.
  Event<TrackEntry&> start;
  Event<TrackEntry&, const EventKey&> event;
  Event<TrackEntry&> complete;
  Event<TrackEntry&> end;

  void update(float dt);
  // Poses the skeleton: keyed properties from setup then by ascending track;
  // properties keyed last time and by nobody now back to setup.
  void apply(Skeleton& skeleton);
  // Delivers the queued callbacks, including those handlers cause.
  void drain();

 private:
  enum class Kind { Start, Event, Complete, End };
  struct Queued {
    Kind kind;
    TrackEntryPtr entry;
    const EventKey* key;
  };
  struct Track {
    TrackEntryPtr current;
    std::vector<TrackEntryPtr> queue;
  };

  Track& track(int index);
  const Animation* find(std::string_view name) const;
  void update_track(Track& track, double dt);
  void advance(TrackEntry& entry, const TrackEntryPtr& handle, double to);
  void finish(Track& track, const TrackEntryPtr& next);
  void queue(Kind kind, const TrackEntryPtr& entry, const EventKey* key = nullptr);
  void apply_entry(Skeleton& skeleton, const TrackEntry& entry);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::vector<Queued> queued_;
  std::vector<Queued> delivering_;
  // Per property (bones × 3, then slots × 2): keyed in this / the last apply.
  std::vector<char> keyed_;
  std::vector<char> keyed_before_;
};

}  // namespace engine::skeleton
