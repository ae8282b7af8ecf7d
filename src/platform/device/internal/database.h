#pragma once

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/device/key_value_store.h"

namespace gb::platform {

/// Carries SQLite's own description of what failed.
struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A prepared statement. It must not outlive its database.
class Statement {
 public:
  Statement(sqlite3* connection, const char* sql);

  /// Parameters count from 1. Bound text is not copied: it must live until the statement has run.
  Statement& BindText(int parameter, std::string_view text);
  Statement& BindValue(int parameter, const KeyValueStore::Value& value);

  /// Moves to the next row. After the last one it answers false and is ready to run again.
  bool Step();

  /// Columns count from 0.
  std::string Text(int column) const;
  KeyValueStore::Value Value(int column) const;

 private:
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr, sqlite3_finalize};
};

/// One writable SQLite connection. Every failure throws a `DatabaseError`.
class Database {
 public:
  explicit Database(const std::string& path);

  Statement Prepare(const char* sql) { return {connection_.get(), sql}; }
  void Execute(const char* sql);
  /// The first column of the first row.
  std::string QueryText(const char* sql);
  void RollBack() noexcept;

  /// Until this is called, closing the connection leaves the files exactly as they were found.
  void AllowCheckpointOnClose() { SetCheckpointOnClose(true); }

 private:
  void SetCheckpointOnClose(bool allowed);

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

}  // namespace gb::platform
