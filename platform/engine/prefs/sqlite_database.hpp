#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteStatementFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};
struct SqliteConnectionCloser {
  void operator()(sqlite3* handle) const;
};

// One prepared statement. Values only ever reach SQL through bind_*.
class SqliteStatement {
 public:
  enum class Step { Row, Done, Failed };

  SqliteStatement() = default;

  bool valid() const { return statement_ != nullptr; }

  // Parameter indexes start at 1, as in SQL's "?1".
  void bind_int(int index, std::int64_t value);
  void bind_double(int index, double value);
  void bind_text(int index, std::string_view value);

  Step step();
  // Runs to completion and resets, ready for the next binding.
  bool run();
  void reset();

  std::int64_t column_int(int index) const;
  double column_double(int index) const;
  std::string column_text(int index) const;

 private:
  friend class SqliteDatabase;

  explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}

  std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer> statement_;
};

// An open SQLite connection.
class SqliteDatabase {
 public:
  // Opens (creating when missing) the database file; nothing, with SQLite's
  // message in `error`, when it cannot be opened.
  static std::optional<SqliteDatabase> open(const std::string& path, std::string* error);

  // For constant SQL without parameters.
  bool execute(const char* sql);
  // An invalid statement when the SQL does not compile; see error_message().
  SqliteStatement prepare(const char* sql);
  // The text of the last error of this connection.
  std::string error_message() const;

 private:
  explicit SqliteDatabase(sqlite3* handle) : handle_(handle) {}

  // Statements must be finalised before the connection closes.
  std::unique_ptr<sqlite3, SqliteConnectionCloser> handle_;
};

}  // namespace engine
