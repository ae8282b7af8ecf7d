#pragma once

#include "cloud/aliasing/aliasing_service.h"

namespace gb::Vorlen::DataPoints {

class DataPointDataProvider;

/// Builds the aliases of one account, the same way on every device.
class AliasNames {
 public:
  /// For the account that is logged in now, unless another is given.
  AliasNames(const AliasingService& service, const DataPointClientConfiguration& configuration,
             const std::string& uniqueIdentifier = {})
      : serviceIdentifier_(service.ServiceIdentifier()),
        uniqueIdentifier_(uniqueIdentifier.empty() ? service.UniqueIdentifier() : uniqueIdentifier),
        configuration_(&configuration) {}

  /// Empty, through `Exceptions::Throw`, if the application id that it needs is missing.
  std::string CreateProfileAliasTypeString(const std::string& profileIdentifier) const;

  /// The alias of the provider's container for that profile.
  AliasParameters AliasOf(const DataPointDataProvider& provider,
                          const std::string& profileIdentifier) const;
  /// The same with the data point that the device has for that profile, and the provider's token.
  DataPointAliasParameters RecordOf(const DataPointDataProvider& provider,
                                    const std::string& profileIdentifier) const;

  /// Whether the provider's downloaded data point is known to carry the alias.
  bool IsCarriedBy(const DataPointDataProvider& provider) const;

 private:
  std::string serviceIdentifier_;
  std::string uniqueIdentifier_;
  const DataPointClientConfiguration* configuration_;
};

}  // namespace gb::Vorlen::DataPoints
