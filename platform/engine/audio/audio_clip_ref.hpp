#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/audio_clip.hpp"

namespace engine {

// A shared hold on a clip that also knows whether the clip still lives. Empty
// and dead handles test false; using one throws NullReferenceError (empty) or
// MissingReferenceError (dead).
class AudioClipRef {
 public:
  AudioClipRef() = default;
  AudioClipRef(std::nullptr_t) {}
  AudioClipRef(std::shared_ptr<AudioClip> clip) : clip_(std::move(clip)) {}

  explicit operator bool() const noexcept { return clip_ && clip_->is_alive(); }
  // Null when empty or dead.
  AudioClip* get() const noexcept { return *this ? clip_.get() : nullptr; }
  AudioClip& operator*() const { return checked(); }
  AudioClip* operator->() const { return &checked(); }

  bool is_empty() const noexcept { return clip_ == nullptr; }
  const std::shared_ptr<AudioClip>& shared() const noexcept { return clip_; }

  bool operator==(const AudioClipRef& other) const noexcept { return clip_ == other.clip_; }
  bool operator==(std::nullptr_t) const noexcept { return !*this; }

 private:
  AudioClip& checked() const;

  std::shared_ptr<AudioClip> clip_;
};

}  // namespace engine
