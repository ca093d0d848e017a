#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.hpp"

namespace engine {

// The game's preferences: typed values under UTF-8 keys (case-sensitive),
// held whole in memory and written to one SQLite file only by save().
//  - A key holds one value, of the type of its last set; a get of another
//    type, like a get of a missing key, gives the default.
//  - Sets and deletes are visible at once; the file changes only at save(),
//    which writes every change since the last save in one transaction.
//  - The file is read on first use. An unreadable or corrupt file is logged,
//    moved aside as "<path>.corrupt" and the store starts empty.
//  - A failed save is logged and its changes wait for the next save.
// Main thread only.
class PreferenceStore {
 public:
  explicit PreferenceStore(std::string path);
  // Unsaved changes are dropped.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  std::int32_t get_int(std::string_view key, std::int32_t default_value = 0);
  float get_float(std::string_view key, float default_value = 0.0f);
  std::string get_string(std::string_view key, std::string_view default_value = {});

  void set_int(std::string_view key, std::int32_t value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);

  bool has_key(std::string_view key);
  void delete_key(std::string_view key);
  void delete_all();

  // True when every pending change is committed (also when there was none).
  bool save();

  // For tests.
  // Successful save() calls so far; `saved` is raised after each.
  int save_count() const { return save_count_; }
  Event<>& saved() { return saved_; }
  // Drops memory and pending changes and reads the file again, as a restart does.
  void reload();
  // Drops memory and pending changes; the next use reads the file at `path`.
  void set_path(std::string path);
  const std::string& path() const { return path_; }

  // The open connection's durability settings (journal_mode as SQLite names
  // it, synchronous as its number: 2 is FULL); nothing while no file is open.
  struct ConnectionSettings {
    std::string journal_mode;
    int synchronous = 0;
  };
  std::optional<ConnectionSettings> connection_settings();

 private:
  using Value = std::variant<std::int32_t, float, std::string>;
  struct Connection;

  void ensure_loaded();
  bool read_file(std::string* error);
  void move_corrupt_file_aside(std::string_view reason);
  bool write_changes(std::string* error);
  bool write_changed_rows();
  void forget();
  void set_value(std::string_view key, Value value);
  template <typename T>
  const T* find_value(std::string_view key);

  std::string path_;
  bool loaded_ = false;
  std::map<std::string, Value, std::less<>> values_;
  // Keys set or deleted since the last save; `cleared_` after delete_all.
  std::set<std::string, std::less<>> changed_keys_;
  bool cleared_ = false;
  std::unique_ptr<Connection> connection_;
  int save_count_ = 0;
  Event<> saved_;
};

}  // namespace engine
