#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "base/callback.h"
#include "platform/database/store_failure.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gb::platform {

using SqlValue = std::variant<std::int64_t, double, std::string>;

/// Carries SQLite's own description of what failed, and what is to blame.
struct DatabaseError : std::runtime_error {
  explicit DatabaseError(const std::string& what, StoreCause cause = StoreCause::Damaged)
      : std::runtime_error(what), cause(cause) {}

  StoreCause cause;
};

/// What a failure with the system's error `error` is to blame on, when the error tells.
std::optional<StoreCause> CauseOfSystemError(int error);

/// How a connection keeps a transaction that has ended.
enum class Journal {
  /// In a log beside the file, moved into it later; readers go on while a transaction is written.
  WriteAhead,
  /// In the file itself: a transaction that has ended leaves beside the file only a journal whose
  /// head is cleared, which nothing applies, and one cut short leaves only the pages that the file
  /// held before it.
  Rollback,
};

/// Before a connection first reads `path`: the rollback journal that a transaction cut short left
/// beside it, if the file there now is not the one that transaction wrote, is removed unapplied,
/// since SQLite would write the other file's pages into it. A rollback journal holds only the
/// pages as they were before a transaction that never ended, so no save goes with it. Answers
/// what was removed, and why; nothing when the journal is that file's, or cannot be told.
std::optional<std::string> DropJournalOfAnotherFile(const std::string& path);

/// Whether a journal beside `path` holds a transaction cut short, which SQLite would apply.
bool HasJournalToApply(const std::string& path);

/// A prepared statement. It must not outlive its database.
class Statement {
 public:
  Statement(sqlite3* connection, const char* sql);

  /// Parameters count from 1.
  Statement& Bind(int parameter, const SqlValue& value);

  /// Moves to the next row. After the last one it answers false and is ready to run again.
  bool Step();

  /// Columns count from 0.
  std::string Text(int column) const;
  std::int64_t Integer(int column) const;
  /// A BLOB as its bytes, in a text.
  SqlValue Value(int column) const;

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// One writable connection to an SQLite file. Every failure throws a `DatabaseError`.
class Database {
 public:
  /// Until `MakeDurable`, reading and closing leave the files exactly as they were found.
  explicit Database(const std::string& path);

  /// From now on, a transaction that has ended survives a crash or a power cut. A file found with
  /// the other journal is moved over to `journal`, and what that journal holds goes into the file.
  void MakeDurable(Journal journal = Journal::WriteAhead);

  Statement Prepare(const char* sql, std::initializer_list<SqlValue> parameters = {});
  /// Runs one statement. Gives the first column of its first row, if it has one.
  std::optional<std::string> Run(const char* sql, std::initializer_list<SqlValue> parameters = {});
  /// Keeps all that `work` writes, or none of it if anything throws. With a rollback journal, each
  /// transaction also marks the file's first page with a number of its own, by which
  /// `DropJournalOfAnotherFile` tells the file that the journal of one cut short belongs to.
  void InTransaction(const Action& work);

 private:
  void SetCheckpointOnClose(bool allowed);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  bool marksTransactions_ = false;
};

}  // namespace gb::platform
