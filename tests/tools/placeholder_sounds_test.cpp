/*
 * Checks that lengths parsed from JSON text survive being written out as WAV files and loaded
 * back, and that malformed tables give no result but a reason.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/log/log_capture.hpp"
#include "placeholder_sounds/placeholder_sounds.hpp"
#include "support/temp_folder.hpp"

namespace placeholder_sounds {
namespace {

TEST(PlaceholderSounds, WrittenFilesLoadWithTheTablesLengths) {
  std::string error;
  const auto table = parse_length_table(R"({ "qz-1": 2.4, "Quiz/intro \"long\"": 10, "tick": 0.0001 })", &error);
  ASSERT_TRUE(table) << error;
  ASSERT_EQ(table->size(), 3u);
  test_support::TempFolder folder;
  // Both passes write the same names into one folder, so the second also covers writing over
  // existing files.
  for (Body body : {Body::kQuietTone, Body::kSilence}) {
    ASSERT_TRUE(write_placeholders(*table, folder.path(), body));
    for (const auto& [name, seconds] : *table) {
      const auto clip = engine::AudioClip::from_file(folder / (name + ".wav"));
      ASSERT_TRUE(clip) << name;
      // One sample frame of slack, as a clip holds a whole number of frames.
      EXPECT_NEAR(clip->length(), seconds, 1.0 / clip->frequency()) << name;
    }
  }
}

TEST(PlaceholderSounds, TablesThatAreNotFlatNameToSecondsObjectsAreRefused) {
  for (const char* text : {"", "[]", "{ \"a\": }", "{ \"a\": -1 }", "{ \"a\": 1, }", "{ \"\": 1 }",
                           "{ \"a\": \"1\" }", "{ \"a\": 1 } x", "{ \"a\" 1 }"}) {
    std::string error;
    EXPECT_FALSE(parse_length_table(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  // An empty object is a valid table, and the error pointer may be null.
  EXPECT_EQ(parse_length_table("{}", nullptr)->size(), 0u);
}

}  // namespace
}  // namespace placeholder_sounds
