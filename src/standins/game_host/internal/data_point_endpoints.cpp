/*
 * Carries out the data point calls: reading, uploading, linking aliases and issuing access tokens.
 * An endpoint finds its data point through Find, FindOfApp or FindOrCreate, checks what the call
 * requires, and only then changes the store; a failed check leaves by throwing a Refusal. Uploads
 * are guarded by marks: Get notes in the session which save it has handed out, and Update accepts
 * new contents only while that save is still the stored one.
 */
#include "standins/game_host/internal/data_point_endpoints.h"

#include <chrono>

#include "base/number.h"
#include "standins/game_host/internal/secrets.h"

namespace gb::standins::game_host {
namespace {

constexpr int kInfoAlreadyUpdated = 700;

Json ParseList(const std::string& text) {
  // Text that is not JSON throws Json::exception, which the host answers with the same refusal as
  // a value that is no list.
  Json list = Json::parse(text);
  if (!list.is_array()) {
    throw Refusal::InvalidRequestParameters;
  }
  return list;
}

/// Empty for a member that is null or missing.
std::string TextOf(const Json& record, const char* name) {
  const auto member = record.find(name);
  return member == record.end() || member->is_null() ? "" : member->get<std::string>();
}

Alias AliasOf(const Json& record) {
  return {TextOf(record, "aliasType"), TextOf(record, "aliasId")};
}

Json ToJson(const Alias& alias) {
  return {{"aliasType", alias.type}, {"aliasId", alias.id}};
}

// Marks come from the real clock, so that those of different data points do not coincide.
std::int64_t MicrosecondsNow() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// The signature covers the contents now stored, which for a skipped upload are not the ones just
// sent. The mark is passed separately for the same reason.
Reply UpdateReply(const StoredDataPoint& dataPoint, std::int64_t lastSave, int info = 0) {
  return {.data = {{"DataPoint", dataPoint.id},
                   {"DataPointLastSave", lastSave},
                   {"Contents", {{"_sig", Md5Hex(dataPoint.contents)}}}},
          .info = info};
}

}  // namespace

Reply DataPointEndpoints::Get(const Request& request) {
  const StoredDataPoint dataPoint = FindOrCreate(request);
  Json aliases = Json::array();
  for (const Alias& alias : store_.AliasesOf(dataPoint.id)) {
    aliases.push_back(ToJson(alias));
  }
  const bool withContents = request.Optional("RetMode") != "none";
  if (withContents) {
    // Only a read that hands out the contents moves the session's mark. After a read with RetMode
    // "none", an upload is still blocked if another session has saved in between.
    request.session[dataPoint.id].seenLastSave = dataPoint.lastSave;
  }
  return {.data = {{"DataPoint", dataPoint.id},
                   {"DataPointLastSave", dataPoint.lastSave},
                   {"TokenVerificationEnabled", verifyAccessTokens_},
                   {"Aliases", aliases}},
          .contents = withContents ? dataPoint.contents : "{}"};
}

Reply DataPointEndpoints::Update(const Request& request) {
  StoredDataPoint dataPoint = FindOfApp(request.Required("DataPoint"), request);
  CheckAccess(dataPoint.id, request.Optional("AccessToken"));
  const auto time = ParseNumber<std::int64_t>(request.Required("TimeStamp"));
  const std::string& contents = request.Required("Contents");
  if (!time || !Json::parse(contents).is_object()) {
    throw Refusal::InvalidRequestParameters;
  }

  // A session that has not read the data point starts with zeros here, which match a data point
  // that was never updated.
  Acquaintance& acquaintance = request.session[dataPoint.id];
  // Only an older upload is skipped, and it is answered as a success. After time 7, an upload of
  // time 5 changes nothing, while a second one of time 7 is stored again under a new mark.
  if (*time < acquaintance.lastUploadTime) {
    // Not the current mark: the client would take another device's save as agreed.
    return UpdateReply(dataPoint, acquaintance.seenLastSave, kInfoAlreadyUpdated);
  }
  // If this session saw mark 100 and another has since saved 250, the upload is refused until Get
  // hands out the newer contents.
  if (dataPoint.lastSave != acquaintance.seenLastSave) {
    throw Refusal::UpdateBlockedByServer;
  }
  dataPoint.contents = contents;
  // The mark rises even if the clock falls back: with 500 stored and a clock at 480, the new mark
  // is 501.
  dataPoint.lastSave = std::max(dataPoint.lastSave + 1, MicrosecondsNow());
  store_.Put(dataPoint);
  // Set only after the write, so that a failed Put leaves the session's marks as they were.
  acquaintance = {dataPoint.lastSave, *time};
  return UpdateReply(dataPoint, dataPoint.lastSave);
}

Reply DataPointEndpoints::GetInfo(const Request& request) {
  Json links = Json::array();
  for (const Json& record : ParseList(request.Required("DataPointsData"))) {
    const Alias alias = AliasOf(record);
    links.push_back(ToJson(alias));
    // An alias that leads nowhere keeps its place in the answer, with an empty id.
    links.back()["dataPointId"] = store_.Resolve(alias).value_or("");
  }
  return {.data = {{"DataPointsInfo", links}}};
}

Reply DataPointEndpoints::GetAccessCode(const Request& request) {
  return {.data = {{"AccessCode", FindOfApp(request.Required("DataPoint"), request).accessCode}}};
}

Reply DataPointEndpoints::ManageAlias(const Request& request) {
  const std::string id = FindOfApp(request.Required("DataPoint"), request).id;
  CheckAccess(id, request.Optional("AccessToken"));
  const std::string& mode = request.Required("UpdateMode");
  const std::string& type = request.Required("DataPointXType");
  if (mode != "Remove") {
    ChangeAlias(mode, {type, request.Required("DataPointXId")}, id);
    return {};
  }
  // Removal goes by type alone and needs no DataPointXId: every alias of that type is unlinked
  // from this data point. The loop runs over a returned list, not over the store.
  for (const Alias& alias : store_.AliasesOf(id)) {
    if (alias.type == type) {
      store_.Unlink(alias);
    }
  }
  return {};
}

Reply DataPointEndpoints::ManageAliases(const Request& request) {
  const std::string& mode = request.Required("UpdateMode");
  const Json records = ParseList(request.Required("DataPointsInfo"));
  store_.InTransaction([&] {
    for (const Json& record : records) {
      const std::string id = TextOf(record, "dataPointId");
      // Under "Replace", a record without a data point unlinks its alias. It has to be handled
      // before FindOfApp, as there is no data point to look up.
      if (id.empty() && mode == "Replace") {
        store_.Unlink(AliasOf(record));
        continue;
      }
      CheckAccess(FindOfApp(id, request).id, TextOf(record, "accessToken"));
      ChangeAlias(mode, AliasOf(record), id);
    }
  });
  return {};
}

Reply DataPointEndpoints::OverrideAppId(const Request& request) {
  // Uses Find, not FindOfApp: the request's AppID is the new value, and the check would compare it
  // with the old one.
  StoredDataPoint dataPoint = Find(request.Required("DataPoint"));
  dataPoint.appId = request.Optional("AppID");
  store_.Put(dataPoint);
  return {};
}

// There are no accounts to check against: whoever knows a data point's id owns it.
Reply DataPointEndpoints::Authorize(const Request& request) {
  Json tokens = Json::object();
  for (const Json& entry : ParseList(request.Required("DataPoints"))) {
    const std::string id = FindOfApp(entry.get<std::string>(), request).id;
    // A data point keeps the token it was first given, so repeated calls, from other sessions too,
    // get the same one.
    tokens[id] = accessTokens_.try_emplace(id, NewSecretId()).first->second;
  }
  return {.data = {{"AccessTokens", tokens}}};
}

StoredDataPoint DataPointEndpoints::Find(const std::string& id) {
  auto dataPoint = store_.Find(id);
  if (!dataPoint) {
    throw Refusal::DataPointNotFound;
  }
  return std::move(*dataPoint);
}

StoredDataPoint DataPointEndpoints::FindOfApp(const std::string& id, const Request& request) {
  StoredDataPoint dataPoint = Find(id);
  // A request without AppID counts as having an empty one, and so matches only data points stored
  // with an empty app id.
  if (dataPoint.appId != request.Optional("AppID")) {
    throw Refusal::InvalidDataPointAppId;
  }
  return dataPoint;
}

// An explicit id wins over an alias, and only a request with neither creates a data point. An
// alias that leads nowhere is refused, so a mistyped one does not leave a new data point behind.
StoredDataPoint DataPointEndpoints::FindOrCreate(const Request& request) {
  if (request.Has("DataPoint")) {
    return FindOfApp(request.Required("DataPoint"), request);
  }
  if (request.Has("DataPointXType")) {
    const auto id =
        store_.Resolve({request.Required("DataPointXType"), request.Required("DataPointXId")});
    if (!id) {
      throw Refusal::DataPointWithAliasNotFound;
    }
    return FindOfApp(*id, request);
  }
  StoredDataPoint dataPoint{NewSecretId(), request.Optional("AppID"), NewSecretId()};
  store_.Put(dataPoint);
  return dataPoint;
}

void DataPointEndpoints::CheckAccess(const std::string& id, const std::string& accessToken) const {
  const auto issued = accessTokens_.find(id);
  if (verifyAccessTokens_ && (issued == accessTokens_.end() || issued->second != accessToken)) {
    throw Refusal::InvalidAccessToken;
  }
}

void DataPointEndpoints::ChangeAlias(const std::string& mode, const Alias& alias,
                                     const std::string& id) {
  if (alias.type.empty() || alias.id.empty()) {
    throw Refusal::WrongManageAliasRequest;
  }
  const auto linkedId = store_.Resolve(alias);
  if (mode == "Remove") {
    // An alias that is unlinked, or leads to another data point, is left alone without an error.
    if (linkedId == id) {
      store_.Unlink(alias);
    }
  } else if (mode == "Replace" || (mode == "Add" && linkedId.value_or(id) == id)) {
    // "Replace" takes the alias over from whichever data point had it. "Add" does not: for id "a",
    // an alias that is free or already leads to "a" is linked, while one that leads to "b" is
    // refused.
    store_.Link(alias, id);
  } else {
    throw Refusal::WrongManageAliasRequest;
  }
}

}  // namespace gb::standins::game_host
