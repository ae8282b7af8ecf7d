#pragma once

#include "cloud/data_points/data_point_client.h"

namespace gb::Vorlen::DataPoints {

class AliasingService;

/// Gets access tokens: through an aliasing service, or by the device's id where that is null.
class DataPointAuthorization : public virtual Trackable {
 public:
  /// Sends the request, with the tokens that are current when it is called.
  using AuthorizedRequest = std::function<void(DataPointCallback)>;
  using UpdateToken = std::function<void(const std::string& dataPointId, const std::string& token)>;

  explicit DataPointAuthorization(DataPointClient& client) : client_(client) {}

  void AuthorizeUser(const DataPointIds& ids, AliasingService* aliasingService,
                     DataPointCallback callback);

  /// If the host rejects the token, authorizes once and repeats the request. The callback gets the
  /// last answer, which is the authorization's if that failed.
  void SendAuthorizedRequest(DataPointIds ids, AliasingService* aliasingService,
                             AuthorizedRequest request, UpdateToken updateToken,
                             DataPointCallback callback);

 private:
  DataPointClient& client_;
};

}  // namespace gb::Vorlen::DataPoints
