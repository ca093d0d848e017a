/*
 * Writes a settings file, steps the engine and checks what RemoteSettings then answers. Values
 * become readable with an update during a frame, not on construction, so the tests step before
 * they read.
 */
#include "engine/analytics/remote_settings.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/main_thread.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace engine::analytics {
namespace {

// The first letter looks like a Latin C but is two UTF-8 bytes, so a key typed in Latin letters
// would not match. The escape ends at the u because that is no hex digit.
const std::string kCyrillicKey = "\xD0\xA1uttingScreenViewEvent";  // starts with U+0421

class RemoteSettingsTest : public ::testing::Test {
 protected:
  // A failed ASSERT leaves this helper but not the calling test.
  void write(std::string_view text) { ASSERT_TRUE(fs::write_text(file, text)); }

  test_support::TempFolder folder;
  std::string file = folder / "engine_remote_settings.json";
  Engine engine;
};

TEST_F(RemoteSettingsTest, UpdatedArrivesOnTheMainThreadInFrameOneAndInTheFrameAfterForceUpdate) {
  write(R"({")" + kCyrillicKey + R"(": 4})");
  RemoteSettings settings(engine, file);
  std::vector<int> frames;
  settings.updated().add([&] {
    EXPECT_TRUE(is_main_thread());
    frames.push_back(engine.time().frame_count());
  });
  EXPECT_FALSE(settings.has_key(kCyrillicKey));  // nothing before the first update

  engine.step_frames(3, 0.1);
  ASSERT_EQ(frames.size(), 1u);
  const int first = frames[0];
  EXPECT_EQ(settings.get_int(kCyrillicKey, 10), 4);

  write(R"({")" + kCyrillicKey + R"(": 1})");
  settings.force_update();
  settings.force_update();  // one update for both
  engine.step();
  ASSERT_EQ(frames.size(), 2u);
  // The first step_frames call covered frames first to first + 2, so the next step is first + 3.
  EXPECT_EQ(frames[1], first + 3);
  EXPECT_EQ(settings.get_int(kCyrillicKey, 10), 1);
}

TEST_F(RemoteSettingsTest, GettersGiveTheFallbackForMissingKeysAndOtherTypes) {
  // An int can be read as a float, but 2.5 is not cut down to an int. The value of big exceeds the
  // int32 maximum of 2147483647, and just its presence is checked. Keys are case-sensitive.
  write(R"({"i": 7, "f": 2.5, "s": "text", "b": true, "big": 3000000000})");
  RemoteSettings settings(engine, file);
  engine.step();
  EXPECT_EQ(settings.get_int("i"), 7);
  EXPECT_EQ(settings.get_int("f", -1), -1);
  EXPECT_EQ(settings.get_int("missing", 10), 10);
  EXPECT_FLOAT_EQ(settings.get_float("f"), 2.5f);
  EXPECT_FLOAT_EQ(settings.get_float("i"), 7.f);
  EXPECT_EQ(settings.get_string("s"), "text");
  EXPECT_EQ(settings.get_string("i", "none"), "none");
  EXPECT_TRUE(settings.get_bool("b"));
  EXPECT_TRUE(settings.get_bool("s", true));
  EXPECT_TRUE(settings.has_key("big"));
  EXPECT_FALSE(settings.has_key("I"));
}

TEST_F(RemoteSettingsTest, ABrokenFileGivesNoValues) {
  write("{not json");
  LogCapture log;
  RemoteSettings settings(engine, file);
  engine.step();
  // A file that fails to parse still counts as an update.
  EXPECT_EQ(settings.update_count(), 1);
  EXPECT_FALSE(settings.has_key("i"));
}

}  // namespace
}  // namespace engine::analytics
