#pragma once

#include "cloud/data_points/data_point_client.h"
#include "data/async_steps.h"

namespace gb::Vorlen::DataPoints {

/// One kind of outside account. It is created by type name, from its definition.
class AliasingService : public virtual Trackable {
 public:
  Event<> LoginSucceeded;
  Event<> LoginFailed;
  Event<> LoggedOut;

  explicit AliasingService(AliasingServiceDefinition definition)
      : definition_(std::move(definition)) {}

  const std::string& Key() const { return definition_.key; }

  virtual bool IsLoggedIn() const = 0;
  /// The fixed name of the kind of account; part of every alias type.
  virtual std::string ServiceIdentifier() const = 0;
  /// Stands for the account that is logged in, and is empty when none is; part of every alias id.
  virtual std::string UniqueIdentifier() const = 0;
  /// Answers with an access token for each data point.
  virtual void AuthorizeDataPoints(DataPointClient& client, const DataPointIds& ids,
                                   DataPointCallback callback) = 0;
  virtual void Login(Data::ResultCallback callback) = 0;
  virtual void Logout(Action callback) = 0;

 private:
  AliasingServiceDefinition definition_;
};

}  // namespace gb::Vorlen::DataPoints
