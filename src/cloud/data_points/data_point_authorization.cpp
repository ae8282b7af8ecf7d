/*
 * Obtains access tokens and wraps a request so that a rejected token is renewed on the way.
 * SendAuthorizedRequest sends first and authorizes only when the host refuses the token; it then
 * hands the new tokens to the owner through `updateToken` and sends again.
 */
#include "cloud/data_points/data_point_authorization.h"

#include "base/random_guid.h"
#include "cloud/aliasing/aliasing_service.h"
#include "data/data_service_interface.h"
#include "framework/core/core.h"

namespace gb::Vorlen::DataPoints {
namespace {

/// Made at its first use, and kept for good.
NullableString DeviceId() {
  Data::IDataService& data = *Core::Data();
  const auto id =
      data.GetProperty<NullableString>("DataPointDeviceId", {}, data.InternalContainerKey());
  // Saved at once, so that the next start finds the same id. Without the property the result is
  // null, which DataPointClient::Login answers with a failure before anything is sent.
  if (id && !id->Value()) {
    id->SetValue(RandomGuid());
    data.Save(data.InternalContainerKey());
  }
  return id ? id->Value() : std::nullopt;
}

}  // namespace

void DataPointAuthorization::AuthorizeUser(const DataPointIds& ids,
                                           AliasingService* aliasingService,
                                           DataPointCallback callback) {
  if (aliasingService != nullptr) {
    aliasingService->AuthorizeDataPoints(client_, ids, std::move(callback));
  } else {
    client_.LoginWithDeviceId(ids, {{"DeviceId", DeviceId()}}, std::move(callback));
  }
}

void DataPointAuthorization::SendAuthorizedRequest(DataPointIds ids,
                                                   AliasingService* aliasingService,
                                                   AuthorizedRequest request,
                                                   UpdateToken updateToken,
                                                   DataPointCallback callback) {
  const auto repeat = [=](const DataPointResponse& authorization) {
    if (!authorization.isSuccessful) {
      return CallIfSet(callback, authorization);
    }
    // The tokens are stored before the request is repeated, because `request` reads the current
    // ones when it is called.
    for (const auto& [dataPointId, token] : authorization.data.accessTokens) {
      updateToken(dataPointId, token);
    }
    // The repeated request gets the caller's callback directly, so a second rejection is reported
    // and cannot start another round.
    request(callback);
  };
  request(
      Guard(this, [=, this, service = Handle(aliasingService)](const DataPointResponse& answer) {
        // Only a rejected token leads to authorization. Other failures reach the callback as they
        // are, just like a success.
        if (answer.error == DataPointError::kInvalidAccessToken) {
          AuthorizeUser(ids, service, repeat);
        } else {
          CallIfSet(callback, answer);
        }
      }));
}

}  // namespace gb::Vorlen::DataPoints
