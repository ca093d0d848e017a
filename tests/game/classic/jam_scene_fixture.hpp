#pragma once

#include <functional>
#include <string>

#include "classic_fixture.hpp"
#include "engine/core/scene_object.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "gestures/gesture_events.hpp"

namespace classic_testing {

// The line plays in the voice group now.
inline bool Voice(const char* line) { return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::VOICE); }

// An angle read back in [0, 360) as the nearest turn from 0.
inline float Turned(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// A jam scene loaded straight by name, its controller driven through the
// touch starts the gesture library would raise.
class JamScene : public ClassicTest {
 protected:
  static engine::gestures::TouchStart TouchOn(const engine::SceneObject& object) {
    engine::gestures::TouchStart touch;
    touch.picked = const_cast<engine::SceneObject&>(object).ref();
    return touch;
  }

  template <class T>
  T& Controller(const std::string& object) {
    auto* found = Find(object).get_component<T>();
    if (!found) throw std::runtime_error("no controller on " + object);
    return *found;
  }

  // Steps until the condition holds; false after `frames` frames without it.
  bool StepUntil(const std::function<bool()>& condition, int frames = 1200) {
    for (int i = 0; i < frames; ++i) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }
};

}  // namespace classic_testing
