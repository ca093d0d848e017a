/*
 * Wraps SQLite's C handles in owners that close or finalise them on destruction. A statement is
 * bound, then stepped or run, and must be reset before it is bound again; its columns are
 * meaningful only while the last step gave a row. Failures come back as return values, with the
 * text read from the connection.
 */
#include "engine/prefs/sqlite_database.hpp"

#include <sqlite3.h>

namespace engine {

void SqliteStatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

void SqliteConnectionCloser::operator()(sqlite3* handle) const {
  // The v2 close tolerates unfinalised statements by putting off the real close until the last one
  // is gone.
  sqlite3_close_v2(handle);
}

void SqliteStatement::bind_int(int index, std::int64_t value) {
  sqlite3_bind_int64(statement_.get(), index, value);
}

void SqliteStatement::bind_double(int index, double value) {
  sqlite3_bind_double(statement_.get(), index, value);
}

void SqliteStatement::bind_text(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view may expire
  // afterwards. The explicit size means no terminator is needed.
  sqlite3_bind_text64(statement_.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

SqliteStatement::Step SqliteStatement::step() {
  switch (sqlite3_step(statement_.get())) {
    case SQLITE_ROW:
      return Step::Row;
    case SQLITE_DONE:
      return Step::Done;
    default:
      return Step::Failed;
  }
}

bool SqliteStatement::run() {
  Step result = step();
  while (result == Step::Row) result = step();
  // Done after a failure too, so that the statement can be bound again and no old value carries
  // into the next run.
  reset();
  return result == Step::Done;
}

void SqliteStatement::reset() {
  sqlite3_reset(statement_.get());
  sqlite3_clear_bindings(statement_.get());
}

std::int64_t SqliteStatement::column_int(int index) const {
  return sqlite3_column_int64(statement_.get(), index);
}

double SqliteStatement::column_double(int index) const {
  return sqlite3_column_double(statement_.get(), index);
}

std::string SqliteStatement::column_text(int index) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), index));
  // Asked after the text, because fetching the text may convert the value and change its byte
  // count. Using the size also keeps embedded zero bytes.
  const int size = sqlite3_column_bytes(statement_.get(), index);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::optional<SqliteDatabase> SqliteDatabase::open(const std::string& path, std::string* error) {
  sqlite3* handle = nullptr;
  const int status =
      sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDatabase database(handle);  // even a failed open hands out a handle to close
  if (status != SQLITE_OK) {
    if (error) *error = database.error_message();
    return std::nullopt;
  }
  return database;
}

bool SqliteDatabase::execute(const char* sql) {
  return sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatement SqliteDatabase::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // On a compile error SQLite leaves the statement null, which is what valid() tests.
  sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr);
  return SqliteStatement(statement);
}

std::string SqliteDatabase::error_message() const {
  return sqlite3_errmsg(handle_.get());
}

}  // namespace engine
