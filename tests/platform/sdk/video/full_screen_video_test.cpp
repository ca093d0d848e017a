#include "sdk/video/full_screen_video.hpp"

#include <gtest/gtest.h>

#include "engine/app/application_facts.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace engine::sdk::video {
namespace {

TEST(FullScreenVideoTest, PlayLogsItsOptionsReturnsAtOnceAndWarnsAboutAMissingFile) {
  test_support::TempFolder folder;
  ApplicationFacts facts;
  facts.paths().set_asset_root(folder.path());
  ASSERT_TRUE(fs::create_folders(folder / "StreamingAssets"));
  ASSERT_TRUE(fs::write_text(folder / "StreamingAssets/intro.mp4", "movie"));
  FullScreenVideo video(facts);
  LogCapture log;

  video.play_full_screen("intro.mp4", Color{1, 1, 1, 1}, ControlMode::Hidden, ScalingMode::AspectFill);
  EXPECT_TRUE(log.contains(LogLevel::Info, "Full-screen video (stand-in): intro.mp4"));
  EXPECT_TRUE(log.contains("controls Hidden, scaling AspectFill"));
  // Checked before the second play, so the later count of 1 belongs to the missing file.
  EXPECT_EQ(log.count(LogLevel::Warning), 0u);

  video.play_full_screen("missing.mp4", Color{0, 0, 0, 1}, ControlMode::Full, ScalingMode::Fill);
  EXPECT_EQ(log.count(LogLevel::Warning), 1u);
  ASSERT_EQ(video.plays().size(), 2u);
  EXPECT_TRUE(video.plays()[0].file_found);
  EXPECT_FALSE(video.plays()[1].file_found);
}

}  // namespace
}  // namespace engine::sdk::video
