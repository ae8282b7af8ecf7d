#include "platform/device/key_value_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "base/diagnostics.h"
#include "base/text.h"
#include "platform/database/database.h"

namespace gb::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";

/// The longest path, in bytes, that SQLite opens.
constexpr std::size_t kMaxPath = 512;
/// The longest of the names that SQLite gives the files beside the store.
constexpr std::string_view kLongestSuffix = "-journal";

/// The files that SQLite keeps beside the store: the log and its index of a file that an earlier
/// build left in WAL mode, and the journal of a transaction being written.
std::vector<std::string> CompanionsOf(const std::string& path) {
  return {path + "-wal", path + "-shm", path + "-journal"};
}

/// What the store writes: the file, and those that SQLite keeps beside it.
std::vector<std::string> FilesOf(const std::string& path) {
  std::vector<std::string> files = CompanionsOf(path);
  files.insert(files.begin(), path);
  return files;
}

/// Earlier builds kept beside the store the file that its journal belonged to, and a draft of
/// that record. Nothing reads them now; what is still a plain file of that name is theirs.
void RemoveEarlierOwnerRecords(const std::string& path) {
  for (const std::string& record : {path + "-owner", path + "-owner-new"}) {
    std::error_code ignored;
    if (fs::is_regular_file(fs::symlink_status(record, ignored))) {
      fs::remove(record, ignored);
    }
  }
}

/// Where the rows of a table without a unique key are kept as they were found.
constexpr const char* kRowsAsFound = "prefs_as_found";

StoreFailure Refusal(StoreCause cause, std::string message, std::vector<std::string> files) {
  return {{std::move(message)}, cause, std::move(files)};
}

// Refused before anything is written, rather than at the first save of a session.
StoreResult<> CheckFiles(const std::string& path) {
  if (path.size() + kLongestSuffix.size() > kMaxPath) {
    return Refusal(StoreCause::PathTooLong,
                   fmt::format("its path has {} characters, and may have at most {}", path.size(),
                               kMaxPath - kLongestSuffix.size()),
                   {path});
  }
  const std::string folder = fs::path(path).parent_path().string();
  std::vector<std::string> notWritable;
  if (faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    notWritable.push_back(folder);
  }
  for (const std::string& file : FilesOf(path)) {
    std::error_code error;
    const fs::file_status found = fs::symlink_status(file, error);
    if (!fs::exists(found)) {
      continue;
    }
    // SQLite follows a link in the place of the store itself, but opens the files beside it only
    // where they are: a link there, whether it leads to a file, nowhere or round in a loop, is
    // not one it can use. Nor is a link in the place of the store that leads to no file: the save
    // it was meant for is not there.
    if (fs::is_symlink(found) && (file != path || !fs::exists(fs::status(file, error)))) {
      return Refusal(StoreCause::Link, file + " is a link", {file});
    }
    if (!fs::is_regular_file(fs::status(file, error))) {
      return Refusal(StoreCause::NotAFile, file + " is not a file", {file});
    }
    if (faccessat(AT_FDCWD, file.c_str(), R_OK | W_OK, AT_EACCESS) != 0) {
      notWritable.push_back(file);
    }
  }
  if (!notWritable.empty()) {
    const std::string names = Join(notWritable, ", ");
    return Refusal(StoreCause::NotWritable, "the game may not write to " + names,
                   std::move(notWritable));
  }
  return {};
}

}  // namespace

StoreResult<std::unique_ptr<KeyValueStore>> KeyValueStore::Open(const std::string& path) {
  const StoreResult<> checked = CheckFiles(path);
  StoreFailure failure;
  if (checked) {
    if (const std::optional<std::string> dropped = DropJournalOfAnotherFile(path)) {
      LogError("At the start, {}; {} is read as it was found.", *dropped, path);
    }
    try {
      std::unique_ptr<KeyValueStore> store(
          new KeyValueStore(path, std::make_unique<Database>(path)));
      store->Load();
      store->identity_ = IdentityOf(path);
      RemoveEarlierOwnerRecords(path);
      return store;
    } catch (const DatabaseError& error) {
      failure = Refusal(error.cause, error.what(), {path});
    }
  } else {
    failure = checked.GetError();
  }
  failure.message = fmt::format("The saved game {} cannot be opened: {}.", path, failure.message);
  return failure;
}

KeyValueStore::KeyValueStore(std::string path, std::unique_ptr<Database> database)
    : path_(std::move(path)), database_(std::move(database)) {}

KeyValueStore::~KeyValueStore() = default;

// Nothing is written to an existing file until all of it has been read. Of a key that is stored
// more than once, the row written last is read.
void KeyValueStore::Load() {
  if (database_->Run("PRAGMA quick_check(1)") != "ok") {
    throw DatabaseError("the file is damaged");
  }
  if (database_->Run("SELECT count(*) FROM sqlite_master") == "0") {
    database_->Run(kSchema);
  }
  if (database_->Run("SELECT type FROM sqlite_master WHERE name = 'prefs'") != "table") {
    throw DatabaseError("it holds no table prefs");
  }
  for (Statement rows = database_->Prepare("SELECT key, value FROM prefs ORDER BY rowid");
       rows.Step();) {
    values_.insert_or_assign(rows.Text(0), rows.Value(1));
  }
  const char* uniqueKey =
      "SELECT count(*) FROM pragma_index_list('prefs') AS list WHERE list.\"unique\" AND "
      "(SELECT group_concat(name) FROM pragma_index_info(list.name)) = 'key'";
  if (database_->Run(uniqueKey) == "0") {
    rowsAsFound_ = kRowsAsFound;
    LogError(
        "The table prefs of {} has no unique key. The newest row of each key is read; at the "
        "next save the table is made again with those rows, and every row as it was found is "
        "kept in the table {}, in place of any copy kept there before.",
        path_, *rowsAsFound_);
  }
  database_->MakeDurable(Journal::Rollback);
}

// Without a unique key every save would add rows. No row of the table is dropped: the older ones of
// a key may be the readable ones, and a row that the game cannot read is never thrown away. The
// copy that an earlier rebuild kept (or the numbered ones of earlier versions) gives way to it, so
// that the file keeps one copy, the newest, however often it is rebuilt.
void KeyValueStore::RebuildWithUniqueKeys() {
  std::vector<std::pair<std::string, std::string>> earlier;
  for (Statement found = database_->Prepare(
           "SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view') AND (name = ? OR "
           "name GLOB ?)",
           {*rowsAsFound_, *rowsAsFound_ + "_[0-9]*"});
       found.Step();) {
    earlier.emplace_back(found.Text(0), found.Text(1));
  }
  for (const auto& [type, name] : earlier) {
    database_->Run(fmt::format("DROP {} \"{}\"", type == "view" ? "VIEW" : "TABLE", name).c_str());
  }
  database_->Run(fmt::format("ALTER TABLE prefs RENAME TO {}", *rowsAsFound_).c_str());
  database_->Run(kSchema);
  database_->Run(fmt::format("INSERT INTO prefs SELECT key, value FROM {0} AS row WHERE "
                             "row.rowid = (SELECT max(rowid) FROM {0} WHERE key IS row.key) AND "
                             "key IS NOT NULL",
                             *rowsAsFound_)
                     .c_str());
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : &entry->second;
}

std::vector<std::string> KeyValueStore::EarlierTexts(std::string_view key) const {
  std::vector<std::string> texts;
  if (!database_) {
    return texts;
  }
  const Value* current = Find(key);
  try {
    std::vector<std::string> tables{"prefs"};
    if (database_->Run("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?",
                       {std::string(kRowsAsFound)}) != "0") {
      tables.emplace_back(kRowsAsFound);
    }
    for (const std::string& table : tables) {
      const std::string sql =
          fmt::format("SELECT value FROM {} WHERE key = ? ORDER BY rowid DESC", table);
      for (Statement rows = database_->Prepare(sql.c_str(), {std::string(key)}); rows.Step();) {
        const Value value = rows.Value(0);
        const auto* text = std::get_if<std::string>(&value);
        if (text != nullptr && (current == nullptr || value != *current) &&
            std::ranges::find(texts, *text) == texts.end()) {
          texts.push_back(*text);
        }
      }
    }
  } catch (const DatabaseError& error) {
    LogError("The earlier rows of '{}' in {} cannot be read: {}", key, path_, error.what());
  }
  return texts;
}

std::vector<std::string> KeyValueStore::KeysStartingWith(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (auto entry = values_.lower_bound(prefix);
       entry != values_.end() && entry->first.starts_with(prefix); ++entry) {
    keys.push_back(entry->first);
  }
  return keys;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  const auto* integer = std::get_if<std::int64_t>(Find(key));
  return integer != nullptr && std::in_range<int>(*integer) ? static_cast<int>(*integer) : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const Value* value = Find(key);
  if (const auto* real = std::get_if<double>(value)) {
    return static_cast<float>(*real);
  }
  const auto* integer = std::get_if<std::int64_t>(value);
  return integer != nullptr ? static_cast<float>(*integer) : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* text = std::get_if<std::string>(Find(key));
  return text != nullptr ? *text : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, Value value) {
  if (const Value* current = Find(key); current != nullptr && *current == value) {
    return;
  }
  changedKeys_.emplace(key);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
  if (const auto entry = values_.find(key); entry != values_.end()) {
    changedKeys_.insert(entry->first);
    values_.erase(entry);
  }
}

void KeyValueStore::DeleteAll() {
  for (const auto& [key, value] : values_) {
    changedKeys_.insert(key);
  }
  values_.clear();
}

StoreResult<> KeyValueStore::Save() {
  // A file that is no longer in place holds the session's saved keys where no start finds them.
  const StoreResult<> inPlace = CheckFileInPlace();
  if (inPlace && !HasUnsavedChanges()) {
    return {};
  }
  if (!inPlace && !Recreate()) {
    return Fail(inPlace.GetError());
  }
  try {
    database_->InTransaction([this] {
      if (rowsAsFound_) {
        RebuildWithUniqueKeys();
      }
      WriteChanges();
    });
  } catch (const DatabaseError& error) {
    std::error_code ignored;
    const bool folderGone = error.cause == StoreCause::Gone && !fs::is_directory(Folder(), ignored);
    return Fail(SaveFailure(folderGone ? StoreCause::FolderGone : error.cause, error.what()));
  }
  // A file that left the folder meanwhile takes the transaction with it.
  if (const StoreResult<> inPlace = CheckFileInPlace(); !inPlace) {
    return Fail(inPlace.GetError());
  }
  if (rowsAsFound_) {
    LogInfo("The table prefs of {} is made again; the rows as they were found are in {}.", path_,
            *std::exchange(rowsAsFound_, std::nullopt));
  }
  changedKeys_.clear();
  Report({});
  return {};
}

StoreFailure KeyValueStore::SaveFailure(StoreCause cause, std::string message) const {
  return Refusal(cause, std::move(message), {path_});
}

StoreFailure KeyValueStore::Fail(StoreFailure failure) {
  LogError("Saving {} failed: {}", path_, failure.message);
  Report(failure);
  return failure;
}

std::string KeyValueStore::Folder() const {
  return fs::path(path_).parent_path().string();
}

std::optional<KeyValueStore::FileIdentity> KeyValueStore::IdentityOf(const std::string& path) {
  struct stat facts {};
  if (stat(path.c_str(), &facts) != 0) {
    return std::nullopt;
  }
  return FileIdentity{static_cast<std::uint64_t>(facts.st_dev),
                      static_cast<std::uint64_t>(facts.st_ino)};
}

StoreResult<> KeyValueStore::CheckFileInPlace() const {
  const std::optional<FileIdentity> found = IdentityOf(path_);
  if (found && found == identity_) {
    return {};
  }
  std::error_code ignored;
  if (!fs::is_directory(Folder(), ignored)) {
    return SaveFailure(StoreCause::FolderGone, "the folder is gone");
  }
  return found ? SaveFailure(StoreCause::Replaced, "another file has taken its place")
               : SaveFailure(StoreCause::Gone, "the file is gone");
}

bool KeyValueStore::Recreate() {
  std::error_code ignored;
  if (!fs::is_directory(Folder(), ignored)) {
    return false;
  }
  // A file at `path_`, or one beside it, is another program's or another game's: a transaction of
  // this store leaves nothing beside its file but a journal that holds none, which is nobody's.
  const auto anyThere = [this] {
    std::error_code ignored;
    return std::ranges::any_of(FilesOf(path_), [&](const std::string& file) {
      const fs::file_status found = fs::symlink_status(file, ignored);
      return fs::exists(found) && !(file == path_ + "-journal" && fs::is_regular_file(found) &&
                                    !HasJournalToApply(path_));
    });
  };
  if (anyThere() || (claimFolder_ && !claimFolder_())) {
    return false;
  }
  identity_.reset();
  database_.reset();
  if (anyThere()) {
    return false;
  }
  try {
    auto database = std::make_unique<Database>(path_);
    database->Run(kSchema);
    database->MakeDurable(Journal::Rollback);
    database_ = std::move(database);
  } catch (const DatabaseError& error) {
    LogError("Making {} anew failed: {}", path_, error.what());
    for (const std::string& file : FilesOf(path_)) {
      fs::remove(file, ignored);
    }
    return false;
  }
  identity_ = IdentityOf(path_);
  rowsAsFound_.reset();
  for (const auto& [key, value] : values_) {
    changedKeys_.insert(key);
  }
  LogInfo("{} is made anew with everything of this session", path_);
  return true;
}

void KeyValueStore::Report(StoreResult<> saved) {
  const auto same = [](const StoreFailure& one, const StoreFailure& other) {
    return one.cause == other.cause && one.message == other.message;
  };
  if (static_cast<bool>(saved) == static_cast<bool>(lastSave_) &&
      (saved || same(saved.GetError(), lastSave_.GetError()))) {
    return;
  }
  lastSave_ = std::move(saved);
  SaveFailureChanged.Raise();
}

void KeyValueStore::WriteChanges() {
  Statement write = database_->Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
  Statement erase = database_->Prepare("DELETE FROM prefs WHERE key = ?");
  for (const std::string& key : changedKeys_) {
    if (const Value* value = Find(key)) {
      write.Bind(1, key).Bind(2, *value).Step();
    } else {
      erase.Bind(1, key).Step();
    }
  }
}

}  // namespace gb::platform
