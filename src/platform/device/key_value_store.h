#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/event.h"
#include "platform/database/store_failure.h"

namespace gb::platform {

class Database;

/// The device's preferences: numbers and texts by key, kept in one SQLite file.
///
/// Reads and writes work on memory. Only `Save` touches the disk, and whatever was not saved is
/// gone when the store is. Main thread only.
class KeyValueStore {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;

  /// Reads the file, or creates it. A file that is not a sound store is refused and left as it is,
  /// and so is one beside which a file that the store writes could not be written.
  static StoreResult<std::unique_ptr<KeyValueStore>> Open(const std::string& path);
  ~KeyValueStore();

  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  /// The value as it is stored, or null. Valid until that key is next changed.
  const Value* Find(std::string_view key) const;
  /// The texts that the file holds for the key besides the value read, newest first: the older rows
  /// of a table found without its unique key, and the rows of the copy of such a table that a
  /// rebuild kept. Empty when there are none, or the file cannot be asked.
  std::vector<std::string> EarlierTexts(std::string_view key) const;
  /// The keys that begin with `prefix`, in the order of their bytes.
  std::vector<std::string> KeysStartingWith(std::string_view prefix) const;

  /// A missing key, or a value of another type, reads as `fallback`. An integer reads as a float.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
  void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the changed keys in one durable transaction, after which the file holds all of it and
  /// nothing is left beside it; costs a look at the file when there are none. A failure is logged,
  /// and the changes are kept for the next save. A save whose file is no longer the one at `path`
  /// has failed too, and a file put in its place is left as it is. When nothing is at `path` and
  /// its folder holds none of the store's files, the next save writes every key to a new file
  /// there, once `claimFolder` has let it. A table of rows found without a unique key is made
  /// again with the newest row of each key, and the rows as they were found are kept in another
  /// table, named in the log.
  StoreResult<> Save();
  bool HasUnsavedChanges() const { return !changedKeys_.empty(); }

  /// The latest save that had something to write: a success, or why it failed, with the store's
  /// file and the words of SQLite or the system in `message`. A success until one has failed.
  const StoreResult<>& LastSave() const { return lastSave_; }
  /// Raised whenever `LastSave` changes from a success to a failure, back, or to another cause.
  Event<> SaveFailureChanged;

  /// Asked before the store makes its file anew; answers whether the folder is this game's again.
  void SetFolderClaim(std::function<bool()> claimFolder) { claimFolder_ = std::move(claimFolder); }

 private:
  struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
  };

  KeyValueStore(std::string path, std::unique_ptr<Database> database);

  void Load();
  /// Keeps the rows as they were found under `rowsAsFound_`, and makes the table hold only the
  /// newest row of each key.
  void RebuildWithUniqueKeys();
  void WriteChanges();
  void Set(std::string_view key, Value value);
  static std::optional<FileIdentity> IdentityOf(const std::string& path);
  std::string Folder() const;
  /// Why the file at `path_` is not the one being written, if it is not.
  StoreResult<> CheckFileInPlace() const;
  StoreFailure SaveFailure(StoreCause cause, std::string message) const;
  /// Logs and reports the failure of a save, and gives it back.
  StoreFailure Fail(StoreFailure failure);
  /// Makes the file anew at `path_`, with every key still to be written, if nothing is in its way.
  bool Recreate();
  void Report(StoreResult<> saved);

  std::string path_;
  std::unique_ptr<Database> database_;
  std::optional<FileIdentity> identity_;
  /// Where the next save keeps the rows of a table found without a unique key.
  std::optional<std::string> rowsAsFound_;
  std::function<bool()> claimFolder_;
  StoreResult<> lastSave_;
  std::map<std::string, Value, std::less<>> values_;
  /// Keys whose row is out of date; one that is not in `values_` was deleted.
  std::set<std::string> changedKeys_;
};

}  // namespace gb::platform
