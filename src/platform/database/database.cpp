#include "platform/database/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <limits>

namespace gb::platform {

std::optional<StoreCause> CauseOfSystemError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return StoreCause::DiskFull;
    case EFBIG:
      return StoreCause::FileTooLarge;
    case EACCES:
    case EPERM:
    case EROFS:
      return StoreCause::NotWritable;
    case EISDIR:
      return StoreCause::NotAFile;
    case ELOOP:
      return StoreCause::Link;
    case ENOTDIR:
      return StoreCause::NotAFolder;
    case ENAMETOOLONG:
      return StoreCause::PathTooLong;
    case ENOENT:
      return StoreCause::Gone;
    default:
      return std::nullopt;
  }
}

namespace {

// Long enough for a tool that looks into the file to let go, short enough not to freeze a frame.
constexpr int kBusyTimeoutMs = 100;

/// The system's error that SQLite recorded when a call of its own failed: for the connection, or
/// else for the file or the journal that the call was on. `errno` is not it: after the failure
/// SQLite goes on, to roll back or to look for its journal, and any of that may change it.
int RecordedSystemError(sqlite3* connection) {
  if (const int recorded = sqlite3_system_errno(connection); recorded != 0) {
    return recorded;
  }
  int recorded = 0;
  sqlite3_file_control(connection, "main", SQLITE_FCNTL_LAST_ERRNO, &recorded);
  sqlite3_file* journal = nullptr;
  if (recorded == 0 &&
      sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) ==
          SQLITE_OK &&
      journal != nullptr && journal->pMethods != nullptr) {
    journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &recorded);
  }
  return recorded;
}

// SQLite's code tells what failed; for a failure of the disk or of opening, the system's error
// tells why.
StoreCause CauseOf(sqlite3* connection, int status) {
  if (connection != nullptr) {
    status = sqlite3_extended_errcode(connection);
  }
  const int primary = status & 0xff;
  if (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) {
    if (const auto cause =
            CauseOfSystemError(connection != nullptr ? RecordedSystemError(connection) : 0)) {
      return *cause;
    }
  }
  switch (status) {
    case SQLITE_READONLY_DBMOVED:
      return StoreCause::Gone;
    case SQLITE_CANTOPEN_ISDIR:
      return StoreCause::NotAFile;
    case SQLITE_CANTOPEN_FULLPATH:
      return StoreCause::PathTooLong;
    default:
      break;
  }
  switch (primary) {
    case SQLITE_FULL:
      return StoreCause::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
      return StoreCause::NotWritable;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreCause::InUse;
    case SQLITE_IOERR:
      return StoreCause::DiskError;
    default:
      return StoreCause::Damaged;
  }
}

void Check(sqlite3* connection, int status) {
  if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
    throw DatabaseError(sqlite3_errmsg(connection), CauseOf(connection, status));
  }
}

void Check(sqlite3_stmt* statement, int status) {
  Check(sqlite3_db_handle(statement), status);
}

}  // namespace

Statement::Statement(sqlite3* connection, const char* sql) : statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
  statement_.reset(statement);
}

Statement& Statement::Bind(int parameter, const SqlValue& value) {
  sqlite3_stmt* statement = statement_.get();
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    Check(statement, sqlite3_bind_int64(statement, parameter, *integer));
  } else if (const auto* real = std::get_if<double>(&value)) {
    Check(statement, sqlite3_bind_double(statement, parameter, *real));
  } else {
    const auto& text = std::get<std::string>(value);
    Check(statement, sqlite3_bind_text64(statement, parameter, text.data(), text.size(),
                                         SQLITE_TRANSIENT, SQLITE_UTF8));
  }
  return *this;
}

bool Statement::Step() {
  if (sqlite3_step(statement_.get()) == SQLITE_ROW) {
    return true;
  }
  // Resetting repeats the status of the step.
  Check(statement_.get(), sqlite3_reset(statement_.get()));
  return false;
}

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  if (text == nullptr) {
    return {};
  }
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

std::int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

SqlValue Statement::Value(int column) const {
  switch (sqlite3_column_type(statement_.get(), column)) {
    case SQLITE_INTEGER:
      return Integer(column);
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement_.get(), column);
    case SQLITE_NULL:
      // This is how SQLite stores a NaN.
      return std::numeric_limits<double>::quiet_NaN();
    default:
      // No build writes a BLOB; its bytes are taken as a text, which a number is not.
      return Text(column);
  }
}

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(path.c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection_.reset(connection);
  sqlite3_extended_result_codes(connection, 1);
  Check(connection, status);
  if (sqlite3_db_readonly(connection, "main") != 0) {
    throw DatabaseError("the file is read-only", StoreCause::NotWritable);
  }
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  SetCheckpointOnClose(false);
}

void Database::MakeDurable() {
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = FULL");
  SetCheckpointOnClose(true);
}

Statement Database::Prepare(const char* sql, std::initializer_list<SqlValue> parameters) {
  Statement statement(connection_.get(), sql);
  int position = 1;
  for (const SqlValue& value : parameters) {
    statement.Bind(position++, value);
  }
  return statement;
}

std::optional<std::string> Database::Run(const char* sql,
                                         std::initializer_list<SqlValue> parameters) {
  Statement statement = Prepare(sql, parameters);
  return statement.Step() ? std::optional(statement.Text(0)) : std::nullopt;
}

void Database::InTransaction(const Action& work) {
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Fails harmlessly when the error has already ended the transaction.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::SetCheckpointOnClose(bool allowed) {
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, allowed ? 0 : 1, nullptr);
}

}  // namespace gb::platform
