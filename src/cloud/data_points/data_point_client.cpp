/*
 * Turns calls about data points, aliases and logins into host requests, and checks some of the
 * answers before the caller sees them. A request starts from Args, built by Download or Upload or
 * from the bare endpoint, gets its parameters and ends in SendRequest, which adds the app id and
 * hands it to the game host client. Downloads wrap their callback in Checking, so that an unusable
 * answer arrives as a failure. Most local refusals also come through the callback, while an empty
 * required argument is reported through Exceptions::Throw.
 */
#include "cloud/data_points/data_point_client.h"

#include <algorithm>

#include "base/clock.h"
#include "cloud/data_points/data_point_protocol.h"
#include "cloud/data_points/download_verdict.h"
#include "framework/core/exceptions.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"

namespace gb::Vorlen::DataPoints {
namespace {

using namespace GameHost::GameHostRequestError;
using namespace DataPointRequestParameter;

// The result matters where Throw returns: false then makes the caller stop, with nothing sent and
// its callback not called.
bool IsGiven(const std::string& argument, const char* name) {
  if (argument.empty()) {
    Exceptions::Throw(ArgumentNullException(name));
  }
  return !argument.empty();
}

/// An id that the device has is sent only in the form of an id.
bool HasIdForm(const std::string& dataPointId, const DataPointCallback& callback) {
  if (IsDataPointIdForm(dataPointId)) {
    return true;
  }
  Log::ErrorFormat("'{0}' is not a data point id, and is not sent.", dataPointId);
  // The refusal goes through the callback, so the caller handles it like a failed answer from the
  // host.
  CallIfSet(callback, DataPointResponse::Failure(DataPointError::kWrontDataPointIdStructure));
  return false;
}

/// A successful answer that the verdict refuses is a failed answer.
DataPointCallback Checking(DownloadExpectation expected, DataPointCallback callback) {
  // Both values are moved into the returned function, because the answer can come long after the
  // caller's arguments are gone.
  return [expected = std::move(expected),
          callback = std::move(callback)](const DataPointResponse& answer) {
    const DownloadVerdict verdict = JudgeDownload(answer, expected);
    // A failed answer passes unchanged, whatever the verdict, so the caller keeps the original
    // error. Only a success that is unusable is replaced, and its reason goes to the log alone.
    if (!answer.isSuccessful || verdict.IsUsable()) {
      return CallIfSet(callback, answer);
    }
    Log::Error(verdict.reason);
    CallIfSet(callback, DataPointResponse::Failure(kInvalidResponseFormat));
  };
}

}  // namespace

void DataPointClient::ValidateSession(GameHost::GameHostClient::ValidationCallback callback) {
  // Tested here as well, since this call goes straight to the host client and does not pass
  // through SendRequest.
  if (!IsInitialized()) {
    Log::Warning("Unable to validate session. Data Point Client is not initialized.");
    return CallIfSet(callback, false, kInvalidGameHostClientState);
  }
  gameHostClient_->ValidateSession(std::move(callback));
}

void DataPointClient::AbortRequest() {
  if (gameHostClient_) {
    gameHostClient_->AbortRequest();
  }
}

void DataPointClient::GetDataPoint(bool useSeparateSession, DataPointCallback callback) {
  // No id is sent, and the answer is judged as that of a new data point.
  SendRequest(Download(useSeparateSession), Checking({.isNew = true}, std::move(callback)));
}

void DataPointClient::GetDataPoint(const std::string& dataPointId, bool useSeparateSession,
                                   DataPointCallback callback) {
  // The order matters: an empty id counts as a missing argument, and only one that is present is
  // judged by its form.
  if (!IsGiven(dataPointId, "dataPointId") || !HasIdForm(dataPointId, callback)) {
    return;
  }
  Args args = Download(useSeparateSession);
  args.parameters.AddParameter(kDataPointIdParameter, dataPointId);
  // The id is also part of the expectation, so the answer is judged against the data point that
  // was asked for.
  SendRequest(std::move(args), Checking({.dataPointId = dataPointId}, std::move(callback)));
}

void DataPointClient::GetDataPointWithAlias(const AliasParameters& alias,
                                            DataPointCallback callback) {
  Args args = Download(false);
  args.parameters.AddParameter(kDataPointAliasTypeParameter, alias.aliasType)
      .AddParameter(kDataPointAliasIdParameter, alias.aliasId)
      .AddParameter(kReturnModeParameter, RequestReturnMode::kNone);
  // The expectation is left empty, because the caller knows only the alias and not which data
  // point it leads to.
  SendRequest(std::move(args), Checking({}, std::move(callback)));
}

void DataPointClient::UpdateDataPoint(const std::string& dataPointId,
                                      const std::string& accessToken,
                                      const PropertyTree& propertyTree, DataPointCallback callback,
                                      std::optional<DateTime> timeStamp) {
  if (!IsGiven(dataPointId, "dataPointId") || !HasIdForm(dataPointId, callback)) {
    return;
  }
  // Keeps the stamps rising even if the clock stands still or is set back. With the last stamp at
  // 500 ticks, a clock at 500 gives 501, and one set back to 400 then gives 502. A clock that is
  // ahead is taken as it is.
  lastTimeStamp_ = std::max(Clock::UtcNow(), lastTimeStamp_ + TimeSpan{1});
  Args args = Upload(configuration_.updateDatapointEndpointConfiguration);
  // The whole property tree is sent, in the mode for full contents. A time stamp given by the
  // caller is sent in place of the generated one, but the generated one has advanced all the same.
  args.parameters.AddParameter(kDataPointIdParameter, dataPointId)
      .AddParameter(kUpdateModeParameter, RequestContentsUpdateMode::kFull)
      .AddParameter(kReturnModeParameter, RequestReturnMode::kSignatures)
      .AddParameter(kTimeStamp, std::to_string(timeStamp.value_or(lastTimeStamp_).ticks));
  // Without a token the parameter is left out altogether, rather than sent empty.
  if (!accessToken.empty()) {
    args.parameters.AddParameter(kAccessTokenParameter, accessToken);
  }
  args.parameters.AddParameter(kContentsParameter, Json::GetJsonFromPropertyTree(propertyTree));
  SendRequest(std::move(args), std::move(callback));
}

void DataPointClient::GetDataPointsInfo(const std::vector<AliasParameters>& aliases,
                                        DataPointCallback callback) {
  Args args = Upload(configuration_.getDatapointsInfoEndpointConfiguration);
  args.parameters.AddParameter(kDataPointsAliasesParameter, Json::SerializeToString(aliases));
  // An alias that is linked to no data point has an empty id; any other is one in id form.
  SendRequest(std::move(args), [callback = std::move(callback)](const DataPointResponse& answer) {
    const auto isWrong = [](const DataPointAliasParameters& record) {
      return !record.dataPointId.empty() && !IsDataPointIdForm(record.dataPointId);
    };
    // The list is looked at only if the answer succeeded and has one. A single wrong record fails
    // the whole answer, so a caller does not have to sort good links from bad ones.
    if (answer.isSuccessful && answer.data.aliasParameters &&
        std::ranges::any_of(*answer.data.aliasParameters, isWrong)) {
      Log::Error("The host links an alias to a data point without the form of an id.");
      return CallIfSet(callback, DataPointResponse::Failure(kInvalidResponseFormat));
    }
    CallIfSet(callback, answer);
  });
}

void DataPointClient::GetAccessCode(const std::string& dataPointId, DataPointCallback callback) {
  if (!IsGiven(dataPointId, "dataPointId")) {
    return;
  }
  Args args{configuration_.getDatapointAccessCodeEndpointConfiguration};
  args.parameters.AddParameter(kDataPointIdParameter, dataPointId);
  SendRequest(std::move(args), std::move(callback));
}

void DataPointClient::OverrideAppId(const std::string& dataPointId,
                                    std::function<void(bool)> callback) {
  Args args{configuration_.overrideDatapointAppIdEndpointConfiguration};
  args.parameters.AddParameter(kDataPointIdParameter, dataPointId);
  SendRequest(std::move(args), [callback](const DataPointResponse& response) {
    // Only success or failure is passed on; the error itself does not reach this callback.
    CallIfSet(callback, response.isSuccessful);
  });
}

// Aliases

void DataPointClient::AssignAlias(const std::string& dataPointId, const AliasParameters& alias,
                                  DataPointCallback callback) {
  ManageAlias(dataPointId, alias, ManageAliasUpdateMode::kAdd, std::move(callback));
}

void DataPointClient::ReplaceAlias(const std::string& newDataPointId, const AliasParameters& alias,
                                   DataPointCallback callback) {
  ManageAlias(newDataPointId, alias, ManageAliasUpdateMode::kReplace, std::move(callback));
}

void DataPointClient::RemoveAlias(const std::string& dataPointId, const std::string& aliasType,
                                  DataPointCallback callback) {
  // Only the type is filled in. The alias id stays empty, which ManageAlias accepts in this mode
  // alone.
  ManageAlias(dataPointId, {aliasType}, ManageAliasUpdateMode::kRemove, std::move(callback));
}

void DataPointClient::ManageAlias(const std::string& dataPointId, const AliasParameters& alias,
                                  std::string_view mode, DataPointCallback callback) {
  // Removal names an alias by data point and type, so the id is neither required nor sent. For
  // adding and replacing, an empty id stops the call before a request is made.
  const bool needsAliasId = mode != ManageAliasUpdateMode::kRemove;
  if (!IsGiven(dataPointId, "dataPointId") || !IsGiven(alias.aliasType, "aliasType") ||
      (needsAliasId && !IsGiven(alias.aliasId, "aliasId"))) {
    return;
  }
  Args args{configuration_.manageDatapointAliasEndpointConfiguration};
  args.parameters.AddParameter(kDataPointIdParameter, dataPointId)
      .AddParameter(kDataPointAliasTypeParameter, alias.aliasType);
  if (needsAliasId) {
    args.parameters.AddParameter(kDataPointAliasIdParameter, alias.aliasId);
  }
  args.parameters.AddParameter(kUpdateModeParameter, std::string(mode));
  SendRequest(std::move(args), std::move(callback));
}

void DataPointClient::AssignAliases(const AliasRecords& records, DataPointCallback callback) {
  ManageAliases(records, ManageAliasUpdateMode::kAdd, std::move(callback));
}

void DataPointClient::RemoveAliases(const AliasRecords& records, DataPointCallback callback) {
  ManageAliases(records, ManageAliasUpdateMode::kRemove, std::move(callback));
}

void DataPointClient::ReplaceAliases(const AliasRecords& records, DataPointCallback callback) {
  ManageAliases(records, ManageAliasUpdateMode::kReplace, std::move(callback));
}

void DataPointClient::ManageAliases(const AliasRecords& records, std::string_view mode,
                                    DataPointCallback callback) {
  Args args = Upload(configuration_.manageDatapointsAliasesEndpointConfiguration);
  // Only replacing asks the host to clear the session; for adding and removing the parameter is
  // absent, not "false".
  if (mode == ManageAliasUpdateMode::kReplace) {
    args.parameters.AddParameter(kDataPointClearSessionParameter, "true");
  }
  // All records travel as one JSON text in a single parameter, so one request and one answer cover
  // the whole batch.
  args.parameters.AddParameter(kDataPointsInfoParameter, Json::SerializeToString(records))
      .AddParameter(kUpdateModeParameter, std::string(mode));
  SendRequest(std::move(args), std::move(callback));
}

// Authorization

void DataPointClient::LoginWithDeviceId(const DataPointIds& ids, const LoginParameters& parameters,
                                        DataPointCallback callback) {
  Login(configuration_.loginWithDeviceEndpointConfiguration, ids, parameters, std::move(callback));
}

void DataPointClient::LoginWithGameCenter(const DataPointIds& ids,
                                          const LoginParameters& parameters,
                                          DataPointCallback callback) {
  Login(configuration_.loginWithGameCenterEndpointConfiguration, ids, parameters,
        std::move(callback));
}

void DataPointClient::LoginWithGooglePlay(const DataPointIds& ids,
                                          const LoginParameters& parameters,
                                          DataPointCallback callback) {
  Login(configuration_.loginWithGooglePlayEndpointConfiguration, ids, parameters,
        std::move(callback));
}

// The common path of the three logins, which differ only in their endpoint. The parameter names
// come from the caller and are sent as they stand.
void DataPointClient::Login(const GameHost::EndpointConfiguration& endpoint,
                            const DataPointIds& ids, const LoginParameters& parameters,
                            DataPointCallback callback) {
  Args args = Upload(endpoint);
  for (const auto& [key, value] : parameters) {
    // One null value ends the login before anything is sent, even if earlier parameters were
    // already added, since they are only in the local Args. A device id that could not be had
    // arrives here as {"DeviceId", null} and gives the message "Parameter 'DeviceId' is null.
    // Cannot create login request."
    if (!value) {
      DataPointResponse response = DataPointResponse::Failure(kInvalidRequestParameters);
      response.errorMessage = "Parameter '" + key + "' is null. Cannot create login request.";
      return CallIfSet(callback, response);
    }
    args.parameters.AddParameter(key, *value);
  }
  args.parameters.AddParameter(kDataPointsIdsParameter, Json::SerializeToString(ids));
  SendRequest(std::move(args), std::move(callback));
}

// Sending

DataPointClient::Args DataPointClient::Download(bool useSeparateSession) const {
  return {.endpointConfiguration = configuration_.getDatapointEndpointConfiguration,
          .acceptCompressedResponse = configuration_.acceptCompressedResponses,
          .useSeparateSession = useSeparateSession};
}

// For requests whose own payload may be large, so here the request is compressed if the
// configuration says so. The fields not named keep their defaults, the separate session among
// them.
DataPointClient::Args DataPointClient::Upload(
    const GameHost::EndpointConfiguration& endpoint) const {
  return {.endpointConfiguration = endpoint,
          .compressRequest = configuration_.compressRequestsPayload};
}

// The shared last step of the requests. The state is tested here, before the host client is used,
// so the methods above can build their Args without asking whether the client is ready.
void DataPointClient::SendRequest(Args args, DataPointCallback callback) {
  if (!IsInitialized()) {
    Log::Warning("Unable to send request. Data Point Client is not initialized.");
    return CallIfSet(callback, DataPointResponse::Failure(kInvalidGameHostClientState));
  }
  // An app id that is set is sent even if it is not required. An empty one stops the request only
  // if it is required; otherwise the request goes out without the parameter.
  if (!configuration_.uniqueAppId.empty()) {
    args.parameters.AddParameter(kApplicationIdentifier, configuration_.uniqueAppId);
  } else if (configuration_.requireUniqueAppId) {
    Log::Error(
        "Unique App Id is required in data point request but it's not set up correctly in "
        "configuration.Check 'Data Point Data Provider Config Node' and fill 'uniqueAppId' in it.");
    return CallIfSet(callback, DataPointResponse::Failure(DataPointError::kInvalidDataPointAppId));
  }
  gameHostClient_->SendRequest<DataPointResponse>(std::move(args), std::move(callback));
}

}  // namespace gb::Vorlen::DataPoints
