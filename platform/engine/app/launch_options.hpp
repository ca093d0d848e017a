#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/parse_result.hpp"
#include "engine/app/platform.hpp"
#include "engine/app/reachability.hpp"
#include "engine/audio/audio_backend_choice.hpp"

namespace engine {

// A PNG to write once unscaled time reaches `time` seconds.
struct ScreenshotRequest {
  std::string file;
  double time = 0.0;
  friend bool operator==(const ScreenshotRequest&, const ScreenshotRequest&) = default;
};

// Command-line options shared by `game` and `game_headless`: a developer's
// harness for driving the platform layer from a shell.
struct LaunchOptions {
  std::optional<std::int64_t> frames;  // run this many frames, then quit
  std::optional<double> seconds;       // run this much game time, then quit
  std::optional<double> dt;            // fixed frame time; unset: 1/60 headless, the window's real clock
  Platform profile = Platform::Android;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> data_dir;  // root of persistent data and cache
  std::optional<std::string> scene;     // start scene instead of the boot switch
  std::optional<std::string> input_file;
  std::optional<std::string> record_file;  // the fed input, written as an input script
  std::vector<ScreenshotRequest> screenshots;
  std::optional<AudioBackendKind> audio;  // unset: the program's default (game sdl, headless null)
  std::optional<InternetReachability> reachability;  // unset: read from the OS
  bool log_scenes = false;
  bool fail_on_error = false;
  int window_width = 1280;  // window only
  int window_height = 720;
};

// Parses the arguments after the program name. Unknown options, missing or
// invalid values and stray arguments give an error text.
ParseResult<LaunchOptions> parse_launch_options(std::span<const std::string_view> args);

// Convenience for main(): skips argv[0].
ParseResult<LaunchOptions> parse_launch_options(int argc, const char* const* argv);

// The usage text printed with an error (the caller then exits with status 2).
std::string launch_usage(std::string_view program_name);

}  // namespace engine
