#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "framework/config/config_node.h"

namespace gb::Vorlen::Assets {

struct AssetsServerConfig {
  std::string url;

  static void Describe(TypeBuilder<AssetsServerConfig>& type);
};

struct AssetsResourceVariant {
  /// Empty for the only variant of a resource.
  std::string identifier;
  /// A loaded bundle of this name is used without looking further.
  std::string resourceName;
  std::uint32_t requiredVersion = 1;
  /// Also where the file was cached in the former layout.
  std::string serverRelativePath;
  /// Used when its address is not empty.
  AssetsServerConfig customServerConfig;
  /// A packaged copy, if there is one.
  std::string streamingAssetsPath;
  std::uint32_t versionInStreamingAssets = 1;

  static void Describe(TypeBuilder<AssetsResourceVariant>& type);
};

/// The lookups throw `std::invalid_argument` for what they do not find.
struct AssetsResource {
  std::string identifier;
  /// Used only when there are no `variants`.
  AssetsResourceVariant defaultVariant;
  std::vector<AssetsResourceVariant> variants;

  bool HasVariants() const { return !variants.empty(); }
  std::vector<AssetsResourceVariant> GetVariants() const;
  /// The only variant, or else the first that is among the preferred ones.
  const AssetsResourceVariant& GetVariant(const std::vector<std::string>& preferred) const;
  const AssetsResourceVariant& GetVariant(const std::string& variantIdentifier) const;

  static void Describe(TypeBuilder<AssetsResource>& type);
};

struct AssetsConfigNode final : ConfigNode {
  static constexpr const char* kKey = "CoreAssets";

  /// In milliseconds.
  int timeout = 60'000;
  /// In days since the last access.
  int temporaryResourcesRetention = 7;
  AssetsServerConfig serverConfig;
  std::vector<AssetsResource> resources;

  TimeSpan TemporaryResourcesRetentionTimeSpan() const {
    return TimeSpan::FromDays(temporaryResourcesRetention);
  }
  const AssetsResource& FindResource(const std::string& name) const;

  std::string Key() const override { return kKey; }
  static void Describe(TypeBuilder<AssetsConfigNode>& type);
};

}  // namespace gb::Vorlen::Assets
