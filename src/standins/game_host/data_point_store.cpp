/*
 * Keeps data points and their aliases in two SQLite tables, which the constructor creates if they
 * are absent. An alias, a type with an id, leads to one data point: Resolve follows it forwards
 * and AliasesOf backwards. No constraint ties the tables together, so Link accepts an id that Find
 * does not know, and Put leaves the aliases alone.
 */
#include "standins/game_host/data_point_store.h"

namespace gb::standins {

DataPointStore::DataPointStore(const std::string& path) : database_(path) {
  database_.MakeDurable();
  database_.Run(
      "CREATE TABLE IF NOT EXISTS data_points("
      "id TEXT PRIMARY KEY, app_id TEXT, access_code TEXT, contents TEXT, last_save INTEGER)");
  database_.Run(
      "CREATE TABLE IF NOT EXISTS aliases("
      "type TEXT, id TEXT, data_point TEXT, PRIMARY KEY(type, id))");
}

std::optional<StoredDataPoint> DataPointStore::Find(const std::string& id) {
  auto row = database_.Prepare(
      "SELECT app_id, access_code, contents, last_save FROM data_points WHERE id = ?", {id});
  if (!row.Step()) {
    return std::nullopt;
  }
  return StoredDataPoint{id, row.Text(0), row.Text(1), row.Text(2), row.Integer(3)};
}

void DataPointStore::Put(const StoredDataPoint& dataPoint) {
  // Values go in by position, so their order must match the table's columns.
  database_.Run("INSERT OR REPLACE INTO data_points VALUES(?, ?, ?, ?, ?)",
                {dataPoint.id, dataPoint.appId, dataPoint.accessCode, dataPoint.contents,
                 dataPoint.lastSave});
}

std::optional<std::string> DataPointStore::Resolve(const Alias& alias) {
  return database_.Run("SELECT data_point FROM aliases WHERE type = ? AND id = ?",
                       {alias.type, alias.id});
}

std::vector<Alias> DataPointStore::AliasesOf(const std::string& dataPointId) {
  std::vector<Alias> aliases;
  // Replacing a row gives it a new rowid, so an alias linked again moves to the end.
  auto rows = database_.Prepare("SELECT type, id FROM aliases WHERE data_point = ? ORDER BY rowid",
                                {dataPointId});
  while (rows.Step()) {
    aliases.push_back({rows.Text(0), rows.Text(1)});
  }
  return aliases;
}

void DataPointStore::Link(const Alias& alias, const std::string& dataPointId) {
  // The key is type and id, so linking a known alias takes it from its former data point.
  database_.Run("INSERT OR REPLACE INTO aliases VALUES(?, ?, ?)",
                {alias.type, alias.id, dataPointId});
}

void DataPointStore::Unlink(const Alias& alias) {
  database_.Run("DELETE FROM aliases WHERE type = ? AND id = ?", {alias.type, alias.id});
}

}  // namespace gb::standins
