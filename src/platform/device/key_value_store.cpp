#include "platform/device/key_value_store.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "base/diagnostics.h"
#include "platform/database/database.h"

namespace gb::platform {
namespace {

constexpr const char* kSchema = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
/// What SQLite keeps beside the file while it is open.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

}  // namespace

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::Open(const std::string& path) {
  try {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(path, std::make_unique<Database>(path)));
    store->Load();
    store->identity_ = IdentityOf(path);
    return store;
  } catch (const DatabaseError& error) {
    if (error.environmental) {
      return Error{fmt::format(
          "The saved game {0} cannot be opened ({1}). It is left as it is: make room on the disk, "
          "or let the game write to its folder, and start again.",
          path, error.what())};
    }
    return Error{fmt::format(
        "The saved game {0} cannot be used ({1}). To start over, move {0}* out of its folder.",
        path, error.what())};
  }
}

KeyValueStore::KeyValueStore(std::string path, std::unique_ptr<Database> database)
    : path_(std::move(path)), database_(std::move(database)) {}

KeyValueStore::~KeyValueStore() = default;

// Nothing is written to an existing file until all of it has been read.
void KeyValueStore::Load() {
  if (database_->Run("PRAGMA quick_check(1)") != "ok") {
    throw DatabaseError("the file is damaged");
  }
  if (database_->Run("SELECT count(*) FROM sqlite_master") == "0") {
    database_->Run(kSchema);
  }
  for (Statement rows = database_->Prepare("SELECT key, value FROM prefs"); rows.Step();) {
    values_.emplace(rows.Text(0), rows.Value(1));
  }
  database_->MakeDurable();
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : &entry->second;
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

bool KeyValueStore::Save() {
  if (!HasUnsavedChanges()) {
    return true;
  }
  if (auto misplaced = CheckFileInPlace(); misplaced && !Recreate()) {
    LogError("Saving {} failed: {}", path_, misplaced->detail);
    Report(std::move(misplaced));
    return false;
  }
  try {
    database_->InTransaction([this] { WriteChanges(); });
  } catch (const DatabaseError& error) {
    LogError("Saving {} failed: {}", path_, error.what());
    Report(SaveFailureOf(error, Folder()));
    return false;
  }
  // A file that left the folder meanwhile takes the transaction with it.
  if (auto misplaced = CheckFileInPlace()) {
    LogError("Saving {} failed: {}", path_, misplaced->detail);
    Report(std::move(misplaced));
    return false;
  }
  changedKeys_.clear();
  Report(std::nullopt);
  return true;
}

std::string KeyValueStore::Folder() const {
  return std::filesystem::path(path_).parent_path().string();
}

std::optional<KeyValueStore::FileIdentity> KeyValueStore::IdentityOf(const std::string& path) {
  struct stat facts {};
  if (stat(path.c_str(), &facts) != 0) {
    return std::nullopt;
  }
  return FileIdentity{static_cast<std::uint64_t>(facts.st_dev),
                      static_cast<std::uint64_t>(facts.st_ino)};
}

std::optional<SaveFailure> KeyValueStore::CheckFileInPlace() const {
  using enum SaveFailure::Cause;
  const std::optional<FileIdentity> found = IdentityOf(path_);
  if (found && found == identity_) {
    return std::nullopt;
  }
  std::error_code ignored;
  if (!std::filesystem::is_directory(Folder(), ignored)) {
    return SaveFailure{FolderGone, Folder(), "the folder is gone"};
  }
  return SaveFailure{FileGone, Folder(),
                     found ? "another file has taken its place" : "the file is gone"};
}

bool KeyValueStore::Recreate() {
  std::error_code ignored;
  if (!std::filesystem::is_directory(Folder(), ignored) ||
      std::filesystem::exists(path_, ignored)) {
    return false;
  }
  for (const char* companion : kCompanions) {
    if (std::filesystem::exists(path_ + companion, ignored)) {
      return false;
    }
  }
  if (claimFolder_ && !claimFolder_()) {
    return false;
  }
  // The old connection goes first: closing it removes its companions by their names.
  database_.reset();
  identity_.reset();
  try {
    auto database = std::make_unique<Database>(path_);
    database->Run(kSchema);
    database->MakeDurable();
    database_ = std::move(database);
  } catch (const DatabaseError& error) {
    LogError("Making {} anew failed: {}", path_, error.what());
    for (const std::string& file : {path_, path_ + kCompanions[0], path_ + kCompanions[1]}) {
      std::filesystem::remove(file, ignored);
    }
    return false;
  }
  identity_ = IdentityOf(path_);
  for (const auto& [key, value] : values_) {
    changedKeys_.insert(key);
  }
  LogInfo("{} is made anew with everything of this session", path_);
  return true;
}

void KeyValueStore::Report(std::optional<SaveFailure> failure) {
  if (failure == lastSaveFailure_) {
    return;
  }
  lastSaveFailure_ = std::move(failure);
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
