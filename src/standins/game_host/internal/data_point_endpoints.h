/*
 * Declares the handlers that the host calls by path, together with what they share: the store on
 * disk and the access tokens in memory.
 */
#pragma once

#include "standins/game_host/data_point_store.h"
#include "standins/game_host/internal/protocol.h"

namespace gb::standins::game_host {

/// The endpoints that work on data points. Each is safe to repeat.
class DataPointEndpoints {
 public:
  // Opens the store, so constructing this can throw a DatabaseError.
  DataPointEndpoints(const std::string& databasePath, bool verifyAccessTokens)
      : store_(databasePath), verifyAccessTokens_(verifyAccessTokens) {}

  // The endpoints share one signature so that the host can keep them in a single table of member
  // pointers.
  Reply Get(const Request& request);
  Reply Update(const Request& request);
  Reply GetInfo(const Request& request);
  Reply GetAccessCode(const Request& request);
  Reply ManageAlias(const Request& request);
  Reply ManageAliases(const Request& request);
  Reply OverrideAppId(const Request& request);
  Reply Authorize(const Request& request);

 private:
  StoredDataPoint Find(const std::string& id);
  StoredDataPoint FindOfApp(const std::string& id, const Request& request);
  StoredDataPoint FindOrCreate(const Request& request);
  // Passes for any token, even an empty one, while verification is off.
  void CheckAccess(const std::string& id, const std::string& accessToken) const;
  void ChangeAlias(const std::string& mode, const Alias& alias, const std::string& id);

  DataPointStore store_;
  bool verifyAccessTokens_;
  /// By data point id.
  std::map<std::string, std::string> accessTokens_;
};

}  // namespace gb::standins::game_host
