/*
 * Resolves the path, checks that the file exists, logs the request and appends it to the play
 * list, without decoding or waiting.
 */
#include "sdk/video/full_screen_video.hpp"

#include <fmt/format.h>

#include "engine/app/application_facts.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"

namespace engine::sdk::video {

void FullScreenVideo::play_full_screen(std::string_view path, Color background, ControlMode control_mode,
                                       ScalingMode scaling_mode) {
  const std::string file = path.starts_with('/') ? std::string(path) : fs::join(facts_.streaming_assets_path(), path);
  const bool found = fs::file_exists(file);
  log_info(fmt::format("Full-screen video (stand-in): {} (background {:.2f},{:.2f},{:.2f},{:.2f}, controls {}, scaling {})",
                       path, background.r, background.g, background.b, background.a, enum_name(control_mode),
                       enum_name(scaling_mode)));
  if (!found) log_warning(fmt::format("Full-screen video (stand-in): no file {}", file));
  // Missing files are recorded too, marked by the found flag. The path is kept as passed, not
  // joined, so a play of intro.mp4 is listed as intro.mp4.
  plays_.push_back({std::string(path), background, control_mode, scaling_mode, found});
}

}  // namespace engine::sdk::video
