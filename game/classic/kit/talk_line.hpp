#pragma once

#include <functional>
#include <string_view>

#include "engine/animator/animator.hpp"
#include "engine/core/ref.hpp"
#include "service/content/audio/playing_sound.hpp"

namespace engine {
class Component;
}

namespace classic {

// The talking character's lines of the dessert scenes: a line plays in the
// voice group (released first) with the character's "isTalk" set for the
// clip's length of unscaled time; a newer line cancels the older line's
// pending reset. A line whose clip is not loaded does nothing.
class TalkLine {
 public:
  static constexpr const char* kTalkParameter = "isTalk";

  // The playing handle; empty when the clip is not loaded.
  KWO::Audio::PlayingSound Say(engine::Component& owner, const engine::Ref<engine::Animator>& talker, std::string_view line);
  // Says the line and runs `then` when it ends, while the owner lives; a line
  // that does not start gets no follow-up.
  void SayThen(engine::Component& owner, const engine::Ref<engine::Animator>& talker, std::string_view line,
               std::function<void()> then);

 private:
  int said_ = 0;
};

}  // namespace classic
