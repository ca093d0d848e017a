#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/generated_clips.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"

namespace engine::testing {

inline constexpr double kFrameDt = 1.0 / 60.0;

// An engine past its first frame (dt 0) with a holder object for sources.
// Frame numbers count from that first frame as 0.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() { engine_.step(); }

  AudioSource& add_source(std::shared_ptr<AudioClip> clip = nullptr) {
    auto& source = holder_.add_component<AudioSource>();
    source.set_clip(std::move(clip));
    return source;
  }
  int frame() const { return engine_.time().frame_count() - 1; }
  void step(int frames = 1, double dt = kFrameDt) { engine_.step_frames(frames, dt); }
  AudioSystem& audio() { return engine_.audio(); }

  LogCapture log_;
  Engine engine_;
  SceneObject& holder_ = engine_.create_object("Holder");
};

}  // namespace engine::testing
