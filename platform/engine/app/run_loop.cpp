/*
 * Runs one engine from the launch options until it quits, and holds the common main().
 * Construction configures the engine, then attaches the executable's own parts, then starts
 * recording and adds the frame hooks. From then on the work happens inside the engine's frames:
 * one hook feeds signals and scripted input, another checks the limits, and both end the loop only
 * by asking the engine to quit.
 */
#include "engine/app/run_loop.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <iostream>

#include "engine/app/desktop_facts.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/scenes/build_settings.hpp"
#include "engine/scenes/scene_manager.hpp"

namespace engine {

namespace {

// --dt steps every frame by that time, whatever the real clock does, so an
// input script and the screenshots fall in the same frames as headless.
EngineConfig config_for(const LaunchOptions& options, const Clock* clock) {
  EngineConfig config;
  config.default_dt = options.dt.value_or(config.default_dt);
  // A null clock makes the engine step by default_dt.
  config.clock = options.dt ? nullptr : clock;
  config.load_build_list = true;
  config.layer_names = read_build_layers(config.asset_root);
  config.start_scene = options.scene.value_or("");
  return config;
}

bool is_error_level(LogLevel level) {
  return level == LogLevel::Error || level == LogLevel::Assert || level == LogLevel::Exception;
}

}  // namespace

// The engine's configuration reads options_ and environment_, so both must stay declared before
// engine_.
RunLoop::RunLoop(LaunchOptions options, std::vector<ScriptedInput> input, RunEnvironment environment)
    : options_(std::move(options)),
      environment_(std::move(environment)),
      engine_(config_for(options_, environment_.clock)),
      input_(std::move(input)),
      error_listener_([this](const LogRecord& record) { error_logged_ |= is_error_level(record.level); }) {
  // Added before set_up, so errors logged during set-up can count for --fail-on-error.
  Logger::instance().listeners().add(error_listener_);
  // A throwing set-up skips the destructor: the listener must not outlive the loop.
  try {
    set_up();
  } catch (...) {
    Logger::instance().listeners().remove(error_listener_);
    throw;
  }
}

// The order matters: the attachment must find the facts configured, and its hooks must be added
// before those of register_hooks.
void RunLoop::set_up() {
  configure_facts_for_desktop(engine_.facts(), options_);
  if (environment_.opens_urls) engine_.facts().set_url_opener(std::make_unique<DesktopUrlOpener>());
  // Without --seed the wall clock seeds the generator, so runs differ; a repeatable run needs the
  // option.
  engine_.random().seed(options_.seed.value_or(static_cast<std::uint64_t>(engine_.wall_clock().now_unix_ms())));
  engine_.audio().set_backend(make_audio_backend(options_.audio.value_or(environment_.default_audio)));
  if (environment_.attach) attachment_ = environment_.attach(engine_, options_);
  if (options_.record_file) start_recording(*options_.record_file);
  register_hooks();
}

void RunLoop::start_recording(const std::string& file) {
  record_out_.open(file);
  // Thrown inside set_up, so the constructor removes the listener before passing it on.
  if (!record_out_) throw std::runtime_error(fmt::format("--record: cannot write '{}'", file));
  recorder_ = std::make_unique<InputRecorder>(engine_, engine_.config().default_dt, record_out_);
}

RunLoop::~RunLoop() { Logger::instance().listeners().remove(error_listener_); }

// After the attachment's hooks, so scripted input follows the OS events.
void RunLoop::register_hooks() {
  engine_.hooks().add(FramePhase::InputSampling, [this] { sample_input(); });
  engine_.hooks().add(FramePhase::SceneActivation, [this] { quit_at_limit(); });
}

void RunLoop::sample_input() {
  if (signals_.take()) engine_.request_quit();
  // Events are due by unscaled time, so a changed time scale does not shift the script. They are
  // counted even when there is no sink.
  for (const ScriptedInput& event : input_.take_due(engine_.time().unscaled_time_precise())) {
    ++delivered_input_;
    if (environment_.input_sink) environment_.input_sink(event);
  }
}

void RunLoop::quit_at_limit() {
  const Time& time = engine_.time();
  const bool frames_done = options_.frames && time.frame_count() >= *options_.frames;
  // Summed frame times can end a hair below the limit; the tolerance of 1e-9 keeps that from
  // costing an extra frame.
  const bool seconds_done = options_.seconds && time.time_precise() + 1e-9 >= *options_.seconds;
  if (frames_done || seconds_done) engine_.request_quit();
}

void RunLoop::print_scene(const Scene& scene) {
  std::ostream& out = environment_.out ? *environment_.out : std::cout;
  out << "scene: " << scene.name() << '\n' << std::flush;
}

int RunLoop::run() {
  // Before-first-scene hooks, the boot scene, after-first-scene hooks.
  engine_.scenes().boot();
  if (options_.log_scenes) {
    // The boot scene is already active before the listener below is added, so it is printed by
    // hand.
    print_scene(engine_.active_scene());
    engine_.active_scene_changed().add([this](const Scene&, const Scene& next) { print_scene(next); });
  }
  while (engine_.step()) {
    if (attachment_) attachment_->after_frame();
  }
  // Records still waiting could be errors, so they must reach the listener before error_logged_ is
  // read.
  Logger::instance().deliver_pending();
  return options_.fail_on_error && error_logged_ ? 1 : 0;
}

// Bad options or a bad script end with status 2 before an engine exists; an exception from the
// loop gives 1.
int run_main(int argc, const char* const* argv, RunEnvironment environment) {
  const std::string program =
      argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string("game");
  auto parsed = parse_launch_options(argc, argv);
  if (!parsed) {
    std::cerr << program << ": " << parsed.error << '\n' << launch_usage(program);
    return 2;
  }
  std::vector<ScriptedInput> input;
  if (parsed.value->input_file) {
    auto script = load_input_script(*parsed.value->input_file);
    if (!script) {
      std::cerr << program << ": --input: " << script.error << '\n' << launch_usage(program);
      return 2;
    }
    input = std::move(*script.value);
  }
  try {
    RunLoop loop(std::move(*parsed.value), std::move(input), std::move(environment));
    // The loop is destroyed on leaving this block, after the status is computed.
    return loop.run();
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace engine
