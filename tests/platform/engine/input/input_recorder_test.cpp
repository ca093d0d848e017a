#include "engine/input/input_recorder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>
#include <vector>

#include "engine/app/read_text_file.hpp"
#include "engine/app/run_loop.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/input/input_system.hpp"
#include "engine/log/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

// Screen 1920x1080 (the render world's default); the recording is stamped
// for a replay at dt 0.1: frame 1 at 0, frame 2 at 0.05, frame 3 at 0.15.
TEST(InputRecorder, WritesEachFedEventAsAScriptLineOfItsFrame) {
  Engine engine;
  InputInjector inject(engine);
  LogCapture log;
  std::ostringstream out;
  {
    InputRecorder recorder(engine, 0.1, out);
    inject.press({960, 540});  // before the first frame: enters frame 1
    engine.step(0.1);
    inject.move({480, 270});
    inject.move({480, 270});  // not moved: no line
    inject.release({480, 270});
    inject.press({480, 270}, PointerButton::Secondary);  // no word for it
    inject.move({-10, 2000});                          // clamped to the screen
    engine.step(0.1);
    // Fed while the frame's input is open: stamped for this frame.
    engine.hooks().add(FramePhase::InputSampling, [&] {
      if (engine.time().frame_count() != 3) return;
      inject.key_down(KeyCode::Escape);
      inject.key_down(KeyCode::Escape);  // the platform's repeat
      inject.key_up(KeyCode::Escape);
      inject.key_down(static_cast<KeyCode>(','));  // no script name
      inject.type("a b#c");
      inject.type(" ");
      inject.key_down(KeyCode::F12);
    });
    engine.step(0.1);
  }
  EXPECT_EQ(out.str(),
            "0 down 0.5 0.5\n"  // the down moves there
            "0.05 up 0.25 0.25\n"
            "0.05 move 0 1\n"
            "0.15 key escape\n"
            "0.15 text abc\n"
            "0.15 key f12\n");
  EXPECT_EQ(log.count(LogLevel::Warning), 2U);
}

TEST(InputRecorder, StampsFallInsideTheirFrameOfAFixedDtRun) {
  for (const double dt : {1.0 / 60.0, 0.1, 1.0 / 30.0, 0.001}) {
    double unscaled = 0.0;  // frame 1 runs at 0, each later frame dt on
    for (int frame = 2; frame < 2000; ++frame) {
      const double before = unscaled;
      unscaled += dt;
      const double stamp = InputRecorder::stamp_for_frame(frame, dt);
      ASSERT_TRUE(stamp > before && stamp <= unscaled) << dt << " frame " << frame;
    }
  }
  EXPECT_EQ(InputRecorder::stamp_for_frame(1, 0.1), 0.0);
}

// A window session on an uneven real clock, recorded, then replayed at the
// fixed dt: every event enters the same frame, and recording the replay
// writes the same script.
class InputRecordingRoundTrip : public ::testing::Test {
 protected:
  using Fed = std::vector<std::tuple<int, InputEvent::Kind, float, float, KeyCode, std::string>>;

  struct Run {
    Fed fed;
    std::string script;
  };

  // Runs 8 frames recording into `record`; `window` feeds input at input sampling.
  Run run(const std::string& record, const std::vector<ScriptedInput>& script, const Clock* clock,
          const std::function<void(InputInjector&, int)>& window) {
    LaunchOptions options;
    options.data_dir = data_.path();
    options.frames = 8;
    options.record_file = record;
    RunEnvironment environment;
    environment.clock = clock;
    environment.input_sink = scripted_input_sink();
    Run result;
    {
      RunLoop loop(options, script, environment);
      Engine& engine = loop.engine();
      InputInjector inject(engine);
      engine.hooks().add(FramePhase::InputSampling, [&] { window(inject, engine.time().frame_count()); });
      input_system(engine).fed().add([&](const InputEvent& event, int frame) {
        result.fed.emplace_back(frame, event.kind, event.position.x, event.position.y, event.key, event.text);
      });
      EXPECT_EQ(loop.run(), 0);
    }
    result.script = read_text_file(record).value_or("");
    return result;
  }

  test_support::TempFolder data_;
  LogCapture log_;
};

TEST_F(InputRecordingRoundTrip, AReplayDeliversEveryEventInItsFrameAndRecordsTheSameScript) {
  // The real clock's frames: 0, then 30 ms, 5 ms, 41 ms, ... apart.
  ManualClock clock;
  const double steps[] = {0.03, 0.005, 0.041, 0.012, 0.02, 0.033, 0.016, 0.05};
  int step = 0;
  const auto window = [&](InputInjector& inject, int frame) {
    clock.advance(steps[step++ % std::size(steps)]);
    if (frame == 2) inject.press({480, 270});
    if (frame == 3) inject.move({720, 405});
    if (frame == 5) {
      inject.release({720, 405});
      inject.key_down(KeyCode::Escape);
      inject.key_up(KeyCode::Escape);
      inject.type("h\xc3\xa9");
    }
    if (frame == 7) inject.tap({1920, 0});
  };
  const Run window_run = run(data_ / "window.input", {}, &clock, window);
  ASSERT_FALSE(window_run.script.empty());
  auto recorded = parse_input_script(window_run.script);
  ASSERT_TRUE(recorded) << recorded.error;

  const auto no_window = [](InputInjector&, int) {};
  const Run replay = run(data_ / "replay.input", *recorded.value, nullptr, no_window);
  EXPECT_EQ(replay.fed, window_run.fed);
  EXPECT_EQ(replay.script, window_run.script);
}

TEST(RunMainRecording, AFileThatCannotBeWrittenEndsTheRunWithStatusOne) {
  test_support::TempFolder data;
  const std::string record = data / "no-such-folder/x.input";
  const char* argv[] = {"game_headless", "--frames", "2", "--data-dir", data.path().c_str(), "--record",
                        record.c_str()};
  const std::size_t listeners = Logger::instance().listeners().size();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(run_main(static_cast<int>(std::size(argv)), argv), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("--record: cannot write"), std::string::npos);
  // The half-built loop leaves no listener pointing at it.
  EXPECT_EQ(Logger::instance().listeners().size(), listeners);
}

}  // namespace
}  // namespace engine
