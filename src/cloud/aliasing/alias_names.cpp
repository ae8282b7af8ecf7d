/*
 * Puts together the type and id strings that tie a data container to an outside account. The type
 * comes from the service and the profile, the id from the container and the account. Since all of
 * it is derived from these inputs, an alias can be rebuilt and compared with the downloaded ones
 * instead of being stored.
 */
#include "cloud/aliasing/alias_names.h"

#include <fmt/core.h>

#include <algorithm>

#include "cloud/providers/data_point_data_provider.h"
#include "framework/core/exceptions.h"

namespace gb::Vorlen::DataPoints {

std::string AliasNames::CreateProfileAliasTypeString(const std::string& profileIdentifier) const {
  std::string base =
      DataPointDataProvider::CreateProfileString(serviceIdentifier_, profileIdentifier);
  if (!configuration_->requireUniqueAppId) {
    return base;
  }
  if (configuration_->uniqueAppId.empty()) {
    // The return below is still needed for the case that Throw comes back; callers then get an
    // empty type.
    Exceptions::Throw(std::runtime_error(
        "UniqueAppId is required but not configured. Check DataPointDataProvider configNode."));
    return {};
  }
  // With an application id of "app1" the type is "app1-" followed by the base, which keeps
  // applications apart that share a service and profile name.
  return configuration_->uniqueAppId + "-" + base;
}

AliasParameters AliasNames::AliasOf(const DataPointDataProvider& provider,
                                    const std::string& profileIdentifier) const {
  return {CreateProfileAliasTypeString(profileIdentifier),
          fmt::format("alias_{0}_{1}", provider.DataIdentifier(), uniqueIdentifier_)};
}

DataPointAliasParameters AliasNames::RecordOf(const DataPointDataProvider& provider,
                                              const std::string& profileIdentifier) const {
  const std::string& token = provider.AccessToken();
  // An empty token is passed on as no value, so that it can't be taken for a real one.
  return {AliasOf(provider, profileIdentifier),
          StoredDataPointId(provider.DataIdentifier(), profileIdentifier),
          token.empty() ? std::nullopt : NullableString(token)};
}

bool AliasNames::IsCarriedBy(const DataPointDataProvider& provider) const {
  const auto& data = provider.ResponseData();
  // Without downloaded data the answer is false, which then means unknown rather than absent.
  return data &&
         std::ranges::count(data->aliases, AliasOf(provider, provider.ProfileIdentifier())) > 0;
}

}  // namespace gb::Vorlen::DataPoints
