/*
 * Serves preferences from a map in memory that is filled from an SQLite file on first use and
 * written back only on save. Each get, set and delete loads the file first, so stored rows cannot
 * arrive on top of newer changes. Sets and deletes edit values_ and note the key in changed_keys_;
 * save writes those keys in one transaction and forgets them only after the commit. The connection
 * comes from the load or the first save and is kept for later saves, until a save fails or the
 * store is reloaded or given another path.
 */
#include "engine/prefs/preference_store.hpp"

#include <fmt/format.h>

#include <type_traits>
#include <utility>

#include "engine/core/main_thread.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/sqlite_database.hpp"

namespace engine {

namespace {

// The type column holds the index of the value's alternative.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
// SQLite names its WAL companions after the database file: prefs.db has prefs.db-wal and
// prefs.db-shm beside it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

}  // namespace

// The open file. Statements are declared after the database, so they are
// finalised before it closes.
struct PreferenceStore::Connection {
  explicit Connection(SqliteDatabase opened) : database(std::move(opened)) {}

  SqliteDatabase database;
  SqliteStatement upsert;
  SqliteStatement remove;

  // Opens or creates the file with durable settings and the table.
  static std::unique_ptr<Connection> open(const std::string& path, std::string* error) {
    auto database = SqliteDatabase::open(path, error);
    if (!database) return nullptr;
    auto connection = std::make_unique<Connection>(std::move(*database));
    if (!connection->prepare()) {
      *error = connection->database.error_message();
      return nullptr;
    }
    return connection;
  }

 private:
  bool prepare() {
    // WAL with synchronous FULL: a committed save survives a killed process
    // and a power cut.
    if (!database.execute("PRAGMA journal_mode=WAL") || !database.execute("PRAGMA synchronous=FULL") ||
        !database.execute(kCreateTable)) {
      return false;
    }
    // Compiled after the table is created, because SQLite resolves table names when it prepares a
    // statement.
    upsert = database.prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    remove = database.prepare("DELETE FROM prefs WHERE key = ?1");
    return upsert.valid() && remove.valid();
  }
};

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {}

PreferenceStore::~PreferenceStore() = default;

// get_if gives null for a value of another type, so a type mismatch looks like a missing key to
// the getters. The pointer refers into values_ and holds only until that entry is changed or
// erased.
template <typename T>
const T* PreferenceStore::find_value(std::string_view key) {
  ensure_loaded();
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int32_t PreferenceStore::get_int(std::string_view key, std::int32_t default_value) {
  const auto* value = find_value<std::int32_t>(key);
  return value ? *value : default_value;
}

float PreferenceStore::get_float(std::string_view key, float default_value) {
  const auto* value = find_value<float>(key);
  return value ? *value : default_value;
}

std::string PreferenceStore::get_string(std::string_view key, std::string_view default_value) {
  const auto* value = find_value<std::string>(key);
  return value ? *value : std::string(default_value);
}

void PreferenceStore::set_value(std::string_view key, Value value) {
  ensure_loaded();
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    // Assignment also replaces the type: a key that held an int and is set to a string is a string
    // from now on, and its type column follows at the next save.
    found->second = std::move(value);
  }
  // Only the key is noted; its value is looked up at save time, so ten sets of one key cost one
  // row write. The check first avoids building a string for a key already noted.
  if (!changed_keys_.contains(key)) changed_keys_.emplace(key);
}

void PreferenceStore::set_int(std::string_view key, std::int32_t value) {
  set_value(key, value);
}

void PreferenceStore::set_float(std::string_view key, float value) {
  set_value(key, value);
}

void PreferenceStore::set_string(std::string_view key, std::string_view value) {
  set_value(key, std::string(value));
}

bool PreferenceStore::has_key(std::string_view key) {
  ensure_loaded();
  return values_.contains(key);
}

void PreferenceStore::delete_key(std::string_view key) {
  ensure_loaded();
  const auto found = values_.find(key);
  // A key missing here needs no new note: if it was deleted since the last save, it is already in
  // changed_keys_.
  if (found == values_.end()) return;
  values_.erase(found);
  // The key is now in changed_keys_ but not in values_, which is how write_changed_rows tells a
  // delete from a set.
  if (!changed_keys_.contains(key)) changed_keys_.emplace(key);
}

void PreferenceStore::delete_all() {
  ensure_loaded();
  values_.clear();
  // Earlier changes no longer matter once the whole table goes. Keys set after this are noted
  // afresh and written after the table delete.
  changed_keys_.clear();
  cleared_ = true;
}

bool PreferenceStore::save() {
  ENGINE_ASSERT_MAIN_THREAD();
  // With nothing pending the file is not touched, but the save still counts and saved_ is still
  // raised.
  if (cleared_ || !changed_keys_.empty()) {
    std::string error;
    if (!write_changes(&error)) {
      connection_.reset();  // the next save starts from a fresh connection
      log_error(fmt::format("Preferences could not be saved to '{}' ({}); the changes wait for the next save",
                            path_, error));
      return false;
    }
    changed_keys_.clear();
    cleared_ = false;
  }
  ++save_count_;
  saved_.raise();
  return true;
}

bool PreferenceStore::write_changes(std::string* error) {
  if (!connection_) connection_ = Connection::open(path_, error);
  if (!connection_) return false;
  SqliteDatabase& database = connection_->database;
  // IMMEDIATE takes the write lock at once, so a lock held by another connection shows up here and
  // not halfway through the rows.
  if (!database.execute("BEGIN IMMEDIATE")) {
    *error = database.error_message();
    return false;
  }
  if (write_changed_rows() && database.execute("COMMIT")) return true;
  *error = database.error_message();
  // Runs after the message is copied, since a successful statement would replace SQLite's last
  // error.
  database.execute("ROLLBACK");
  return false;
}

bool PreferenceStore::write_changed_rows() {
  // Must come before the row writes; in the other order a key set after delete_all would be wiped
  // again.
  if (cleared_ && !connection_->database.execute("DELETE FROM prefs")) return false;
  for (const std::string& key : changed_keys_) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
      connection_->remove.bind_text(1, key);
      if (!connection_->remove.run()) return false;
      continue;
    }
    SqliteStatement& upsert = connection_->upsert;
    upsert.bind_text(1, key);
    // The variant index is the stored type: 0 for int, 1 for float, 2 for string. The order of the
    // alternatives in Value is therefore part of the file format and must match the cases in
    // read_file.
    upsert.bind_int(2, static_cast<std::int64_t>(found->second.index()));
    std::visit(
        [&upsert](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::string>) {
            upsert.bind_text(3, value);
          } else if constexpr (std::is_same_v<T, float>) {
            // A float widens to double without loss, so a finite value comes back unchanged when
            // read_file narrows it.
            upsert.bind_double(3, value);
          } else {
            upsert.bind_int(3, value);
          }
        },
        found->second);
    if (!upsert.run()) return false;
  }
  return true;
}

void PreferenceStore::ensure_loaded() {
  ENGINE_ASSERT_MAIN_THREAD();
  if (loaded_) return;
  // Set before reading, so an unreadable file is tried once and not again on every access.
  loaded_ = true;
  // No file yet: nothing to read, and nothing is created before a save.
  if (!fs::file_exists(path_)) return;
  std::string error;
  if (!read_file(&error)) move_corrupt_file_aside(error);
}

bool PreferenceStore::read_file(std::string* error) {
  connection_ = Connection::open(path_, error);
  if (!connection_) return false;
  // Local to this function, so it is finalised before move_corrupt_file_aside closes the
  // connection.
  SqliteStatement select = connection_->database.prepare("SELECT key, type, value FROM prefs");
  // A select that does not compile counts as a failed step and so takes the same error exit as a
  // failed read.
  auto step = select.valid() ? select.step() : SqliteStatement::Step::Failed;
  for (; step == SqliteStatement::Step::Row; step = select.step()) {
    std::string key = select.column_text(0);
    switch (select.column_int(1)) {
      case 0:
        values_.emplace(std::move(key), static_cast<std::int32_t>(select.column_int(2)));
        break;
      case 1:
        values_.emplace(std::move(key), static_cast<float>(select.column_double(2)));
        break;
      case 2:
        values_.emplace(std::move(key), select.column_text(2));
        break;
      default:
        log_warning(fmt::format("Preference '{}' in '{}' has an unknown type and is skipped", key, path_));
    }
  }
  if (step == SqliteStatement::Step::Done) return true;
  *error = connection_->database.error_message();
  return false;
}

void PreferenceStore::move_corrupt_file_aside(std::string_view reason) {
  // Closed first so that the store does not hold the files open during the rename. The map is
  // emptied because read_file may have added some rows before it failed.
  connection_.reset();
  values_.clear();
  const std::string aside = path_ + ".corrupt";
  std::string rename_error;
  const bool moved = fs::rename_file(path_, aside, &rename_error);
  // The companions keep their suffixes, so the moved files still form one database.
  for (const char* suffix : kCompanionSuffixes) {
    // For prefs.db this turns prefs.db-wal into prefs.db.corrupt-wal, the name SQLite looks for
    // beside prefs.db.corrupt.
    if (fs::file_exists(path_ + suffix)) fs::rename_file(path_ + suffix, aside + suffix);
  }
  log_error(
      moved ? fmt::format("Preferences file '{}' cannot be read ({}); moved to '{}', starting empty", path_,
                          reason, aside)
            : fmt::format("Preferences file '{}' cannot be read ({}) nor moved aside ({}); starting empty",
                          path_, reason, rename_error));
}

// Returns the store to its unloaded state, so the next access reads the file again. The path, the
// save count and the saved_ event are kept.
void PreferenceStore::forget() {
  connection_.reset();
  values_.clear();
  changed_keys_.clear();
  cleared_ = false;
  loaded_ = false;
}

void PreferenceStore::reload() {
  forget();
  ensure_loaded();
}

void PreferenceStore::set_path(std::string path) {
  // Goes before the path change, so no connection to the old file is used under the new path.
  forget();
  path_ = std::move(path);
}

std::optional<PreferenceStore::ConnectionSettings> PreferenceStore::connection_settings() {
  if (!connection_) return std::nullopt;
  SqliteStatement journal_mode = connection_->database.prepare("PRAGMA journal_mode");
  SqliteStatement synchronous = connection_->database.prepare("PRAGMA synchronous");
  if (journal_mode.step() != SqliteStatement::Step::Row || synchronous.step() != SqliteStatement::Step::Row) {
    return std::nullopt;
  }
  return ConnectionSettings{journal_mode.column_text(0), static_cast<int>(synchronous.column_int(0))};
}

}  // namespace engine
