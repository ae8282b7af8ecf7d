#pragma once

#include <string>

#include "framework/types/type_builder.h"

namespace gb::Vorlen::DataPoints {

/// An outside account as the host knows it.
struct AliasParameters {
  /// The kind of account, for one profile.
  std::string aliasType;
  /// The account, for one container.
  std::string aliasId;

  bool operator==(const AliasParameters&) const = default;

  static void Describe(TypeBuilder<AliasParameters>& type) {
    type.Field("aliasType", &AliasParameters::aliasType)
        .Field("aliasId", &AliasParameters::aliasId);
  }
};

/// An alias with the data point that it leads to, or shall lead to.
struct DataPointAliasParameters : AliasParameters {
  /// Empty for none.
  std::string dataPointId;
  /// Null unless the data point needs one.
  NullableString accessToken;

  const AliasParameters& Alias() const { return *this; }
  bool operator==(const DataPointAliasParameters& other) const {
    return Alias() == other.Alias() && dataPointId == other.dataPointId;
  }

  static void Describe(TypeBuilder<DataPointAliasParameters>& type) {
    type.Bases<AliasParameters>()
        .Field("dataPointId", &DataPointAliasParameters::dataPointId)
        .Field("accessToken", &DataPointAliasParameters::accessToken);
  }
};

}  // namespace gb::Vorlen::DataPoints
