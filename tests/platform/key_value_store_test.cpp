#include "platform/device/key_value_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

#include "base/files.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace gb::platform {
namespace {

using testing::HasSubstr;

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
    EXPECT_THAT(store.GetError().message, AllOf(HasSubstr(path), HasSubstr("start over")));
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

TEST_F(KeyValueStoreTest, AFullDiskAtTheStartIsNotCalledDamage) {
  const test::FullDisk fullDisk;
  const auto store = KeyValueStore::Open(path);
  ASSERT_FALSE(store);
  EXPECT_THAT(store.GetError().message, AllOf(HasSubstr(path), HasSubstr("make room")));
  EXPECT_THAT(store.GetError().message, testing::Not(HasSubstr("start over")));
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
  using enum SaveFailure::Cause;
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    SaveFailure::Cause cause;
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
      {"a full disk", DiskFull, [&](auto&) { fullDisk.emplace(); },
       [&](auto&) { fullDisk.reset(); }},
      {"a refusing row", Other,
       [&](auto& folder) {
         runSql(folder,
                "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN new.key LIKE 'chunk_%' "
                "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
       },
       [&](auto& folder) { runSql(folder, "DROP TRIGGER full"); }},
      {"a deleted folder", FolderGone, [](auto& folder) { fs::remove_all(folder); },
       [](auto& folder) { fs::create_directory(folder); }},
      {"a file moved away", FileGone,
       [](auto& folder) { fs::rename(folder + "/prefs.db", folder + "/../moved.db"); },
       [](auto& folder) { fs::rename(folder + "/../moved.db", folder + "/prefs.db"); }},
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
    ASSERT_TRUE(store->LastSaveFailure());
    EXPECT_EQ(store->LastSaveFailure()->cause, test.cause);
    EXPECT_EQ(store->LastSaveFailure()->folder, folder);
    store->SetInt("chunk_later", 3);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(changes, 1);

    test.mend(folder);
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->LastSaveFailure());
    EXPECT_EQ(changes, 2);
    store.reset();
    store = *KeyValueStore::Open(folder + "/prefs.db");
    EXPECT_EQ(store->GetInt("chunk_before"), 1);
    EXPECT_EQ(store->GetInt("chunk_during"), 2);
    EXPECT_EQ(store->GetInt("chunk_later"), 3);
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
  EXPECT_EQ(store->LastSaveFailure()->cause, SaveFailure::Cause::FileGone);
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
      store->Save();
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
