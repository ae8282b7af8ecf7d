#include "platform/device/key_value_store.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "base/files.h"
#include "platform/database/database.h"
#include "support/full_disk.h"
#include "support/small_file_system.h"
#include "support/temporary_folder.h"

namespace gb::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

class KeyValueStoreTest : public testing::Test {
 protected:
  std::unique_ptr<KeyValueStore> Open() { return *KeyValueStore::Open(path); }

  void Execute(const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(path.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
  }

  void ExpectRefusedAndUntouched() {
    const std::string before = *ReadFile(path);
    const auto store = KeyValueStore::Open(path);
    ASSERT_FALSE(store);
    EXPECT_THAT(store.GetError().message, HasSubstr(path));
    EXPECT_EQ(store.GetError().cause, StoreCause::Damaged);
    EXPECT_TRUE(*ReadFile(path) == before);
  }

  test::TemporaryFolder folder;
  std::string path = folder / "prefs.db";
};

TEST_F(KeyValueStoreTest, OnlySavedChangesSurvive) {
  const std::string awkward("a\0b'\xff", 5);
  auto store = Open();
  store->SetInt("gone", 1);
  ASSERT_TRUE(store->Save());
  store->DeleteAll();
  store->SetInt("int", -7);
  store->SetFloat("float", 0.1f);
  store->SetFloat("nan", NAN);
  store->SetString("digits", "007");
  store->SetString("empty", "");
  store->SetString("'); DROP TABLE prefs; --", awkward);
  ASSERT_TRUE(store->Save());
  store->SetInt("unsaved", 1);
  store->DeleteKey("int");

  store = Open();
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_FALSE(store->HasKey("unsaved"));
  EXPECT_EQ(store->GetInt("int"), -7);
  EXPECT_EQ(store->GetFloat("float"), 0.1f);
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  EXPECT_EQ(store->GetString("digits"), "007");
  EXPECT_EQ(store->GetString("empty", "fallback"), "");
  EXPECT_EQ(store->GetString("'); DROP TABLE prefs; --"), awkward);
}

TEST_F(KeyValueStoreTest, ReadsATablePreparedByHand) {
  Execute(
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
      "INSERT INTO prefs VALUES('int', 3), ('real', 1.5), ('text', '12'), ('huge', 5000000000)");
  const auto store = Open();
  EXPECT_EQ(store->GetFloat("real"), 1.5f);
  EXPECT_EQ(store->GetFloat("int"), 3.0f);
  EXPECT_EQ(store->GetInt("text", -1), -1);
  EXPECT_EQ(store->GetInt("huge", -1), -1);
  EXPECT_EQ(store->GetString("int", "fallback"), "fallback");
  store->SetInt("int", 3);
  store->DeleteKey("missing");
  EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST_F(KeyValueStoreTest, RefusesWhatIsNotASoundStore) {
  WriteFile(path, std::string(5000, 'x')).OrThrow();
  ExpectRefusedAndUntouched();

  std::filesystem::remove(path);
  Execute("CREATE TABLE other(a)");
  ExpectRefusedAndUntouched();

  std::filesystem::remove(path);
  auto store = Open();
  store->SetString("long", std::string(100000, 'x'));
  ASSERT_TRUE(store->Save());
  store.reset();
  std::filesystem::resize_file(path, 20000);
  ExpectRefusedAndUntouched();
}

std::vector<std::string> RowsOf(const std::string& path, const std::string& table,
                                const std::string& column = "key || '=' || value") {
  std::vector<std::string> rows;
  sqlite3* connection = nullptr;
  sqlite3_open(path.c_str(), &connection);
  sqlite3_stmt* statement = nullptr;
  const std::string sql = "SELECT " + column + " FROM " + table + " ORDER BY rowid";
  if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(connection);
  return rows;
}

// A table of another make, as a hand or another program may leave it. The newest row of a key is
// read, but no row is dropped: the older one may be the copy that can still be read.
TEST_F(KeyValueStoreTest, ATableWithoutItsUniqueKeyKeepsEveryRowItFound) {
  struct Case {
    const char* sql;
    std::vector<std::string> rebuilt;
    const char* aside;
    std::vector<std::string> found;
    /// The texts of chunk_1_0 besides the one read, before and after the rebuild.
    std::vector<std::string> earlier;
  };
  const Case cases[] = {
      {"CREATE TABLE prefs(key TEXT, value);"
       "INSERT INTO prefs VALUES('chunk_1_0', 'readable'), ('level', 4), ('chunk_1_0', 'dam')",
       {"level=4", "chunk_1_0=dam", "saved=1"},
       "prefs_as_found",
       {"chunk_1_0=readable", "level=4", "chunk_1_0=dam"},
       {"readable"}},
      {"CREATE TABLE prefs(key TEXT, value);"
       "INSERT INTO prefs VALUES('gold', 1), ('gold', 2), ('gold', 3);"
       "CREATE TABLE prefs_as_found(key, value); INSERT INTO prefs_as_found VALUES('old', 1);"
       "CREATE TABLE prefs_as_found_2(key, value); CREATE TABLE prefs_as_found_12(key, value)",
       {"gold=3", "saved=1"},
       "prefs_as_found",
       {"gold=1", "gold=2", "gold=3"},
       {}},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.sql);
    fs::remove(path);
    Execute(tried.sql);
    const std::vector<std::string> before = RowsOf(path, "prefs");
    auto store = Open();
    EXPECT_EQ(RowsOf(path, "prefs"), before);
    EXPECT_EQ(store->EarlierTexts("chunk_1_0"), tried.earlier);
    store.reset();
    EXPECT_EQ(RowsOf(path, "prefs"), before);

    store = Open();
    store->SetInt("saved", 1);
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(RowsOf(path, "prefs"), tried.rebuilt);
    EXPECT_EQ(RowsOf(path, tried.aside), tried.found);
    store = Open();
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_EQ(store->EarlierTexts("chunk_1_0"), tried.earlier);
    store->SetInt("saved", 2);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(RowsOf(path, tried.aside), tried.found);
    store.reset();
    EXPECT_EQ(RowsOf(path, "sqlite_master WHERE name LIKE 'prefs_as_found%'", "name"),
              std::vector<std::string>{"prefs_as_found"});
  }
}

// However often the table loses its unique key, the file keeps one copy of it as found: the
// newest.
TEST_F(KeyValueStoreTest, KeepsOnlyTheNewestCopyOfATableFoundWithoutItsUniqueKey) {
  for (int rebuild = 1; rebuild <= 12; ++rebuild) {
    Execute(fmt::format("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);"
                        "CREATE TABLE loose(key TEXT, value); INSERT INTO loose SELECT * FROM "
                        "prefs; INSERT INTO loose VALUES('round', {}), ('round', {});"
                        "DROP TABLE prefs; ALTER TABLE loose RENAME TO prefs",
                        rebuild, rebuild)
                .c_str());
    auto store = Open();
    EXPECT_EQ(store->GetInt("round"), rebuild);
    store->SetInt("saved", rebuild);
    ASSERT_TRUE(store->Save());
  }
  EXPECT_EQ(RowsOf(path, "sqlite_master WHERE name LIKE 'prefs%'", "name"),
            (std::vector<std::string>{"prefs_as_found", "prefs"}));
  EXPECT_EQ(RowsOf(path, "prefs_as_found WHERE key = 'round'", "value"),
            (std::vector<std::string>{"11", "12", "12"}));
}

TEST_F(KeyValueStoreTest, ReadsOnlyATableOfItsOwnMake) {
  struct Case {
    const char* sql;
    bool readable;
  };
  const Case cases[] = {
      {"CREATE TABLE prefs(key TEXT, value, UNIQUE(key)); INSERT INTO prefs VALUES('gold', 3)",
       true},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('gold', 3)",
       true},
      {"CREATE TABLE real(key TEXT, value); CREATE VIEW prefs AS SELECT * FROM real", false},
      {"CREATE TABLE prefs(name TEXT PRIMARY KEY, value)", false},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID", false},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.sql);
    fs::remove(path);
    Execute(tried.sql);
    if (tried.readable) {
      EXPECT_EQ(Open()->GetInt("gold"), 3);
    } else {
      ExpectRefusedAndUntouched();
    }
  }
}

// No build writes a BLOB. A setting that holds one falls back to its default; the rest is read.
TEST_F(KeyValueStoreTest, ABlobReadsAsTheTextOfItsBytes) {
  Execute(
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
      "INSERT INTO prefs VALUES('sfx', x'0102'), ('text', CAST('abc' AS BLOB)), ('gold', 5)");
  const auto store = Open();
  EXPECT_EQ(store->GetInt("sfx", 1), 1);
  EXPECT_EQ(store->GetFloat("sfx", 0.5f), 0.5f);
  EXPECT_EQ(store->GetString("text"), "abc");
  EXPECT_EQ(store->GetInt("gold"), 5);
}

/// The user whose rights the start checks are tried with.
constexpr uid_t kNobody = 65534;

/// Opens the store as a user who owns the folder but no file in it, and tells the cause and the
/// files of the refusal, or "opened".
std::string OpenAsAnotherUser(const std::string& path) {
  int answer[2];
  EXPECT_EQ(pipe(answer), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(answer[0]);
    std::string told = "cannot change user";
    if (setresgid(kNobody, kNobody, kNobody) == 0 && setresuid(kNobody, kNobody, kNobody) == 0) {
      const auto store = KeyValueStore::Open(path);
      told = store ? "opened"
                   : fmt::format("{} {}", static_cast<int>(store.GetError().cause),
                                 fmt::join(store.GetError().files, " "));
    }
    EXPECT_EQ(write(answer[1], told.data(), told.size()), std::ssize(told));
    _exit(0);
  }
  close(answer[1]);
  std::string told;
  char buffer[4096];
  for (ssize_t got; (got = read(answer[0], buffer, sizeof buffer)) > 0;) {
    told.append(buffer, got);
  }
  close(answer[0]);
  waitpid(child, nullptr, 0);
  return told;
}

// Every file that the store writes is checked before a start, where each save of the session
// would fail otherwise.
TEST_F(KeyValueStoreTest, FilesThatCannotBeWrittenAreAllNamedAtTheStart) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "the rights are tried as another user";
  }
  const std::string data = folder / "data";
  fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_exec);
  struct Case {
    std::vector<std::string> lockedFiles;
    bool lockedFolder;
  };
  const Case cases[] = {
      {{}, false},
      {{"prefs.db-wal"}, false},
      {{"prefs.db-shm", "prefs.db"}, false},
      {{}, true},
  };
  for (const Case& tried : cases) {
    fs::remove_all(data);
    fs::create_directory(data);
    ASSERT_TRUE(KeyValueStore::Open(data + "/prefs.db"));
    std::vector<std::string> locked;
    if (tried.lockedFolder) {
      locked.push_back(data);
    }
    for (const std::string name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
      const std::string file = data + "/" + name;
      std::ofstream(file, std::ios::app).flush();
      if (std::ranges::count(tried.lockedFiles, name) > 0) {
        locked.push_back(file);
      } else {
        ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
      }
    }
    ASSERT_EQ(chown(data.c_str(), tried.lockedFolder ? 0 : kNobody, 0), 0);
    const std::string expected =
        locked.empty() ? "opened"
                       : fmt::format("{} {}", static_cast<int>(StoreCause::NotWritable),
                                     fmt::join(locked, " "));
    EXPECT_EQ(OpenAsAnotherUser(data + "/prefs.db"), expected);
  }
}

// SQLite opens the files beside the store only where they are, so a link there is named as a link
// wherever it leads, and not as a file that may not be written.
TEST_F(KeyValueStoreTest, APathOrAFolderOrALinkInTheWayIsNamed) {
  const std::string longFolder = folder / (std::string(250, 'a') + "/" + std::string(250, 'b'));
  fs::create_directories(longFolder);
  const std::string target = folder / "elsewhere";
  WriteFile(target, "").OrThrow();
  struct Case {
    std::string inTheWay;
    StoreCause cause;
    std::function<void(const std::string&)> make;
  };
  const auto makeFolder = [](const std::string& file) { fs::create_directory(file); };
  const auto makeFifo = [](const std::string& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); };
  const auto linkTo = [](std::string to) {
    return [to](const std::string& file) { fs::create_symlink(to.empty() ? file : to, file); };
  };
  const Case cases[] = {
      {longFolder + "/prefs.db", StoreCause::PathTooLong, [](auto&) {}},
      {path, StoreCause::NotAFile, makeFolder},
      {path + "-wal", StoreCause::NotAFile, makeFolder},
      {path + "-wal", StoreCause::Link, linkTo(target)},
      {path + "-shm", StoreCause::Link, linkTo(folder / "nowhere")},
      {path + "-journal", StoreCause::Link, linkTo("")},
      {path + "-journal", StoreCause::NotAFile, makeFifo},
      {path + "-journal", StoreCause::NotAFile, makeFolder},
      {path + "-wal", StoreCause::NotAFile, makeFifo},
      {path, StoreCause::Link, linkTo(folder / "nowhere")},
      {path, StoreCause::Link, linkTo("")},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.inTheWay);
    for (const std::string& file : {path, path + "-wal", path + "-shm", path + "-journal"}) {
      fs::remove_all(file);
    }
    ASSERT_TRUE(KeyValueStore::Open(path));
    fs::remove(tried.inTheWay);
    tried.make(tried.inTheWay);
    const auto store =
        KeyValueStore::Open(tried.cause == StoreCause::PathTooLong ? tried.inTheWay : path);
    ASSERT_FALSE(store);
    EXPECT_EQ(store.GetError().cause, tried.cause);
    EXPECT_THAT(store.GetError().files, ElementsAre(tried.inTheWay));
    EXPECT_TRUE(fs::is_directory(fs::path(tried.inTheWay).parent_path()));
  }
  EXPECT_EQ(*ReadFile(target), "");

  // A store kept elsewhere, behind a link, is read where it is.
  const std::string elsewhere = folder / "elsewhere.db";
  {
    auto kept = *KeyValueStore::Open(elsewhere);
    kept->SetInt("kept", 7);
    ASSERT_TRUE(kept->Save());
  }
  fs::remove(path);
  fs::create_symlink(elsewhere, path);
  EXPECT_EQ(Open()->GetInt("kept"), 7);
}

// A limit on the size of files fails writes as a full disk does, but making room would not help.
TEST_F(KeyValueStoreTest, AFileSizeLimitAtTheStartIsNamedAsSuch) {
  const test::FullDisk fileSizeLimit;
  const auto store = KeyValueStore::Open(path);
  ASSERT_FALSE(store);
  EXPECT_THAT(store.GetError().message, HasSubstr(path));
  EXPECT_EQ(store.GetError().cause, StoreCause::FileTooLarge);
}

TEST_F(KeyValueStoreTest, AFailedSaveKeepsItsChangesForTheNext) {
  auto store = Open();
  store->SetInt("first", 1);
  {
    const test::FullDisk fullDisk;
    ASSERT_FALSE(store->Save());
  }
  store->SetInt("second", 2);
  ASSERT_TRUE(store->Save());

  store = Open();
  EXPECT_EQ(store->GetInt("first"), 1);
  EXPECT_EQ(store->GetInt("second"), 2);
}

// Each way of losing the file's writes is told, is tried again at every save, and lets go once a
// save works; nothing of the session is lost in between.
TEST(KeyValueStoreSaveFailureTest, IsToldUntilASaveWorksAgain) {
  using enum StoreCause;
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    StoreCause cause;
    std::function<void(const std::string& folder)> spoil;
    std::function<void(const std::string& folder)> mend;
  };
  std::optional<test::FullDisk> fullDisk;
  const auto runSql = [](const std::string& folder, const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open((folder + "/prefs.db").c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
  };
  const Case cases[] = {
      {"a file-size limit", FileTooLarge, [&](auto&) { fullDisk.emplace(); },
       [&](auto&) { fullDisk.reset(); }},
      {"a refusing row", Damaged,
       [&](auto& folder) {
         runSql(folder,
                "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN new.key LIKE 'chunk_%' "
                "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
       },
       [&](auto& folder) { runSql(folder, "DROP TRIGGER full"); }},
      {"a deleted folder", FolderGone, [](auto& folder) { fs::remove_all(folder); },
       [](auto& folder) { fs::create_directory(folder); }},
      {"another file in its place, its journal gone", Replaced,
       [](auto& folder) {
         fs::rename(folder + "/prefs.db", folder + "/../moved.db");
         fs::remove(folder + "/prefs.db-wal");
         fs::remove(folder + "/prefs.db-shm");
         WriteFile(folder + "/prefs.db", "").OrThrow();
       },
       [](auto& folder) { fs::remove(folder + "/prefs.db"); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const test::TemporaryFolder top;
    const std::string folder = top / "data";
    fs::create_directory(folder);
    auto store = *KeyValueStore::Open(folder + "/prefs.db");
    int changes = 0;
    const Connection counting = store->SaveFailureChanged.Connect([&] { ++changes; });
    store->SetInt("chunk_before", 1);
    ASSERT_TRUE(store->Save());

    test.spoil(folder);
    store->SetInt("chunk_during", 2);
    EXPECT_FALSE(store->Save());
    ASSERT_FALSE(store->LastSave());
    EXPECT_EQ(store->LastSave().GetError().cause, test.cause);
    EXPECT_EQ(store->LastSave().GetError().files, std::vector<std::string>{folder + "/prefs.db"});
    store->SetInt("chunk_later", 3);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(changes, 1);

    test.mend(folder);
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(store->LastSave());
    EXPECT_EQ(changes, 2);
    store.reset();
    store = *KeyValueStore::Open(folder + "/prefs.db");
    EXPECT_EQ(store->GetInt("chunk_before"), 1);
    EXPECT_EQ(store->GetInt("chunk_during"), 2);
    EXPECT_EQ(store->GetInt("chunk_later"), 3);
  }
}

/// While it lives, every write of SQLite's own layer to a file fails with `error`, as the disk
/// would answer it.
class FailingWrites {
 public:
  explicit FailingWrites(int error) {
    failure = error;
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    for (const char* call : {"pwrite", "pwrite64"}) {
      system->xSetSystemCall(system, call, reinterpret_cast<sqlite3_syscall_ptr>(&Fail));
    }
  }
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;
  ~FailingWrites() {
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    system->xSetSystemCall(system, nullptr, nullptr);
  }

 private:
  static ssize_t Fail(int, const void*, size_t, off_t) {
    errno = failure;
    return -1;
  }

  static inline int failure = 0;
};

// Failures of the disk in a row, in any order, each name their own cause: what was noted of one is
// never taken for the cause of the next, whether the connection keeps an error of the failed save
// or leaves the one it had. Large and smaller saves take turns, each needing room of its own: a
// save that fits in what the file and its journal already hold needs none, even on a full disk.
TEST(KeyValueStoreSaveFailureTest, NamesTheCauseOfEachFailureInARow) {
  using enum StoreCause;
  const test::TemporaryFolder top;
  const test::SmallFileSystem disk(top.Path(), "64m");
  if (!disk.Failure().empty()) {
    GTEST_SKIP() << "cannot make a file system of its own here: " << disk.Failure();
  }
  std::optional<test::FullDisk> limit;
  std::optional<FailingWrites> failing;
  struct Spoil {
    const char* name;
    StoreCause cause;
    std::function<void()> begin;
    std::function<void()> end;
  };
  const Spoil sizeLimit{"a file-size limit", FileTooLarge, [&] { limit.emplace(); },
                        [&] { limit.reset(); }};
  const Spoil fullDisk{"a full disk", DiskFull, [&] { disk.Fill(); }, [&] { disk.Free(); }};
  const Spoil refused{"a refused write", NotWritable, [&] { failing.emplace(EPERM); },
                      [&] { failing.reset(); }};
  const Spoil diskError{"a disk error", DiskError, [&] { failing.emplace(EIO); },
                        [&] { failing.reset(); }};
  const std::vector<std::vector<const Spoil*>> orders = {
      {&sizeLimit, &fullDisk, &refused, &diskError},
      {&refused, &sizeLimit, &diskError, &fullDisk},
      {&fullDisk, &diskError, &sizeLimit, &refused},
      {&sizeLimit, &sizeLimit, &diskError, &diskError, &fullDisk, &fullDisk, &refused, &sizeLimit},
  };
  int round = 0;
  for (const auto& order : orders) {
    for (const bool largeFirst : {false, true}) {
      const std::string folder = top / fmt::format("order-{}", ++round);
      fs::create_directory(folder);
      auto store = *KeyValueStore::Open(folder + "/prefs.db");
      store->SetInt("before", 1);
      ASSERT_TRUE(store->Save());
      int step = 0;
      for (const Spoil* spoil : order) {
        SCOPED_TRACE(fmt::format("{}, step {}: {}", folder, ++step, spoil->name));
        spoil->begin();
        const bool large = (step % 2 == 1) == largeFirst;
        const std::string key = fmt::format("during-{}", step);
        store->SetString(key, std::string(large ? 3'000'000 : 200'000, 'a' + step));
        const StoreResult<> saved = store->Save();
        spoil->end();
        // What is left to save stays small, so that the next save's size is its own.
        store->SetString(key, "small");
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.GetError().cause, spoil->cause);
      }
      ASSERT_TRUE(store->Save());
      store.reset();
      store = *KeyValueStore::Open(folder + "/prefs.db");
      EXPECT_EQ(store->KeysStartingWith("during-").size(), order.size());
    }
  }
}

// Its own companions, left behind by the connection, are no reason to stop saving for good.
TEST(KeyValueStoreSaveFailureTest, MakesAFileDeletedAloneAnewWithTheWholeSession) {
  namespace fs = std::filesystem;
  const test::TemporaryFolder folder;
  const std::string path = folder / "prefs.db";
  auto store = *KeyValueStore::Open(path);
  store->SetInt("first", 1);
  ASSERT_TRUE(store->Save());
  fs::remove(path);
  store->SetInt("second", 2);
  EXPECT_TRUE(store->Save());
  EXPECT_TRUE(store->LastSave());
  store->SetInt("third", 3);
  EXPECT_TRUE(store->Save());
  store.reset();
  store = *KeyValueStore::Open(path);
  EXPECT_EQ(store->GetInt("first"), 1);
  EXPECT_EQ(store->GetInt("second"), 2);
  EXPECT_EQ(store->GetInt("third"), 3);
}

// Ends a session in a process of its own as a crash would, with nothing of the store's own
// closing run, once the session has done its part; else it ends it with a failure.
[[noreturn]] void CrashIf(bool done) {
  if (done) {
    raise(SIGKILL);
  }
  _exit(1);
}

// Runs a session, which ends with `CrashIf`, in a process of its own; answers whether it crashed.
bool Crashes(const std::function<void()>& session) {
  const pid_t game = fork();
  if (game == 0) {
    session();
    _exit(1);
  }
  int status = 0;
  return game > 0 && waitpid(game, &status, 0) == game && WIFSIGNALED(status);
}

/// The moments of a save at which a session can be stopped.
enum class Stop {
  BeforeTheSave,
  /// The journal holds the file's pages as they were; none of them has been written yet.
  BeforeItsFirstPage,
  /// The file's first page has been written, the rest not.
  AfterItsFirstPage,
  /// Two of the file's pages have been written.
  AfterTwoPages,
  /// Every page has been written, and the journal, which ends the save when its head is cleared,
  /// still holds them as they were.
  BeforeTheEnd,
  AfterTheSave,
};

/// Ends the process with SIGKILL at `stop` of the next save of the file at `path`, through the
/// calls of SQLite's own layer. Lives in the process that is killed.
class KillAt {
 public:
  KillAt(Stop stop, const std::string& path) {
    stop_ = stop;
    struct stat facts {};
    EXPECT_EQ(stat(path.c_str(), &facts), 0);
    file_ = facts.st_ino;
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    realWrites_[0] = reinterpret_cast<Write>(system->xGetSystemCall(system, "pwrite"));
    realWrites_[1] = reinterpret_cast<Write>(system->xGetSystemCall(system, "pwrite64"));

    system->xSetSystemCall(system, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&Written<0>));
    system->xSetSystemCall(system, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Written<1>));
  }

 private:
  using Write = ssize_t (*)(int, const void*, size_t, off_t);

  static bool IsTheFile(int descriptor) {
    struct stat facts {};
    return fstat(descriptor, &facts) == 0 && facts.st_ino == file_;
  }

  template <int call>
  static ssize_t Written(int descriptor, const void* bytes, size_t size, off_t at) {
    const bool theFile = IsTheFile(descriptor);
    if ((theFile && stop_ == Stop::BeforeItsFirstPage) ||
        (stop_ == Stop::BeforeTheEnd && EndsTheSave(descriptor, bytes, size, at))) {
      raise(SIGKILL);
    }
    const ssize_t written = realWrites_[call](descriptor, bytes, size, at);
    if (theFile && (stop_ == Stop::AfterItsFirstPage ||
                    (stop_ == Stop::AfterTwoPages && ++pagesWritten_ == 2))) {
      raise(SIGKILL);
    }
    return written;
  }

  /// The write that clears the journal's head, which starts with its mark.
  static bool EndsTheSave(int descriptor, const void* bytes, size_t size, off_t at) {
    const auto* begin = static_cast<const unsigned char*>(bytes);
    return at == 0 && size >= 8 && !IsTheFile(descriptor) &&
           std::all_of(begin, begin + size, [](unsigned char byte) { return byte == 0; });
  }

  static inline Stop stop_ = Stop::BeforeTheSave;
  static inline ino_t file_ = 0;
  static inline int pagesWritten_ = 0;
  static inline Write realWrites_[2] = {};
};

/// Every row of the store, as "key=value".
std::vector<std::string> RowsOfStore(const std::string& path) {
  std::vector<std::string> rows;
  const auto store = KeyValueStore::Open(path);
  EXPECT_TRUE(store) << store.GetError().message;
  if (store) {
    for (const std::string& key : (*store)->KeysStartingWith("")) {
      rows.push_back(key + "=" + std::to_string((*store)->GetInt(key)));
    }
  }
  return rows;
}

// A game stopped at any moment of a save leaves in the file every save that had ended, and
// nothing beside it that another file could take: the folder copied then, or while the game ran
// between two saves, reads those saves, and a backup put in place by any means reads as it was.
TEST(KeyValueStoreKillTest, EachFileReadsAsWhatItIs) {
  struct Placing {
    const char* name;
    /// Puts `backup` where the store of `folder` is; empty for a copy of the whole folder.
    std::function<void(const std::string& folder, const std::string& backup)> place;
  };
  const auto copyOver = [](const std::string& from, const std::string& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  };
  const Placing placings[] = {
      {"the folder as it is", {}},
      {"the folder copied", {}},
      {"a backup copied over the file",
       [&](auto& folder, auto& backup) { copyOver(backup, folder + "/prefs.db"); }},
      {"the file removed, and a backup copied in its place",
       [&](auto& folder, auto& backup) {
         fs::remove(folder + "/prefs.db");
         fs::copy_file(backup, folder + "/prefs.db");
       }},
      {"a copy of a backup renamed over the file",
       [&](auto& folder, auto& backup) {
         fs::copy_file(backup, folder + "/copy.db");
         fs::rename(folder + "/copy.db", folder + "/prefs.db");
       }},
  };
  const std::vector<std::string> firstSave{"first=1", "gold=1102"};
  const std::vector<std::string> secondSave{"first=1", "gold=1301"};
  const std::vector<std::string> thirdSave{"first=1", "gold=1500", "third=1"};
  const std::vector<std::string> theBackup{"backup=1", "first=1", "gold=1102"};
  const std::pair<Stop, const std::vector<std::string>*> stops[] = {
      {Stop::BeforeTheSave, &secondSave},     {Stop::BeforeItsFirstPage, &secondSave},
      {Stop::AfterItsFirstPage, &secondSave}, {Stop::BeforeTheEnd, &secondSave},
      {Stop::AfterTheSave, &thirdSave},
  };
  for (const auto& [stop, complete] : stops) {
    for (const Placing& placing : placings) {
      SCOPED_TRACE(fmt::format("stopped at {}, {}", static_cast<int>(stop), placing.name));
      const test::TemporaryFolder top;
      const std::string folder = top / "data";
      const std::string path = folder + "/prefs.db";
      const std::string backup = top / "backup.db";
      fs::create_directory(folder);
      {
        auto store = *KeyValueStore::Open(path);
        store->SetInt("first", 1);
        store->SetInt("gold", 1102);
        ASSERT_TRUE(store->Save());
      }
      // A backup of that moment, with a row of its own put in by hand.
      fs::copy_file(path, backup);
      {
        sqlite3* connection = nullptr;
        sqlite3_open(backup.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, "INSERT INTO prefs VALUES('backup', 1)", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(connection);
      }
      const std::string backupBytes = *ReadFile(backup);
      ASSERT_TRUE(Crashes([&] {
        auto store = *KeyValueStore::Open(path);
        store->SetInt("gold", 1301);
        bool saved = static_cast<bool>(store->Save());
        // As a backup tool copies the folder of a game that runs.
        fs::copy(folder, top / "copied-while-running", fs::copy_options::recursive);
        store->SetInt("gold", 1500);
        store->SetInt("third", 1);
        const KillAt kill(stop, path);
        if (stop == Stop::BeforeTheSave) {
          CrashIf(saved);
        }
        saved = saved && store->Save();
        CrashIf(saved && stop == Stop::AfterTheSave);
      }));
      EXPECT_EQ(RowsOfStore(top / "copied-while-running/prefs.db"), secondSave);
      if (stop == Stop::BeforeTheSave || stop == Stop::AfterTheSave) {
        // Between two saves nothing beside the file holds any of them.
        EXPECT_FALSE(fs::exists(path + "-wal"));
        EXPECT_FALSE(fs::exists(path + "-shm"));
        EXPECT_FALSE(HasJournalToApply(path));
      }
      if (placing.place) {
        placing.place(folder, backup);
        EXPECT_EQ(RowsOfStore(path), theBackup);
        EXPECT_TRUE(*ReadFile(path) == backupBytes);
        EXPECT_EQ(RowsOfStore(path), theBackup);
        continue;
      }
      std::string read = path;
      if (std::string(placing.name) == "the folder copied") {
        fs::copy(folder, top / "copied", fs::copy_options::recursive);
        read = top / "copied/prefs.db";
        EXPECT_EQ(RowsOfStore(path), *complete);
      }
      EXPECT_EQ(RowsOfStore(read), *complete);
      EXPECT_EQ(RowsOfStore(read), *complete);
    }
  }
}

// A store kept behind a link has its journal beside the file the link leads to, where it is
// judged the same way.
TEST(KeyValueStoreKillTest, JudgesTheJournalOfAStoreBehindALink) {
  for (const bool backupPutThere : {false, true}) {
    SCOPED_TRACE(backupPutThere ? "a backup copied over the file" : "the file as it is");
    const test::TemporaryFolder folder;
    const std::string path = folder / "prefs.db";
    const std::string kept = folder / "kept.db";
    const std::string backup = folder / "backup.db";
    {
      auto store = *KeyValueStore::Open(kept);
      store->SetInt("gold", 1102);
      ASSERT_TRUE(store->Save());
    }
    fs::create_symlink(kept, path);
    fs::copy_file(kept, backup);
    {
      auto store = *KeyValueStore::Open(backup);
      store->SetInt("backup", 1);
      ASSERT_TRUE(store->Save());
    }
    ASSERT_TRUE(Crashes([&] {
      auto store = *KeyValueStore::Open(path);
      store->SetInt("gold", 1301);
      const bool saved = static_cast<bool>(store->Save());
      store->SetInt("gold", 1500);
      const KillAt kill(Stop::BeforeTheEnd, kept);
      CrashIf(saved && store->Save());
    }));
    ASSERT_TRUE(HasJournalToApply(kept));
    if (backupPutThere) {
      fs::copy_file(backup, kept, fs::copy_options::overwrite_existing);
    }
    const std::vector<std::string> expected =
        backupPutThere ? std::vector<std::string>{"backup=1", "gold=1102"}
                       : std::vector<std::string>{"gold=1301"};
    EXPECT_EQ(RowsOfStore(path), expected);
  }
}

// Another program's save cut short on the store's own file leaves a journal that the store did
// not write: it is applied, as SQLite would, and the file reads as it was before that save.
TEST(KeyValueStoreKillTest, AppliesAJournalThatAnotherProgramLeft) {
  const test::TemporaryFolder folder;
  const std::string path = folder / "prefs.db";
  {
    auto store = *KeyValueStore::Open(path);
    store->SetInt("gold", 1102);
    ASSERT_TRUE(store->Save());
  }
  ASSERT_TRUE(Crashes([&] {
    sqlite3* connection = nullptr;
    sqlite3_open(path.c_str(), &connection);
    const KillAt kill(Stop::AfterTwoPages, path);
    sqlite3_exec(connection,
                 "BEGIN; UPDATE prefs SET value = 1301 WHERE key = 'gold'; INSERT INTO prefs "
                 "VALUES('other', randomblob(30000)); COMMIT",
                 nullptr, nullptr, nullptr);
    CrashIf(false);
  }));
  ASSERT_TRUE(HasJournalToApply(path));
  EXPECT_EQ(RowsOfStore(path), std::vector<std::string>{"gold=1102"});
}

// The files that an earlier build kept beside the store: its log of committed saves is read into
// the file and goes; its record of the file's owner goes; what it set aside stays as it was.
TEST(KeyValueStoreKillTest, TakesOverWhatAnEarlierBuildLeft) {
  const test::TemporaryFolder folder;
  const std::string path = folder / "prefs.db";
  ASSERT_TRUE(Crashes([&] {
    Database earlier(path);
    earlier.MakeDurable(Journal::WriteAhead);
    earlier.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    earlier.Run("INSERT INTO prefs VALUES('gold', 1301)");
    CrashIf(true);
  }));
  ASSERT_GT(fs::file_size(path + "-wal"), 0u);
  const std::vector<std::pair<std::string, std::string>> left = {
      {"prefs.db-owner", "1 2\n"},
      {"prefs.db-owner-new", "1 2\n"},
      {"prefs-journal-found.db-wal", "saves"},
      {"prefs-journal-found.db-shm", "index"}};
  for (const auto& [name, text] : left) {
    WriteFile(folder / name, text).OrThrow();
  }
  EXPECT_EQ(RowsOfStore(path), std::vector<std::string>{"gold=1301"});
  for (const std::string name :
       {"prefs.db-wal", "prefs.db-shm", "prefs.db-owner", "prefs.db-owner-new"}) {
    EXPECT_FALSE(fs::exists(folder / name)) << name;
  }
  EXPECT_EQ(*ReadFile(folder / "prefs-journal-found.db-wal"), "saves");
  EXPECT_EQ(*ReadFile(folder / "prefs-journal-found.db-shm"), "index");
  EXPECT_EQ(RowsOfStore(path), std::vector<std::string>{"gold=1301"});

  // Whatever else stands at the names of that record is not the store's, and is left alone.
  const auto makeFifo = [](const std::string& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); };
  const auto makeFolder = [](const std::string& file) { fs::create_directory(file); };
  const auto makeLink = [&](const std::string& file) {
    fs::create_symlink(folder / "nowhere", file);
  };
  for (const auto& make :
       {std::function<void(const std::string&)>(makeFifo), {makeFolder}, {makeLink}}) {
    for (const std::string name : {"prefs.db-owner", "prefs.db-owner-new"}) {
      SCOPED_TRACE(name);
      make(folder / name);
      auto store = *KeyValueStore::Open(path);
      store->SetInt("gold", store->GetInt("gold") + 1);
      EXPECT_TRUE(store->Save());
      store.reset();
      EXPECT_TRUE(fs::exists(fs::symlink_status(folder / name)));
      fs::remove(folder / name);
    }
  }
  EXPECT_EQ(RowsOfStore(path), std::vector<std::string>{"gold=1307"});
}

// A backup put in place of the store while the game runs, or the store moved away and back, is
// never written over: the saves until the quit fail and say so, and the next start reads what is
// there as it is.
TEST(KeyValueStoreSaveFailureTest, LeavesAFilePutInItsPlaceAsItWas) {
  for (const bool movedBack : {false, true}) {
    SCOPED_TRACE(movedBack ? "the store moved away and back" : "a backup renamed over it");
    const test::TemporaryFolder folder;
    const std::string path = folder / "prefs.db";
    const std::string aside = folder / "aside.db";
    auto store = *KeyValueStore::Open(path);
    store->SetInt("first", 1);
    ASSERT_TRUE(store->Save());
    if (movedBack) {
      fs::rename(path, aside);
      store->SetInt("second", 2);
      ASSERT_TRUE(store->Save());
    } else {
      auto backup = *KeyValueStore::Open(aside);
      backup->SetInt("backup", 1);
      ASSERT_TRUE(backup->Save());
    }
    const std::string before = *ReadFile(aside);
    fs::rename(aside, path);
    store->SetInt("third", 3);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->LastSave().GetError().cause, StoreCause::Replaced);
    store.reset();
    EXPECT_TRUE(*ReadFile(path) == before);
    EXPECT_EQ(RowsOfStore(path), movedBack ? std::vector<std::string>{"first=1"}
                                           : std::vector<std::string>{"backup=1"});
  }
}

// A second game that has taken the folder made in place of a deleted one keeps its own save.
TEST(KeyValueStoreSaveFailureTest, LeavesAFileItDidNotOpen) {
  namespace fs = std::filesystem;
  const test::TemporaryFolder top;
  const std::string folder = top / "data";
  fs::create_directory(folder);
  auto store = *KeyValueStore::Open(folder + "/prefs.db");
  store->SetInt("first", 1);
  ASSERT_TRUE(store->Save());
  fs::remove_all(folder);
  fs::create_directory(folder);
  {
    auto other = *KeyValueStore::Open(folder + "/prefs.db");
    other->SetInt("other", 1);
    ASSERT_TRUE(other->Save());
  }
  store->SetInt("second", 2);
  EXPECT_FALSE(store->Save());
  EXPECT_EQ(store->LastSave().GetError().cause, StoreCause::Replaced);
  store.reset();
  store = *KeyValueStore::Open(folder + "/prefs.db");
  EXPECT_TRUE(store->HasKey("other"));
  EXPECT_FALSE(store->HasKey("first"));
}

TEST_F(KeyValueStoreTest, IsWholeAfterAKillInMidSave) {
  constexpr int kKeys = 40;
  const auto textOf = [](int round) { return std::string(20000, char('a' + round % 26)); };
  const auto saveForEver = [&](int firstSaveDone) {
    const auto store = Open();
    for (int round = store->GetInt("round") + 1;; ++round) {
      store->SetInt("round", round);
      for (int key = 0; key < kKeys; ++key) {
        store->SetString(std::to_string(key), textOf(round));
      }
      static_cast<void>(store->Save());
      if (firstSaveDone >= 0) {
        close(std::exchange(firstSaveDone, -1));
      }
    }
  };

  int lastRound = 0;
  for (int delayUs = 0; delayUs < 12000; delayUs += 700) {
    int signalPipe[2];
    ASSERT_EQ(pipe(signalPipe), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      saveForEver(signalPipe[1]);
    }
    close(signalPipe[1]);
    char nothing = 0;
    EXPECT_EQ(read(signalPipe[0], &nothing, 1), 0);
    close(signalPipe[0]);
    usleep(delayUs);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    const auto store = Open();
    ASSERT_GT(store->GetInt("round"), lastRound);
    lastRound = store->GetInt("round");
    for (int key = 0; key < kKeys; ++key) {
      ASSERT_TRUE(store->GetString(std::to_string(key)) == textOf(lastRound));
    }
  }
}

}  // namespace
}  // namespace gb::platform
