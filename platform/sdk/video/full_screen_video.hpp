#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/text/enum_table.hpp"

namespace engine {
class ApplicationFacts;
}

namespace engine::sdk::video {

enum class ControlMode { Full, Minimal, CancelOnInput, Hidden };
enum class ScalingMode { None, AspectFit, AspectFill, Fill };

ENGINE_ENUM_TABLE(ControlMode, {ControlMode::Full, "Full"}, {ControlMode::Minimal, "Minimal"},
                  {ControlMode::CancelOnInput, "CancelOnInput"}, {ControlMode::Hidden, "Hidden"})
ENGINE_ENUM_TABLE(ScalingMode, {ScalingMode::None, "None"}, {ScalingMode::AspectFit, "AspectFit"},
                  {ScalingMode::AspectFill, "AspectFill"}, {ScalingMode::Fill, "Fill"})

struct VideoPlay {
  std::string path;
  Color background;
  ControlMode control_mode;
  ScalingMode scaling_mode;
  bool file_found;
};

// The full-screen video player stand-in: a play logs
// "Full-screen video (stand-in): <path>" with its options and returns at
// once, the video counting as finished; a relative path is looked up under the
// streaming assets, and a missing file adds a warning.
class FullScreenVideo {
 public:
  explicit FullScreenVideo(const ApplicationFacts& facts) : facts_(facts) {}

  void play_full_screen(std::string_view path, Color background, ControlMode control_mode, ScalingMode scaling_mode);

  const std::vector<VideoPlay>& plays() const { return plays_; }

 private:
  const ApplicationFacts& facts_;
  std::vector<VideoPlay> plays_;
};

}  // namespace engine::sdk::video
