#pragma once

#include "cloud/aliasing/aliasing_service.h"

namespace gb::Vorlen::Plugins {
class IFacebook;
}

namespace gb::Vorlen::DataPoints {

/// The plug-in of the running framework, or null.
Plugins::IFacebook* FindFacebook();

/// Facebook accounts. The host only ever sees a digest of the user id.
class FacebookDataPointAliasingService final : public AliasingService {
 public:
  using AliasingService::AliasingService;

  static void Describe(TypeBuilder<FacebookDataPointAliasingService>& type) {
    type.Name("Vorlen.DataPoints.FacebookDataPointAliasingService", "DataPoints");
    type.Bases<AliasingService>().Constructor<AliasingServiceDefinition>();
  }

  bool IsLoggedIn() const override;
  std::string ServiceIdentifier() const override { return "facebook"; }
  std::string UniqueIdentifier() const override;
  /// The host has no authorization by such an account, so this always fails.
  void AuthorizeDataPoints(DataPointClient& client, const DataPointIds& ids,
                           DataPointCallback callback) override;
  /// A second call takes the place of one that is still waiting.
  void Login(Data::ResultCallback callback) override;
  void Logout(Action callback) override;

 private:
  LifetimeScope login_;
  LifetimeScope logout_;
};

}  // namespace gb::Vorlen::DataPoints
