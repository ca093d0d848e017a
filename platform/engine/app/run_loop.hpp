#pragma once

#include <cstddef>
#include <fstream>
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "engine/app/input_script.hpp"
#include "engine/app/launch_options.hpp"
#include "engine/app/quit_signals.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input_recorder.hpp"
#include "engine/log/log.hpp"

namespace engine {

// Receives the scripted input events that fall due, at input sampling. The
// input layer replaces the default, which drops them.
using ScriptedInputSink = std::function<void(const ScriptedInput&)>;
// What an executable attaches to its engine: the window, the render step and
// the screenshots of the launch options. The loop owns it and destroys it
// before the engine.
class Attachment {
 public:
  virtual ~Attachment() = default;
  // After every frame but the last (the window's frame cap, which it skips
  // when the engine steps a fixed dt).
  virtual void after_frame() {}
};

// What an executable adds to the shared loop. The defaults make a bare loop:
// fixed dt, no sleeping, nothing attached.
struct RunEnvironment {
  // Real time; null steps by the options' dt. --dt overrides it: the engine
  // then steps that fixed dt (Engine::config().clock is null).
  const Clock* clock = nullptr;
  // Once, after the facts are configured and before the first frame: the
  // window opens and the renderer installs its frame hooks here.
  std::function<std::unique_ptr<Attachment>(Engine&, const LaunchOptions&)> attach;
  ScriptedInputSink input_sink;
  std::ostream* out = nullptr;  // --log-scenes lines; null is stdout
  AudioBackendKind default_audio = AudioBackendKind::kNull;  // without --audio
  // true: links go to the desktop's opener program (the window); false keeps
  // them in the facts' RecordingUrlOpener, so a headless run never starts a
  // browser.
  bool opens_urls = false;
};

// The frame loop shared by `game` and `game_headless`: one engine configured
// from the launch options, run until it quits.
//  - --frames N and --seconds S request quit in step 11 of the frame that
//    completes N frames or reaches S seconds of scaled time, so quit callbacks
//    and hooks run as for any quit.
//  - SIGINT and SIGTERM request quit at the next input sampling.
//  - --record FILE writes every event fed to the input (the window's and
//    the script's) to FILE as an input script for a replay at the same dt;
//    a file that cannot be written throws from the constructor.
class RunLoop {
 public:
  RunLoop(LaunchOptions options, std::vector<ScriptedInput> input, RunEnvironment environment = {});
  ~RunLoop();
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

  Engine& engine() { return engine_; }
  const LaunchOptions& options() const { return options_; }

  // Runs frames until the loop ends. The exit status: 1 when --fail-on-error
  // is set and an error, assert or exception record was logged, else 0.
  int run();

  std::size_t delivered_input_count() const { return delivered_input_; }
  bool error_logged() const { return error_logged_; }

 private:
  void set_up();
  void register_hooks();
  void start_recording(const std::string& file);
  void sample_input();
  void quit_at_limit();
  void print_scene(const Scene& scene);

  LaunchOptions options_;
  RunEnvironment environment_;
  Engine engine_;
  std::unique_ptr<Attachment> attachment_;  // declared after the engine: destroyed first
  std::ofstream record_out_;
  std::unique_ptr<InputRecorder> recorder_;  // destroyed before the engine and the file
  ScriptedInputPlayer input_;
  QuitSignals signals_;
  Delegate<void(const LogRecord&)> error_listener_;
  std::size_t delivered_input_ = 0;
  bool error_logged_ = false;
};

// main() of both executables: parses the options (an error prints it and the
// usage on stderr and gives 2), loads the input script (the same on failure),
// then runs the loop and gives its exit status. An exception that escapes
// set-up (say, no window) is printed and gives 1.
int run_main(int argc, const char* const* argv, RunEnvironment environment = {});

}  // namespace engine
