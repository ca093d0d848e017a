/*
 * Exercises the SQLite-backed preference store: sets and deletes change the values in memory,
 * save() writes the pending changes to the file, and reload() or a second store on the same path
 * shows what really reached it. The fixture starts with a path that does not exist yet and
 * captures the log, so tests can also check which problems are reported. Some tests put an
 * obstacle in the way, such as a corrupt file, a folder at the path or another writer's lock, and
 * check how the store recovers.
 */
#include "engine/prefs/preference_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <limits>

#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

// The three defaults match no value stored in these tests, so a returned default cannot pass for a
// stored one.
constexpr std::int32_t kIntDefault = -7;
constexpr float kFloatDefault = -7.5f;
const std::string kStringDefault = "default";

class PreferenceStoreTest : public testing::Test {
 protected:
  // Members are built in this order: path_ needs temp_, and the log capture is declared ahead of
  // the store whose messages it collects.
  test_support::TempFolder temp_;
  const std::string path_ = temp_ / "prefs.sqlite3";
  LogCapture log_;
  PreferenceStore store_{path_};
};

TEST_F(PreferenceStoreTest, TypedGetsGiveTheDefaultForMissingKeysAndOtherTypes) {
  enum class Kind { Int, Float, String };
  struct Case {
    Kind kind;
    std::int32_t int_value;
    float float_value;
    std::string string_value;
  };
  // Run in order on one key, so each row also replaces the previous row's type.
  const Case cases[] = {
      {Kind::Int, std::numeric_limits<std::int32_t>::min(), 0, ""},
      {Kind::Float, 0, 0.1f, ""},
      {Kind::String, 0, 0, "\xD1\x8F\xD0\xB1\xD0\xBB\xD0\xBE\xD0\xBA\xD0\xBE"},  // Cyrillic text
      {Kind::Int, std::numeric_limits<std::int32_t>::max(), 0, ""},
      {Kind::String, 0, 0, ""},
      {Kind::Float, 0, -3.5e30f, ""},
  };
  EXPECT_EQ(store_.get_int("key", kIntDefault), kIntDefault);
  EXPECT_EQ(store_.get_float("key", kFloatDefault), kFloatDefault);
  EXPECT_EQ(store_.get_string("key", kStringDefault), kStringDefault);
  EXPECT_FALSE(store_.has_key("key"));

  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    if (c.kind == Kind::Int) store_.set_int("key", c.int_value);
    if (c.kind == Kind::Float) store_.set_float("key", c.float_value);
    if (c.kind == Kind::String) store_.set_string("key", c.string_value);
    // Once from memory, once from the file after a restart.
    for (const bool from_file : {false, true}) {
      SCOPED_TRACE(from_file ? "from file" : "from memory");
      if (from_file) {
        // reload() forgets unsaved changes, so the row must be saved first.
        ASSERT_TRUE(store_.save());
        store_.reload();
      }
      EXPECT_TRUE(store_.has_key("key"));
      // Only the getter of the stored type sees the value: the row with 0.1f gives -7 from get_int
      // and "default" from get_string.
      EXPECT_EQ(store_.get_int("key", kIntDefault), c.kind == Kind::Int ? c.int_value : kIntDefault);
      EXPECT_EQ(store_.get_float("key", kFloatDefault),
                c.kind == Kind::Float ? c.float_value : kFloatDefault);
      EXPECT_EQ(store_.get_string("key", kStringDefault),
                c.kind == Kind::String ? c.string_value : kStringDefault);
    }
  }
  // A type mismatch is treated like a missing key, not as an error worth logging.
  EXPECT_EQ(log_.records().size(), 0u);
}

TEST_F(PreferenceStoreTest, KeysAreStoredLiterallyAndCaseSensitively) {
  // The quote and semicolon would end the statement early if keys were pasted into the SQL text;
  // the key has to come back unchanged instead.
  const std::string injection = "x'); DROP TABLE prefs; --";
  const std::string cyrillic = "\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87";  // "Ключ"
  store_.set_string(injection, "quote ' and \" kept");
  store_.set_int(cyrillic, 1);
  store_.set_int("Level", 2);
  store_.set_int("level", 3);
  store_.set_int("kwoAdsAnalytic" + cyrillic, 4);
  ASSERT_TRUE(store_.save());

  PreferenceStore reopened(path_);
  EXPECT_EQ(reopened.get_string(injection), "quote ' and \" kept");
  EXPECT_EQ(reopened.get_int(cyrillic), 1);
  EXPECT_EQ(reopened.get_int("Level"), 2);
  EXPECT_EQ(reopened.get_int("level"), 3);
  EXPECT_EQ(reopened.get_int("kwoAdsAnalytic" + cyrillic), 4);
  // Two other spellings exist, so a lookup that ignored case would find one.
  EXPECT_FALSE(reopened.has_key("LEVEL"));
}

TEST_F(PreferenceStoreTest, SaveWritesAllChangesAtOnceAndNothingElseTouchesTheDisk) {
  int listener_calls = 0;
  store_.saved().add([&] { ++listener_calls; });

  store_.set_int("a", 1);
  store_.set_int("b", 2);
  EXPECT_FALSE(fs::file_exists(path_));  // sets alone never write
  ASSERT_TRUE(store_.save());
  EXPECT_EQ(store_.save_count(), 1);
  EXPECT_EQ(listener_calls, 1);

  // One overwrite, one delete and one insert, so the second save has to carry each kind of change.
  store_.set_int("a", 10);
  store_.delete_key("b");
  store_.set_string("c", "new");
  {
    PreferenceStore other(path_);  // the file still has only the first save
    EXPECT_EQ(other.get_int("a"), 1);
    EXPECT_TRUE(other.has_key("b"));
    EXPECT_FALSE(other.has_key("c"));
  }
  ASSERT_TRUE(store_.save());
  EXPECT_EQ(store_.save_count(), 2);
  EXPECT_EQ(listener_calls, 2);

  PreferenceStore other(path_);
  EXPECT_EQ(other.get_int("a"), 10);
  EXPECT_FALSE(other.has_key("b"));
  EXPECT_EQ(other.get_string("c"), "new");

  // A save without changes still counts as a save.
  ASSERT_TRUE(store_.save());
  EXPECT_EQ(store_.save_count(), 3);
  EXPECT_EQ(listener_calls, 3);
}

TEST_F(PreferenceStoreTest, ReloadKeepsOnlyWhatWasSaved) {
  store_.set_int("saved", 1);
  store_.set_int("changed", 1);
  ASSERT_TRUE(store_.save());

  store_.set_int("unsaved", 2);
  store_.set_int("changed", 2);
  store_.delete_key("saved");
  EXPECT_TRUE(store_.has_key("unsaved"));
  EXPECT_FALSE(store_.has_key("saved"));

  store_.reload();
  EXPECT_FALSE(store_.has_key("unsaved"));
  EXPECT_EQ(store_.get_int("changed"), 1);
  EXPECT_EQ(store_.get_int("saved"), 1);
}

TEST_F(PreferenceStoreTest, DeleteAllThenSaveClearsTheFile) {
  store_.set_int("a", 1);
  store_.set_int("b", 2);
  ASSERT_TRUE(store_.save());

  store_.delete_all();
  EXPECT_FALSE(store_.has_key("a"));
  store_.set_int("after", 3);  // a set after the clear survives it
  ASSERT_TRUE(store_.save());
  store_.reload();
  EXPECT_FALSE(store_.has_key("a"));
  EXPECT_FALSE(store_.has_key("b"));
  EXPECT_EQ(store_.get_int("after"), 3);

  // This time nothing is set after the clear, so the save has only the clear itself to write.
  store_.delete_all();
  ASSERT_TRUE(store_.save());
  store_.reload();
  EXPECT_FALSE(store_.has_key("after"));
}

TEST_F(PreferenceStoreTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  const std::string garbage = "this is not a database, just some bytes...";
  // store_ already exists at this point, so the garbage is noticed at the first read and not on
  // construction.
  ASSERT_TRUE(fs::write_text(path_, garbage));
  ASSERT_TRUE(fs::write_text(path_ + "-wal", "stale"));

  EXPECT_EQ(store_.get_int("a", kIntDefault), kIntDefault);
  EXPECT_EQ(log_.count(LogLevel::Error), 1u);
  EXPECT_TRUE(log_.contains(LogLevel::Error, path_));
  EXPECT_EQ(fs::read_text(path_ + ".corrupt"), garbage);
  EXPECT_FALSE(fs::file_exists(path_));
  // A stale companion must not be replayed into the new file: SQLite removes
  // it on close, or it is moved aside with the file.
  EXPECT_FALSE(fs::file_exists(path_ + "-wal"));

  store_.set_int("a", 1);
  ASSERT_TRUE(store_.save());
  store_.reload();
  EXPECT_EQ(store_.get_int("a"), 1);
  // Still the one error from before: the new file opens without complaint.
  EXPECT_EQ(log_.count(LogLevel::Error), 1u);
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsTheChangesForTheNextSave) {
  ASSERT_TRUE(fs::create_folders(path_));  // a folder where the file should be
  store_.set_int("a", 1);
  // The pending work is a clear followed by a set; the retry must keep that order, or b would be
  // cleared too.
  store_.delete_all();
  store_.set_int("b", 2);
  EXPECT_FALSE(store_.save());
  EXPECT_EQ(store_.save_count(), 0);
  EXPECT_TRUE(log_.contains(LogLevel::Error, path_));
  EXPECT_EQ(store_.get_int("b"), 2);

  // std::filesystem::remove also takes an empty folder, which frees the path for the retry.
  std::filesystem::remove(path_);
  ASSERT_TRUE(store_.save());
  EXPECT_EQ(store_.save_count(), 1);
  store_.reload();
  EXPECT_FALSE(store_.has_key("a"));
  EXPECT_EQ(store_.get_int("b"), 2);
}

TEST_F(PreferenceStoreTest, SaveBlockedByAnotherWriterRollsBackAndRetries) {
  store_.set_int("kept", 1);
  store_.set_int("deleted", 1);
  ASSERT_TRUE(store_.save());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, and SQLite allows one writer at a time, so the
  // store cannot commit until the ROLLBACK.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store_.set_int("kept", 2);
  store_.delete_key("deleted");
  EXPECT_FALSE(store_.save());
  EXPECT_EQ(log_.count(LogLevel::Error), 1u);
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  // Both changes from the blocked save have to arrive with this one; nothing is set again in
  // between.
  ASSERT_TRUE(store_.save());
  PreferenceStore reopened(path_);
  EXPECT_EQ(reopened.get_int("kept"), 2);
  EXPECT_FALSE(reopened.has_key("deleted"));
}

TEST_F(PreferenceStoreTest, FileUsesWalWithFullSync) {
  // Empty until the store has a connection; here the first save opens one.
  EXPECT_EQ(store_.connection_settings(), std::nullopt);
  store_.set_int("a", 1);
  ASSERT_TRUE(store_.save());
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "reopened" : "created");
    // WAL mode is recorded in the file, but the synchronous level belongs to a connection and has
    // to be set again on each open.
    if (reopened) store_.reload();
    const auto settings = store_.connection_settings();
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->journal_mode, "wal");
    EXPECT_EQ(settings->synchronous, 2);  // FULL
  }
}

TEST_F(PreferenceStoreTest, SetPathSwitchesFiles) {
  store_.set_int("a", 1);
  ASSERT_TRUE(store_.save());
  // The old file's values must vanish with the switch and be read again on the way back.
  store_.set_path(temp_ / "other.sqlite3");
  EXPECT_FALSE(store_.has_key("a"));
  store_.set_path(path_);
  EXPECT_EQ(store_.get_int("a"), 1);
}

}  // namespace
}  // namespace engine
