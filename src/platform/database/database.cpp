#include "platform/database/database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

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

// The system's error of the first call to the disk that failed since the current call into SQLite
// began. What SQLite keeps of errors is no help: the error of a file is kept until another failure
// on that file replaces it, so it may belong to an earlier failure, and the connection's is read
// from `errno` once SQLite has gone on to clean up, and not at all for a failed commit. So the
// store's files are opened through a layer that notes the error when the call fails, and the note
// is cleared before each call into SQLite that can fail.
thread_local int firstFailure = 0;

void ClearFailure() {
  firstFailure = 0;
}

int Noted(int status) {
  // Neither is a failure to SQLite: it reads past the end of a file as zeros, and deletes a file
  // that is not there to make sure that it is gone.
  if (status == SQLITE_IOERR_SHORT_READ || status == SQLITE_IOERR_DELETE_NOENT) {
    return status;
  }
  switch (status & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_READONLY:
      if (firstFailure == 0) {
        firstFailure = errno;
      }
      break;
    default:
      break;
  }
  return status;
}

/// A file of the store, opened by the system's own layer and watched by this one.
struct WatchedFile {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<WatchedFile*>(file)->real;
}

const sqlite3_io_methods* RealMethods(sqlite3_file* file) {
  return Real(file)->pMethods;
}

// Whether a call's answer is a status to note. The others answer a size, flags, what a file
// control or a loaded library gives, the time, or nothing.
enum class Answer { Status, Other };

/// A method of the watched file that calls the same method of the file of the system's own layer.
template <auto method, Answer answer = Answer::Status>
struct FileCall;

template <class Result, class... Args,
          Result (*sqlite3_io_methods::*method)(sqlite3_file*, Args...), Answer answer>
struct FileCall<method, answer> {
  static Result Call(sqlite3_file* file, Args... args) {
    if constexpr (answer == Answer::Status) {
      return Noted((RealMethods(file)->*method)(Real(file), args...));
    } else {
      return (RealMethods(file)->*method)(Real(file), args...);
    }
  }
};

sqlite3_io_methods MethodsOfVersion(int version) {
  using Methods = sqlite3_io_methods;
  sqlite3_io_methods methods{};
  methods.iVersion = version;
  methods.xClose = FileCall<&Methods::xClose>::Call;
  methods.xRead = FileCall<&Methods::xRead>::Call;
  methods.xWrite = FileCall<&Methods::xWrite>::Call;
  methods.xTruncate = FileCall<&Methods::xTruncate>::Call;
  methods.xSync = FileCall<&Methods::xSync>::Call;
  methods.xFileSize = FileCall<&Methods::xFileSize>::Call;
  methods.xLock = FileCall<&Methods::xLock>::Call;
  methods.xUnlock = FileCall<&Methods::xUnlock>::Call;
  methods.xCheckReservedLock = FileCall<&Methods::xCheckReservedLock>::Call;
  methods.xFileControl = FileCall<&Methods::xFileControl, Answer::Other>::Call;
  methods.xSectorSize = FileCall<&Methods::xSectorSize, Answer::Other>::Call;
  methods.xDeviceCharacteristics = FileCall<&Methods::xDeviceCharacteristics, Answer::Other>::Call;
  if (version >= 2) {
    methods.xShmMap = FileCall<&Methods::xShmMap>::Call;
    methods.xShmLock = FileCall<&Methods::xShmLock>::Call;
    methods.xShmBarrier = FileCall<&Methods::xShmBarrier, Answer::Other>::Call;
    methods.xShmUnmap = FileCall<&Methods::xShmUnmap>::Call;
  }
  if (version >= 3) {
    methods.xFetch = FileCall<&Methods::xFetch>::Call;
    methods.xUnfetch = FileCall<&Methods::xUnfetch>::Call;
  }
  return methods;
}

const sqlite3_io_methods kWatchedMethods[] = {MethodsOfVersion(1), MethodsOfVersion(2),
                                              MethodsOfVersion(3)};

sqlite3_vfs* SystemLayer() {
  static sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
  return system;
}

/// A method of the watched layer that calls the same method of the system's own layer.
template <auto method, Answer answer = Answer::Status>
struct SystemCall;

template <class Result, class... Args, Result (*sqlite3_vfs::*method)(sqlite3_vfs*, Args...),
          Answer answer>
struct SystemCall<method, answer> {
  static Result Call(sqlite3_vfs*, Args... args) {
    if constexpr (answer == Answer::Status) {
      return Noted((SystemLayer()->*method)(SystemLayer(), args...));
    } else {
      return (SystemLayer()->*method)(SystemLayer(), args...);
    }
  }
};

/// The layer of the system, with every failure of a file's call noted.
sqlite3_vfs* WatchedLayer() {
  static sqlite3_vfs layer = [] {
    using Layer = sqlite3_vfs;
    sqlite3_vfs watched = *SystemLayer();
    watched.zName = "watched";
    watched.pNext = nullptr;
    watched.szOsFile = static_cast<int>(sizeof(WatchedFile)) + SystemLayer()->szOsFile;
    watched.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                       int* openedFlags) {
      auto* watchedFile = reinterpret_cast<WatchedFile*>(file);
      watchedFile->real = reinterpret_cast<sqlite3_file*>(watchedFile + 1);
      const int status =
          Noted(SystemLayer()->xOpen(SystemLayer(), name, watchedFile->real, flags, openedFlags));
      const sqlite3_io_methods* real = watchedFile->real->pMethods;
      file->pMethods =
          real == nullptr ? nullptr : &kWatchedMethods[std::clamp(real->iVersion, 1, 3) - 1];
      return status;
    };
    watched.xDelete = SystemCall<&Layer::xDelete>::Call;
    watched.xAccess = SystemCall<&Layer::xAccess>::Call;
    watched.xFullPathname = SystemCall<&Layer::xFullPathname>::Call;
    watched.xDlOpen = SystemCall<&Layer::xDlOpen, Answer::Other>::Call;
    watched.xDlError = SystemCall<&Layer::xDlError, Answer::Other>::Call;
    watched.xDlSym = SystemCall<&Layer::xDlSym, Answer::Other>::Call;
    watched.xDlClose = SystemCall<&Layer::xDlClose, Answer::Other>::Call;
    watched.xRandomness = SystemCall<&Layer::xRandomness, Answer::Other>::Call;
    watched.xSleep = SystemCall<&Layer::xSleep, Answer::Other>::Call;
    watched.xCurrentTime = SystemCall<&Layer::xCurrentTime, Answer::Other>::Call;
    watched.xGetLastError = SystemCall<&Layer::xGetLastError, Answer::Other>::Call;
    watched.xCurrentTimeInt64 = SystemCall<&Layer::xCurrentTimeInt64, Answer::Other>::Call;
    watched.xSetSystemCall = SystemCall<&Layer::xSetSystemCall, Answer::Other>::Call;
    watched.xGetSystemCall = SystemCall<&Layer::xGetSystemCall, Answer::Other>::Call;
    watched.xNextSystemCall = SystemCall<&Layer::xNextSystemCall, Answer::Other>::Call;
    return watched;
  }();
  [[maybe_unused]] static const int registered = sqlite3_vfs_register(&layer, 0);
  return &layer;
}

// SQLite's code tells what failed; for a failure of the disk or of opening, the system's error
// tells why.
StoreCause CauseOf(sqlite3* connection, int status) {
  if (connection != nullptr) {
    status = sqlite3_extended_errcode(connection);
  }
  const int primary = status & 0xff;
  if (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) {
    if (const auto cause = CauseOfSystemError(firstFailure)) {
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

// Where the rollback journal and the file's first page keep what tells them apart.
constexpr std::array<unsigned char, 8> kJournalMagic = {0xd9, 0xd5, 0x05, 0xf9,
                                                        0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t kJournalHeaderFields = 28;
constexpr std::size_t kChangeCounter = 24;
constexpr std::size_t kTransactionMark = 60;

std::uint32_t BigEndian32(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

bool IsPowerOfTwoIn(std::uint32_t value, std::uint32_t least, std::uint32_t most) {
  return value >= least && value <= most && (value & (value - 1)) == 0;
}

/// The file's first page as the journal beside `path` keeps it from before its transaction, when
/// that journal is one that SQLite would apply and the store wrote: `InTransaction` marks the first
/// page before anything else, so that page is the journal's first record. A journal of another
/// program, which takes that page only at its commit, is left to SQLite.
std::optional<std::vector<unsigned char>> FirstPageInJournal(const std::string& path) {
  const int journal = open((path + "-journal").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (journal < 0) {
    return std::nullopt;
  }
  std::optional<std::vector<unsigned char>> page;
  std::array<unsigned char, kJournalHeaderFields> header{};
  struct stat facts {};
  if (fstat(journal, &facts) == 0 && S_ISREG(facts.st_mode) &&
      pread(journal, header.data(), header.size(), 0) == std::ssize(header) &&
      std::equal(kJournalMagic.begin(), kJournalMagic.end(), header.begin())) {
    const std::uint32_t records = BigEndian32(&header[8]);
    const std::uint32_t sectorSize = BigEndian32(&header[20]);
    const std::uint32_t pageSize = BigEndian32(&header[24]);
    std::vector<unsigned char> record(pageSize + 4);
    if (records > 0 && IsPowerOfTwoIn(sectorSize, 32, 65536) &&
        IsPowerOfTwoIn(pageSize, 512, 65536) &&
        pread(journal, record.data(), record.size(), sectorSize) == std::ssize(record) &&
        BigEndian32(record.data()) == 1) {
      page.emplace(record.begin() + 4, record.end());
    }
  }
  close(journal);
  return page;
}

}  // namespace

bool HasJournalToApply(const std::string& path) {
  const int journal = open((path + "-journal").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (journal < 0) {
    return false;
  }
  std::array<unsigned char, kJournalMagic.size()> head{};
  struct stat facts {};
  const bool applied = fstat(journal, &facts) == 0 && S_ISREG(facts.st_mode) &&
                       pread(journal, head.data(), head.size(), 0) == std::ssize(head) &&
                       head == kJournalMagic;
  close(journal);
  return applied;
}

// SQLite writes the file's pages only once the journal holds, durably, the first page as it was,
// and writes that page first, with its change counter one higher and, from `InTransaction`, a new
// mark. So the file that the journal belongs to has its first page either as the journal keeps
// it, or with the counter one higher and another mark. A backup or another copy put in its place
// has neither, and a hand's change to the file left by the transaction before has the counter one
// higher but the same mark. The file is looked at under the lock with which SQLite would roll the
// journal back, taken through SQLite's own layer, so that no other connection is in the middle of
// a transaction.
std::optional<std::string> DropJournalOfAnotherFile(const std::string& given) {
  sqlite3_vfs* system = SystemLayer();
  // The journal lies beside the file that SQLite opens: for a link, beside the file it leads to.
  std::string path(static_cast<std::size_t>(system->mxPathname) + 1, '\0');
  // A link followed is a success of its own kind.
  if ((system->xFullPathname(system, given.c_str(), system->mxPathname + 1, path.data()) & 0xff) !=
      SQLITE_OK) {
    return std::nullopt;
  }
  path.resize(std::strlen(path.c_str()));
  const std::optional<std::vector<unsigned char>> before = FirstPageInJournal(path);
  if (!before) {
    return std::nullopt;
  }
  const sqlite3_filename name = sqlite3_create_filename(path.c_str(), "", "", 0, nullptr);
  std::vector<std::byte> space(static_cast<std::size_t>(system->szOsFile));
  auto* file = reinterpret_cast<sqlite3_file*>(space.data());
  int flags = 0;
  std::optional<std::string> dropped;
  if (system->xOpen(system, name, file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MAIN_DB, &flags) ==
      SQLITE_OK) {
    const sqlite3_io_methods* methods = file->pMethods;
    std::vector<unsigned char> now(before->size());
    sqlite3_int64 size = 0;
    if (methods->xLock(file, SQLITE_LOCK_SHARED) == SQLITE_OK &&
        methods->xLock(file, SQLITE_LOCK_EXCLUSIVE) == SQLITE_OK &&
        methods->xFileSize(file, &size) == SQLITE_OK &&
        size >= static_cast<sqlite3_int64>(now.size()) &&
        methods->xRead(file, now.data(), static_cast<int>(now.size()), 0) == SQLITE_OK) {
      const auto field = [](const std::vector<unsigned char>& page, std::size_t at) {
        return BigEndian32(&page[at]);
      };
      const bool asBefore = now == *before;
      const bool asAfter = field(now, kChangeCounter) == field(*before, kChangeCounter) + 1 &&
                           field(now, kTransactionMark) != field(*before, kTransactionMark);
      if (!asBefore && !asAfter &&
          system->xDelete(system, (path + "-journal").c_str(), 1) == SQLITE_OK) {
        dropped = fmt::format(
            "the journal that a save cut short left beside {} belongs to another file than the one "
            "there now, and has been removed unapplied: it held only that other file's pages from "
            "before that save",
            path);
      }
    }
    methods->xUnlock(file, SQLITE_LOCK_NONE);
    methods->xClose(file);
  }
  sqlite3_free_filename(name);
  return dropped;
}

Statement::Statement(sqlite3* connection, const char* sql) : statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  ClearFailure();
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
  ClearFailure();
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
  ClearFailure();
  const int status = sqlite3_open_v2(
      path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, WatchedLayer()->zName);
  connection_.reset(connection);
  sqlite3_extended_result_codes(connection, 1);
  Check(connection, status);
  if (sqlite3_db_readonly(connection, "main") != 0) {
    throw DatabaseError("the file is read-only", StoreCause::NotWritable);
  }
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  SetCheckpointOnClose(false);
}

void Database::MakeDurable(Journal journal) {
  if (journal == Journal::WriteAhead) {
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
  } else {
    // Pages reach the file only at the commit, so the journal holds the first page by then.
    Run("PRAGMA cache_spill = OFF");
    // Leaving a log takes the file alone; another program that has it open keeps the log there.
    // A transaction ends when the head of its journal is cleared, after which no start applies
    // it: writing over the same bytes each time costs the disk less than making the file anew or
    // cutting it.
    if (Run("PRAGMA journal_mode = PERSIST") != "persist") {
      throw DatabaseError("another program has the file open", StoreCause::InUse);
    }
    // Each step of a commit is on the disk before the next, so that a power cut leaves the file
    // as one of them left it.
    Run("PRAGMA synchronous = FULL");
    marksTransactions_ = true;
  }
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
    if (marksTransactions_) {
      const std::string before = Run("PRAGMA user_version").value_or("");
      std::string mark;
      do {
        std::int32_t number = 0;
        sqlite3_randomness(sizeof number, &number);
        mark = std::to_string(number);
      } while (mark == before);
      Run(fmt::format("PRAGMA user_version = {}", mark).c_str());
    }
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
