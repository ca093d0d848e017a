#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content_fixture.hpp"
#include "engine/audio/generated_clips.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/content/audio/audio_handler.hpp"
#include "service/content/audio/audio_stream.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "support/temp_folder.hpp"

namespace KWO::testing {

inline constexpr double kFrameDt = 1.0 / 60.0;


// Fixture scenes are empty.
class EmptyScenes final : public engine::SceneContentLoader {
 public:
  bool populate(engine::Engine&, const engine::Scene&, const std::string&) override { return true; }
};

// An engine on the null audio backend with the service core installed and
// booted; frames are stepped at 60 per second.
class AudioServiceTest : public ::testing::Test {
 protected:
  explicit AudioServiceTest(const std::string& fixture = "plain") : engine_(ContentConfig(fixture, data_.path())) {
    engine_.facts().paths().set_data_dir(data_.path());  // files of the stand-ins and sinks
    engine_.scenes().set_content_loader(scenes_);
    InstallServiceCore(engine_, no_hooks_);
    engine_.step();
  }
  void Step(int frames = 1) { engine_.step_frames(frames, kFrameDt); }
  // A silent clip whose length is a whole number of frames.
  static std::shared_ptr<engine::AudioClip> Clip(std::string name, double seconds) {
    return engine::make_silence(std::move(name), seconds, 48000, 1);
  }
  // The clip once on the stream, as a request with these options plays it.
  static Audio::PlayingSound PlayOn(Audio::AudioStream& stream, engine::AudioClipRef clip, bool loop,
                                    Action on_complete = nullptr) {
    Audio::AudioHandler request({std::move(clip)});
    request.Loop(loop);
    if (on_complete) request.OnComplete(std::move(on_complete));
    return stream.Play(request, true);
  }

  test_support::TempFolder data_;
  engine::LogCapture log_;
  engine::Engine engine_;
  std::shared_ptr<EmptyScenes> scenes_ = std::make_shared<EmptyScenes>();
  StartupHookTable no_hooks_;
};

}  // namespace KWO::testing
