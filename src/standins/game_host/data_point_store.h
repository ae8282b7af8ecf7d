#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/database/database.h"

namespace gb::standins {

/// One container of one player.
struct StoredDataPoint {
  std::string id;
  std::string appId;
  std::string accessCode;
  /// A JSON object, exactly as it was uploaded.
  std::string contents = "{}";
  /// 0 until the first update; it rises with each.
  std::int64_t lastSave = 0;
};

/// An outside account. It leads to at most one data point.
struct Alias {
  std::string type;
  std::string id;
};

/// The game host's file. Every failure throws a `platform::DatabaseError`.
class DataPointStore {
 public:
  explicit DataPointStore(const std::string& path);

  void InTransaction(const Action& work) { database_.InTransaction(work); }

  std::optional<StoredDataPoint> Find(const std::string& id);
  void Put(const StoredDataPoint& dataPoint);

  /// The id of the data point that the alias leads to.
  std::optional<std::string> Resolve(const Alias& alias);
  std::vector<Alias> AliasesOf(const std::string& dataPointId);
  void Link(const Alias& alias, const std::string& dataPointId);
  void Unlink(const Alias& alias);

 private:
  platform::Database database_;
};

}  // namespace gb::standins
