#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "standins/server/local_server.h"

namespace gb::standins::game_host {

using Json = nlohmann::ordered_json;

/// Thrown to refuse a request; the answer's "Err".
enum class Refusal {
  InvalidRequestParameters = 100,
  MissingRequestParameters = 102,
  InvalidSession = 105,
  DataPointWithAliasNotFound = 801,
  DataPointNotFound = 802,
  WrongManageAliasRequest = 803,
  InvalidDataPointAppId = 811,
  UpdateBlockedByServer = 812,
  InvalidAccessToken = 814,
};

/// What one session knows of one data point.
struct Acquaintance {
  std::int64_t seenLastSave = 0;
  /// The client's "TimeStamp" of the session's latest applied upload.
  std::int64_t lastUploadTime = 0;
};

/// By data point id.
using Session = std::map<std::string, Acquaintance>;

struct Request {
  FormFields fields;
  Session& session;

  bool Has(std::string_view name) const { return fields.contains(name); }
  std::string Optional(std::string_view name) const { return Has(name) ? Required(name) : ""; }
  const std::string& Required(std::string_view name) const {
    const auto field = fields.find(name);
    if (field == fields.end()) {
      throw Refusal::MissingRequestParameters;
    }
    return field->second;
  }
};

struct Reply {
  Json data = Json::object();
  /// The "Contents" of the data: JSON text that goes out without being read and written again.
  std::optional<std::string> contents;
  int info = 0;
};

}  // namespace gb::standins::game_host
