/*
 * Runs whole engine loops and checks how a run is set up, advances time, receives scripted input
 * and ends. A RunLoop is built from LaunchOptions, a list of scripted inputs and, where needed, a
 * RunEnvironment that supplies a clock, an output stream or callbacks. Tests that watch a run
 * register callbacks on the loop's engine before calling run(), which returns the exit code once
 * the run is over. The RunMain test covers the outer layer, from raw arguments to exit code and
 * usage text.
 */
#include "engine/app/run_loop.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/log/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

class RunLoopTest : public ::testing::Test {
 protected:
  // Points data_dir at the fixture's temporary folder, so a run does not use the default data
  // location. Tests adjust the returned copy before they build a RunLoop from it.
  LaunchOptions options() const {
    LaunchOptions options;
    options.data_dir = data_.path();
    options.frames = 100;  // a safety net for cases that quit on their own
    return options;
  }
  // Runs `action` once, in the early slot of frame `frame`.
  static void at_frame(Engine& engine, int frame, std::function<void()> action) {
    // The callback outlives this call, so it holds the frame number and the action by value and
    // only the engine by reference. It is called in every frame and compares the count, which
    // starts at 1; an action meant for a frame after the end of the run never happens.
    engine.early_slot().add([&engine, frame, action = std::move(action)] {
      if (engine.time().frame_count() == frame) action();
    });
  }

  // Googletest builds a new fixture for each test, so the folder is new per test but shared by the
  // cases that a test loops over.
  test_support::TempFolder data_;
  LogCapture capture_;
};

TEST_F(RunLoopTest, FramesAndSecondsEndTheRunThroughTheQuitPath) {
  struct Case {
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    int expected_frames;
  };
  // The limit met first ends the run: 0 seconds is already reached at time 0, so the third case
  // stops after one frame instead of ten.
  const Case cases[] = {
      {3, std::nullopt, 3},
      {std::nullopt, 1.0, 5},  // dt 0.25 from the second frame: 0, 0.25, ..., 1
      {10, 0.0, 1},
  };
  for (const Case& c : cases) {
    LaunchOptions opts = options();
    // Replaces the fixture's limit of 100 even when the case has nullopt, so that in the second
    // case only the seconds can end the run.
    opts.frames = c.frames;
    opts.seconds = c.seconds;
    opts.dt = 0.25;
    RunLoop loop(opts, {});
    // A count rather than a flag, so that a hook run twice on the way out fails too.
    int quit_hooks = 0;
    loop.engine().add_quit_hook([&] { ++quit_hooks; });
    EXPECT_EQ(loop.run(), 0);
    EXPECT_EQ(loop.engine().time().frame_count(), c.expected_frames) << c.expected_frames;
    EXPECT_EQ(quit_hooks, 1);
    EXPECT_FALSE(loop.engine().is_running());
  }
}

// The window's real clock drives the frames unless --dt is given: then every
// frame advances exactly dt, however long it really took.
TEST_F(RunLoopTest, ADtOptionStepsFixedTimeWhateverTheRealClockDoes) {
  struct Case {
    std::optional<double> dt;
    std::vector<double> expected_times;
  };
  const Case cases[] = {
      {std::nullopt, {0.0, 0.05, 0.35, 0.40}},  // the clock's steps: 0.05, 0.3 (a stall), 0.05
      {0.25, {0.0, 0.25, 0.5, 0.75}},
  };
  for (const Case& c : cases) {
    LaunchOptions opts = options();
    opts.frames = 4;
    opts.dt = c.dt;
    // Declared before the loop, which is given a pointer to it, so that the clock is destroyed
    // later.
    ManualClock clock;
    RunEnvironment environment;
    environment.clock = &clock;
    RunLoop loop(opts, {}, environment);
    Engine& engine = loop.engine();
    // With dt given, the environment's clock is not passed on to the engine.
    EXPECT_EQ(engine.config().clock == nullptr, c.dt.has_value());
    std::vector<double> times;
    engine.early_slot().add([&] {
      times.push_back(engine.time().unscaled_time_precise());
      // An advance made during one frame shows in the time of the next: the 0.3 added in frame 2
      // takes frame 3 from 0.05 to 0.35. With dt set the same advances have no effect.
      clock.advance(engine.time().frame_count() == 2 ? 0.3 : 0.05);
    });
    EXPECT_EQ(loop.run(), 0);
    // ASSERT, because the loop below uses the size of times to index expected_times.
    ASSERT_EQ(times.size(), c.expected_times.size());
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.expected_times[i], 1e-9) << i;
  }
}

TEST_F(RunLoopTest, QuitRequestsAndSignalsEndTheRunAfterTheQuitHooks) {
  struct Case {
    const char* name;
    // The table is built before any loop exists, so the requests cannot capture an engine and look
    // up the current one when they run.
    std::function<void()> request;
    // The request is made in frame 2. A direct one ends the run with that frame; a signal arrives
    // after that frame's input sampling, so it is noticed in frame 3.
    int expected_frames;
  };
  const Case cases[] = {
      {"engine", [] { Engine::current().request_quit(); }, 2},
      {"facts", [] { Engine::current().facts().request_quit(); }, 2},
      // The handler only sets a flag; the next input sampling turns it into a request.
      {"SIGTERM", [] { std::raise(SIGTERM); }, 3},
      {"SIGINT", [] { std::raise(SIGINT); }, 3},
  };
  for (const Case& c : cases) {
    RunLoop loop(options(), {});
    bool hook_ran = false;
    loop.engine().add_quit_hook([&] { hook_ran = true; });
    // In the signal cases the loop's handler must be installed by frame 2, since the default
    // action of SIGTERM and SIGINT would end the test process.
    at_frame(loop.engine(), 2, c.request);
    EXPECT_EQ(loop.run(), 0) << c.name;
    EXPECT_EQ(loop.engine().time().frame_count(), c.expected_frames) << c.name;
    EXPECT_TRUE(hook_ran) << c.name;
  }
}

TEST_F(RunLoopTest, FailOnErrorGivesExitOneWhenAnErrorOrExceptionWasLogged) {
  struct Case {
    const char* name;
    bool fail_on_error;
    std::function<void()> log;
    int expected;
  };
  const Case cases[] = {
      {"error", true, [] { log_error("broken"); }, 1},
      {"exception", true, [] { log_exception(std::runtime_error("thrown")); }, 1},
      {"warning only", true, [] { log_warning("odd"); }, 0},
      {"error without the option", false, [] { log_error("broken"); }, 0},
  };
  for (const Case& c : cases) {
    LaunchOptions opts = options();
    opts.frames = 3;
    opts.fail_on_error = c.fail_on_error;
    RunLoop loop(opts, {});
    // Logged in frame 2 of 3, so the exit code has to remember an error from before the last
    // frame.
    at_frame(loop.engine(), 2, c.log);
    EXPECT_EQ(loop.run(), c.expected) << c.name;
  }
}

TEST_F(RunLoopTest, FailOnErrorCountsAnErrorFromAnotherThreadInTheLastFrame) {
  LaunchOptions opts = options();
  opts.frames = 2;
  opts.fail_on_error = true;
  RunLoop loop(opts, {});
  // Logged after the last early slot, so only the delivery at the end sees it.
  loop.engine().add_quit_hook([] { std::thread([] { log_error("late"); }).join(); });
  EXPECT_EQ(loop.run(), 1);
}

TEST_F(RunLoopTest, ScriptedInputFallsDueOnUnscaledTimeAfterTheAttachmentsHooks) {
  LaunchOptions opts = options();
  opts.frames = 3;
  opts.dt = 0.1;
  std::vector<std::pair<int, std::string>> seen;
  // The attachment registers its input hook first (the window's OS events)
  // and hears after every frame but the last; it is gone before the engine is.
  struct Recorder final : Attachment {
    Recorder(Engine& engine, std::vector<std::pair<int, std::string>>& seen) : engine(engine), seen(seen) {
      // The hook holds this, so it may be called only while the Recorder lives.
      engine.hooks().add(FramePhase::InputSampling, [this] { note("os events"); });
    }
    // Records -1 in place of a frame number and touches only seen, which is declared outside the
    // loop's block and outlives it.
    ~Recorder() override { seen.emplace_back(-1, "detached"); }
    void after_frame() override { note("after frame"); }
    void note(std::string what) { seen.emplace_back(engine.time().frame_count(), std::move(what)); }
    Engine& engine;
    std::vector<std::pair<int, std::string>>& seen;
  };
  // Set by attach and read by input_sink, so the attachment has to be made before the first input
  // is delivered.
  Engine* engine = nullptr;
  RunEnvironment environment;
  environment.attach = [&](Engine& e, const LaunchOptions&) {
    engine = &e;
    return std::make_unique<Recorder>(e, seen);
  };
  environment.input_sink = [&](const ScriptedInput& event) {
    seen.emplace_back(engine->time().frame_count(), enum_name(event.kind));
  };
  // Frames run at unscaled times 0, 0.1 and 0.2.
  const std::vector<ScriptedInput> input{{0.0, ScriptedInputKind::Down, 0.5f, 0.5f, ""},
                                         {0.1, ScriptedInputKind::Up, 0.5f, 0.5f, ""},
                                         {0.3, ScriptedInputKind::Tap, 0.5f, 0.5f, ""}};
  {
    // The inner block destroys the loop before seen is compared; otherwise the "detached" entry
    // would be absent.
    RunLoop loop(opts, input, environment);
    EXPECT_EQ(loop.run(), 0);
    // The Tap at 0.3 is not due by the last frame at 0.2, so two of the three events are
    // delivered.
    EXPECT_EQ(loop.delivered_input_count(), 2U);
  }
  const std::vector<std::pair<int, std::string>> expected{
      {1, "os events"}, {1, "down"}, {1, "after frame"}, {2, "os events"}, {2, "up"},
      {2, "after frame"}, {3, "os events"}, {-1, "detached"}};
  EXPECT_EQ(seen, expected);
}

TEST_F(RunLoopTest, LogScenesPrintsTheStartSceneAndEveryChange) {
  for (const bool log_scenes : {true, false}) {
    LaunchOptions opts = options();
    opts.frames = 3;
    opts.log_scenes = log_scenes;
    std::ostringstream out;
    RunEnvironment environment;
    environment.out = &out;
    RunLoop loop(opts, {}, environment);
    Engine& engine = loop.engine();
    at_frame(engine, 2, [&engine] {
      // Only the notification is raised and no scene is loaded, so the printed line must come from
      // listening to this event.
      engine.active_scene_changed().raise(engine.active_scene(),
                                          Scene(std::make_shared<SceneState>("Kitchen", 1, false)));
    });
    EXPECT_EQ(loop.run(), 0);
    EXPECT_EQ(out.str(), log_scenes ? "scene: InitScene\nscene: Kitchen\n" : "");
  }
}

TEST_F(RunLoopTest, ConfiguresFactsAndSeedsTheSharedGenerator) {
  LaunchOptions opts = options();
  opts.profile = Platform::LinuxPlayer;
  opts.seed = 42;
  RunLoop loop(opts, {});
  EXPECT_EQ(loop.engine().facts().platform(), Platform::LinuxPlayer);
  EXPECT_EQ(loop.engine().facts().persistent_data_path(), data_.path() + "/data");
  // Compares the first draw with that of a new generator with the same seed. If setting up the
  // loop drew even one number, the sequence would be shifted and this would fail.
  EXPECT_EQ(loop.engine().random().next_u32(), Random(42).next_u32());
}

TEST_F(RunLoopTest, LinksAreKeptUnlessTheEnvironmentOpensThem) {
  {
    RunLoop loop(options(), {});
    // The semicolon in the link must come through unchanged, as part of one entry.
    ASSERT_TRUE(loop.engine().facts().open_url("https://example.org/a;b"));
    const auto* recording = dynamic_cast<const RecordingUrlOpener*>(&loop.engine().facts().url_opener());
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->opened(), (std::vector<std::string>{"https://example.org/a;b"}));
  }
  RunEnvironment desktop;
  desktop.opens_urls = true;
  RunLoop loop(options(), {}, desktop);
  // Looks at the opener's type only, so the test does not try to open a link on the machine it
  // runs on.
  EXPECT_NE(dynamic_cast<const DesktopUrlOpener*>(&loop.engine().facts().url_opener()), nullptr);
}

TEST(RunMain, ExitsTwoWithTheUsageOnBadArgumentsAndZeroAfterARun) {
  test_support::TempFolder data;
  struct Case {
    std::vector<std::string> args;
    int expected;
  };
  // Code 2 covers an unknown option, a bad value, an absent value, a number out of range and an
  // input file that does not exist. The last row sets a frame limit so that the run ends by
  // itself.
  const Case cases[] = {
      {{"--bogus"}, 2},
      {{"--frames", "x"}, 2},
      {{"--frames"}, 2},
      {{"--reachability", "3"}, 2},
      {{"--input", data / "missing.txt"}, 2},
      {{"--frames", "2", "--data-dir", data.path()}, 0},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"game_headless"};
    // The pointers refer to the strings in c.args, which stay unchanged until run_main has
    // returned.
    for (const std::string& arg : c.args) argv.push_back(arg.c_str());
    ::testing::internal::CaptureStderr();
    const int code = run_main(static_cast<int>(argv.size()), argv.data());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.expected) << c.args.front();
    // Checks both directions at once: the usage must appear when 2 is expected and must be absent
    // after a good run.
    EXPECT_EQ(err.find("usage: game_headless") != std::string::npos, c.expected == 2) << err;
  }
}

}  // namespace
}  // namespace engine
