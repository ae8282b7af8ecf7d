#include "platform/device/key_value_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "base/diagnostics.h"
#include "base/files.h"
#include "base/number.h"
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

/// The files that SQLite keeps beside the store, in WAL mode the first two.
std::vector<std::string> CompanionsOf(const std::string& path) {
  return {path + "-wal", path + "-shm", path + "-journal"};
}

/// What the store writes: the file, and those that SQLite keeps beside it.
std::vector<std::string> FilesOf(const std::string& path) {
  std::vector<std::string> files = CompanionsOf(path);
  files.insert(files.begin(), path);
  return files;
}

/// Beside the store, the device and inode of the file that SQLite's journal there belongs to.
/// SQLite applies a journal to whatever file it finds at the path: a file put there while the game
/// was stopped mid-session, such as a backup, would get the journal of another.
std::string OwnerRecordOf(const std::string& path) {
  return path + "-owner";
}

/// A name beside the store for a file kept there, such as `prefs-found.db`, then
/// `prefs-found-2.db`.
std::string NameBeside(const std::string& path, std::string_view tag, int number) {
  const fs::path file(path);
  const std::string name =
      number == 1
          ? fmt::format("{}-{}{}", file.stem().string(), tag, file.extension().string())
          : fmt::format("{}-{}-{}{}", file.stem().string(), tag, number, file.extension().string());
  return (file.parent_path() / name).string();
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
    std::optional<std::string> journalSetAside = SetAsideForeignJournal(path);
    try {
      std::unique_ptr<KeyValueStore> store(
          new KeyValueStore(path, std::make_unique<Database>(path)));
      store->journalSetAside_ = std::move(journalSetAside);
      store->Load();
      store->identity_ = IdentityOf(path);
      store->recordedOwner_ = ReadOwner(path);
      // A record that cannot be written now is written by the first save, which fails without it.
      static_cast<void>(store->RecordOwner());
      store->RememberCompanions();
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

KeyValueStore::~KeyValueStore() {
  Close();
}

void KeyValueStore::Close() {
  const bool inPlace = identity_ && IdentityOf(path_) == identity_;
  database_.reset();
  if (inPlace) {
    return;
  }
  std::error_code ignored;
  for (const std::string& file : CompanionsOf(path_)) {
    if (IsOwnCompanion(file)) {
      fs::remove(file, ignored);
    }
  }
}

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
  database_->MakeDurable();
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
  if (StoreResult<> recorded = RecordOwner(); !recorded) {
    return Fail(recorded.GetError());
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
  RememberCompanions();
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
  // The files that this connection keeps beside a deleted store are no other game's.
  const auto isForeign = [this](const std::string& file) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored)) && !IsOwnCompanion(file);
  };
  const auto anyForeign = [&] { return std::ranges::any_of(CompanionsOf(path_), isForeign); };
  // A file put in place of the store while its journal is still beside it has come in this
  // session, as a backup moved in or the store moved away and back. Its journal would be applied
  // to that file at the next start, and the session would be lost; the file is kept as it is,
  // under another name.
  const fs::file_status found = fs::symlink_status(path_, ignored);
  const bool replaced = fs::is_regular_file(found) &&
                        std::ranges::any_of(CompanionsOf(path_), [this](const std::string& file) {
                          return IsOwnCompanion(file);
                        });
  if ((fs::exists(found) && !replaced) || anyForeign()) {
    return false;
  }
  if (claimFolder_ && !claimFolder_()) {
    return false;
  }
  // What the journal holds goes into the file that it belongs to, wherever that file is now: SQLite
  // checkpoints on closing only a file still at its path, and the journal goes with the
  // connection. So a file moved away and back holds every save made before it was moved.
  try {
    database_->Run("PRAGMA wal_checkpoint(TRUNCATE)");
  } catch (const DatabaseError& error) {
    LogError("The journal of {} cannot be put into the file: {}", path_, error.what());
  }
  // The old connection goes first: closing it removes its companions by their names. Those that
  // it left, still its own, go too.
  identity_.reset();
  Close();
  if (anyForeign() || (replaced && !SetAside()) || fs::exists(fs::symlink_status(path_, ignored))) {
    return false;
  }
  try {
    auto database = std::make_unique<Database>(path_);
    database->Run(kSchema);
    database->MakeDurable();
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

bool KeyValueStore::SetAside() {
  for (int number = 1;; ++number) {
    const std::string kept = NameBeside(path_, "found", number);
    // Never over a file that is there, such as one set aside before.
    if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) {
      LogError("Another file was put in place of {}. It is kept, as it was, as {}.", path_, kept);
      setAside_ = kept;
      SaveFailureChanged.Raise();
      return true;
    }
    if (errno != EEXIST) {
      LogError("Another file was put in place of {}, and cannot be set aside: {}", path_,
               std::strerror(errno));
      return false;
    }
  }
}

std::optional<KeyValueStore::FileIdentity> KeyValueStore::ReadOwner(const std::string& path) {
  const Result<std::string> record = ReadFileStart(OwnerRecordOf(path), 64);
  if (!record) {
    return std::nullopt;
  }
  const std::vector<std::string> numbers = Split(Trim(*record), ' ');
  if (numbers.size() != 2) {
    return std::nullopt;
  }
  const auto device = ParseNumber<std::uint64_t>(numbers[0]);
  const auto inode = ParseNumber<std::uint64_t>(numbers[1]);
  if (!device || !inode) {
    return std::nullopt;
  }
  return FileIdentity{*device, *inode};
}

// Without a record, or with one that cannot be read, the journal is applied as SQLite would: it was
// left by a build that kept none, and a save is never written without one.
std::optional<std::string> KeyValueStore::SetAsideForeignJournal(const std::string& path) {
  const std::optional<FileIdentity> owner = ReadOwner(path);
  // Some file systems number their device anew at each mount, so after a restart of the machine
  // the inode alone tells the file that the journal was written for; a file put in its place has
  // another.
  const std::optional<FileIdentity> found = IdentityOf(path);
  if (!owner || (found && found->inode == owner->inode)) {
    return std::nullopt;
  }
  std::vector<std::string> journal;
  std::error_code ignored;
  for (const std::string& file : CompanionsOf(path)) {
    if (fs::exists(fs::symlink_status(file, ignored))) {
      journal.push_back(file);
    }
  }
  if (journal.empty()) {
    return std::nullopt;
  }
  // Kept under the name of a store that it would be applied to, should the file it belongs to be
  // put there; never over a file that is there.
  for (int number = 1;; ++number) {
    const std::string kept = NameBeside(path, "journal-found", number);
    const bool free = std::ranges::none_of(FilesOf(kept), [&](const std::string& taken) {
      return fs::exists(fs::symlink_status(taken, ignored));
    });
    if (!free) {
      continue;
    }
    std::vector<std::string> moved;
    for (const std::string& from : journal) {
      const std::string to = kept + from.substr(path.size());
      if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        // SQLite must not meet half of it either: what was moved goes back.
        const std::string cause = std::strerror(errno);
        for (const std::string& back : moved) {
          renameat2(AT_FDCWD, (kept + back.substr(path.size())).c_str(), AT_FDCWD, back.c_str(),
                    RENAME_NOREPLACE);
        }
        LogError("The journal beside {} belongs to another file, and cannot be set aside: {}", path,
                 cause);
        return std::nullopt;
      }
      moved.push_back(from);
    }
    std::vector<std::string> names;
    for (const std::string& from : journal) {
      names.push_back(kept + from.substr(path.size()));
    }
    LogError(
        "The journal beside {} belongs to another file than the one there now. It is kept, "
        "unapplied, as {}, and {} is read as it was found.",
        path, Join(names, ", "), path);
    return names.front();
  }
}

StoreResult<> KeyValueStore::RecordOwner() {
  if (identity_ && recordedOwner_ == identity_) {
    return {};
  }
  const std::string record = OwnerRecordOf(path_);
  const std::string draft = record + "-new";
  const std::string text = fmt::format("{} {}\n", identity_->device, identity_->inode);
  const std::string folder = Folder().empty() ? "." : Folder();
  // Durable before the journal is: a record that a crash took back would name the file before.
  const auto writeDurably = [&] {
    const int file =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (file < 0) {
      return false;
    }
    const bool written =
        write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0;
    const int error = errno;
    close(file);
    errno = error;
    if (!written || std::rename(draft.c_str(), record.c_str()) != 0) {
      return false;
    }
    const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = directory >= 0 && fsync(directory) == 0;
    if (directory >= 0) {
      close(directory);
    }
    return synced;
  };
  if (!writeDurably()) {
    const int error = errno;
    unlink(draft.c_str());
    return SaveFailure(CauseOfSystemError(error).value_or(StoreCause::DiskError),
                       fmt::format("{} cannot be written: {}", record, std::strerror(error)));
  }
  recordedOwner_ = identity_;
  return {};
}

bool KeyValueStore::IsOwnCompanion(const std::string& file) const {
  const auto known = companions_.find(file);
  return known != companions_.end() && IdentityOf(file) == known->second;
}

void KeyValueStore::RememberCompanions() {
  companions_.clear();
  for (const std::string& file : CompanionsOf(path_)) {
    if (const std::optional<FileIdentity> identity = IdentityOf(file)) {
      companions_.emplace(file, *identity);
    }
  }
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
