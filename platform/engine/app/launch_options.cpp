/*
 * Parses the command line by way of one table of options, which also produces the usage text. For
 * each argument the parser looks up the table entry, fetches a value if the entry names one, and
 * calls the entry's handler, which checks the value and stores it in the options. A handler
 * reports a bad value by returning a description of a good one, and the parser wraps that in the
 * full error. The first error ends parsing, and the partly filled options are dropped.
 */
#include "engine/app/launch_options.hpp"

#include <fmt/format.h>

#include <array>

#include "engine/text/number_text.hpp"

namespace engine {

namespace {

// An option handler stores the value or returns what the value should have been.
using OptionHandler = std::optional<std::string_view> (*)(LaunchOptions&, std::string_view value);

// One row of the option table. An empty `value_name` makes the option a flag, so the parser
// consumes no further argument for it and the usage text shows the name alone.
struct OptionDefinition {
  std::string_view name;
  std::string_view value_name;  // empty for flags
  std::string_view help;
  OptionHandler handle;
};

// The sense is reversed from a usual optional: an empty result means success, and a text means the
// value was refused.
constexpr std::optional<std::string_view> kAccepted = std::nullopt;

// Zero is accepted here, unlike in parse_positive_int: 0 seconds is a valid limit or screenshot
// time, but 0 pixels is no window size.
std::optional<double> parse_non_negative(std::string_view text) {
  auto value = text::parse_double(text);
  if (!value || *value < 0.0) return std::nullopt;
  return value;
}

std::optional<int> parse_positive_int(std::string_view text) {
  auto value = text::parse_int32(text);
  if (!value || *value <= 0) return std::nullopt;
  return value;
}

std::optional<std::string_view> set_frames(LaunchOptions& options, std::string_view value) {
  auto frames = text::parse_int64(value);
  if (!frames || *frames <= 0) return "a positive whole number";
  options.frames = *frames;
  return kAccepted;
}

std::optional<std::string_view> set_seconds(LaunchOptions& options, std::string_view value) {
  auto seconds = parse_non_negative(value);
  if (!seconds) return "a number of seconds, 0 or more";
  options.seconds = *seconds;
  return kAccepted;
}

// Zero is refused, because a fixed step of 0 would never advance the time.
std::optional<std::string_view> set_dt(LaunchOptions& options, std::string_view value) {
  auto dt = text::parse_double(value);
  if (!dt || *dt <= 0.0) return "a number of seconds above 0";
  options.dt = *dt;
  return kAccepted;
}

std::optional<std::string_view> set_profile(LaunchOptions& options, std::string_view value) {
  auto profile = enum_parse<Platform>(value);
  // This list repeats the names of the Platform enum table by hand, so a platform added there
  // needs adding here too.
  if (!profile) return "one of Editor, Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer";
  options.profile = *profile;
  return kAccepted;
}

std::optional<std::string_view> set_seed(LaunchOptions& options, std::string_view value) {
  auto seed = text::parse_uint64(value);
  if (!seed) return "an unsigned whole number";
  options.seed = *seed;
  return kAccepted;
}

// Shared by the options that take free text. An empty argument, such as "" from the shell, is
// refused, so a stored text is never empty.
std::optional<std::string_view> store_text(std::optional<std::string>& target, std::string_view value) {
  if (value.empty()) return "a non-empty text";
  target = std::string(value);
  return kAccepted;
}

std::optional<std::string_view> set_data_dir(LaunchOptions& options, std::string_view value) {
  return store_text(options.data_dir, value);
}

std::optional<std::string_view> set_scene(LaunchOptions& options, std::string_view value) {
  return store_text(options.scene, value);
}

std::optional<std::string_view> set_input(LaunchOptions& options, std::string_view value) {
  return store_text(options.input_file, value);
}

std::optional<std::string_view> set_record(LaunchOptions& options, std::string_view value) {
  return store_text(options.record_file, value);
}

std::optional<std::string_view> add_screenshot(LaunchOptions& options, std::string_view value) {
  constexpr std::string_view kExpected = "FILE@T with a file name and a time in seconds, 0 or more";
  const auto at = value.rfind('@');
  if (at == std::string_view::npos || at == 0) return kExpected;
  auto time = parse_non_negative(value.substr(at + 1));
  if (!time) return kExpected;
  // Appends, so repeating the option collects requests instead of replacing the earlier one.
  options.screenshots.push_back({std::string(value.substr(0, at)), *time});
  return kAccepted;
}

std::optional<std::string_view> set_size(LaunchOptions& options, std::string_view value) {
  constexpr std::string_view kExpected = "WIDTHxHEIGHT in pixels, both above 0";
  // Splits at the first 'x' of either case. "800x600" gives 800 and 600, while "800x600x2" fails
  // because "600x2" is not a whole number.
  const auto x = value.find_first_of("xX");
  if (x == std::string_view::npos) return kExpected;
  auto width = parse_positive_int(value.substr(0, x));
  auto height = parse_positive_int(value.substr(x + 1));
  if (!width || !height) return kExpected;
  // Stored only after both numbers have passed, so the width and height change together.
  options.window_width = *width;
  options.window_height = *height;
  return kAccepted;
}

std::optional<std::string_view> set_audio(LaunchOptions& options, std::string_view value) {
  options.audio = parse_audio_backend_kind(value);
  return options.audio ? kAccepted : std::optional<std::string_view>("sdl or null");
}

std::optional<std::string_view> set_reachability(LaunchOptions& options, std::string_view value) {
  const auto number = text::parse_int32(value);
  // The upper bound is the last enumerator, which keeps the cast below within the named values. An
  // enumerator added after it would need a new bound and a new message.
  if (!number || *number < 0 || *number > static_cast<int>(InternetReachability::ViaLocalAreaNetwork)) {
    return "0 (none), 1 (carrier) or 2 (local network)";
  }
  options.reachability = static_cast<InternetReachability>(*number);
  return kAccepted;
}

// The parser passes an empty value for a flag, so there is nothing to check.
std::optional<std::string_view> set_log_scenes(LaunchOptions& options, std::string_view) {
  options.log_scenes = true;
  return kAccepted;
}

std::optional<std::string_view> set_fail_on_error(LaunchOptions& options, std::string_view) {
  options.fail_on_error = true;
  return kAccepted;
}

// The order here is the order of the usage text. A new option needs a row here and a handler; the
// parser itself stays unchanged.
constexpr std::array kOptions{
    OptionDefinition{"--frames", "N", "run N frames, then quit", set_frames},
    OptionDefinition{"--seconds", "S", "run S seconds of game time, then quit", set_seconds},
    OptionDefinition{"--dt", "S", "fixed frame time (default: 1/60 headless, the real clock in the window)", set_dt},
    OptionDefinition{"--profile", "NAME", "platform profile (default Android)", set_profile},
    OptionDefinition{"--seed", "N", "seed of the shared random generator", set_seed},
    OptionDefinition{"--data-dir", "DIR", "persistent data in DIR/data, cache in DIR/cache", set_data_dir},
    OptionDefinition{"--scene", "NAME", "start in this scene", set_scene},
    OptionDefinition{"--input", "FILE", "play a timed input script", set_input},
    OptionDefinition{"--record", "FILE", "write the input fed to the game as an input script", set_record},
    OptionDefinition{"--screenshot", "FILE@T", "write a PNG at T seconds (repeatable)", add_screenshot},
    OptionDefinition{"--audio", "NAME", "audio output: sdl (the device) or null (none)", set_audio},
    OptionDefinition{"--reachability", "N", "internet: 0 none, 1 carrier, 2 local network (default: the OS's)",
                     set_reachability},
    OptionDefinition{"--log-scenes", "", "print 'scene: NAME' on every active-scene change", set_log_scenes},
    OptionDefinition{"--fail-on-error", "", "exit 1 when an error or exception was logged",
                     set_fail_on_error},
    OptionDefinition{"--size", "WxH", "window size (window only, default 1280x720)", set_size},
};

// Names must match exactly and in full: neither an abbreviation nor the form "--frames=10" is
// found. The returned pointer stays valid, since the table is static.
const OptionDefinition* find_option(std::string_view name) {
  for (const OptionDefinition& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

ParseResult<LaunchOptions> parse_launch_options(std::span<const std::string_view> args) {
  using Result = ParseResult<LaunchOptions>;
  LaunchOptions options;
  // Options apply from left to right, so a repeated single-value option keeps its last value.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const OptionDefinition* option = find_option(args[i]);
    if (option == nullptr) {
      return Result::failure(args[i].starts_with("-") ? fmt::format("unknown option '{}'", args[i])
                                                      : fmt::format("unexpected argument '{}'", args[i]));
    }
    std::string_view value;
    if (!option->value_name.empty()) {
      if (i + 1 == args.size())
        return Result::failure(fmt::format("{} needs a value {}", option->name, option->value_name));
      // The next argument is taken as the value whatever it looks like: "--scene --dt" asks for a
      // scene called "--dt". The increment keeps the loop from reading it again as an option.
      value = args[++i];
    }
    // A returned text means refusal; for example "--frames 0" gives "--frames: expected a positive
    // whole number, got '0'".
    if (auto expected = option->handle(options, value)) {
      return Result::failure(fmt::format("{}: expected {}, got '{}'", option->name, *expected, value));
    }
  }
  return Result::success(std::move(options));
}

ParseResult<LaunchOptions> parse_launch_options(int argc, const char* const* argv) {
  // With argc 0 there is no program name to skip, and the range is empty. The views point into
  // argv, but the options hold their own copies of the texts.
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return parse_launch_options(args);
}

std::string launch_usage(std::string_view program_name) {
  std::string usage = fmt::format("usage: {} [options]\n", program_name);
  for (const OptionDefinition& option : kOptions) {
    const std::string left = option.value_name.empty() ? std::string(option.name)
                                                       : fmt::format("{} {}", option.name, option.value_name);
    // Pads the left column to 22 characters: "--frames N" has 10 and gets 12 blanks. A longer
    // entry would not be cut but would push its help text to the right.
    usage += fmt::format("  {:<22} {}\n", left, option.help);
  }
  return usage;
}

}  // namespace engine
