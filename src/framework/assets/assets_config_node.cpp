/*
 * Binds the asset settings to their described field names and answers lookups in them. A lookup
 * goes in two steps: FindResource picks a resource by name, and GetVariant on that resource then
 * picks a variant, by identifier or from a preferred list. Both hand out references into the
 * configuration itself, so a caller that keeps a result past a configuration change must copy it.
 */
#include "framework/assets/assets_config_node.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace gb::Vorlen::Assets {

void AssetsServerConfig::Describe(TypeBuilder<AssetsServerConfig>& type) {
  type.Field("url", &AssetsServerConfig::url);
}

void AssetsResourceVariant::Describe(TypeBuilder<AssetsResourceVariant>& type) {
  using Self = AssetsResourceVariant;
  // The names are spelled out as strings, so renaming a member leaves the described name as it
  // was.
  type.Field("identifier", &Self::identifier)
      .Field("resourceName", &Self::resourceName)
      .Field("requiredVersion", &Self::requiredVersion)
      .Field("serverRelativePath", &Self::serverRelativePath)
      .Field("customServerConfig", &Self::customServerConfig)
      .Field("streamingAssetsPath", &Self::streamingAssetsPath)
      .Field("versionInStreamingAssets", &Self::versionInStreamingAssets);
}

void AssetsResource::Describe(TypeBuilder<AssetsResource>& type) {
  type.Field("identifier", &AssetsResource::identifier)
      .Field("defaultVariant", &AssetsResource::defaultVariant)
      .Field("variants", &AssetsResource::variants);
}

void AssetsConfigNode::Describe(TypeBuilder<AssetsConfigNode>& type) {
  type.Name("Vorlen.Assets.Config.AssetsConfigNode")
      .Field("timeout", &AssetsConfigNode::timeout)
      .Field("temporaryResourcesRetention", &AssetsConfigNode::temporaryResourcesRetention)
      .Field("serverConfig", &AssetsConfigNode::serverConfig)
      .Field("resources", &AssetsConfigNode::resources);
}

std::vector<AssetsResourceVariant> AssetsResource::GetVariants() const {
  // A resource without variants yields a list of one, its defaultVariant, so callers can loop
  // without asking HasVariants.
  return HasVariants() ? variants : std::vector{defaultVariant};
}

const AssetsResourceVariant& AssetsResource::GetVariant(
    const std::vector<std::string>& preferred) const {
  if (!HasVariants()) {
    return defaultVariant;
  }
  // The order of variants decides, not that of preferred: with variants hd, sd and preferred sd,
  // hd the result is hd. An empty preferred list matches nothing and ends in the throw below.
  const auto found =
      std::ranges::find_first_of(variants, preferred, {}, &AssetsResourceVariant::identifier);
  if (found == variants.end()) {
    throw std::invalid_argument(
        fmt::format("Resource with identifier \"{}\" contains at least one variant. None from "
                    "default variants were found. Use GetVariant with variantName instead.",
                    identifier));
  }
  return *found;
}

const AssetsResourceVariant& AssetsResource::GetVariant(
    const std::string& variantIdentifier) const {
  const auto found =
      std::ranges::find(variants, variantIdentifier, &AssetsResourceVariant::identifier);
  if (found == variants.end()) {
    throw std::invalid_argument(
        fmt::format("Variant with identifier \"{}\" does not exist in \"{}\" resource.",
                    variantIdentifier, identifier));
  }
  return *found;
}

const AssetsResource& AssetsConfigNode::FindResource(const std::string& name) const {
  // With a duplicate identifier the first entry wins. Names compare exactly, case included.
  const auto found = std::ranges::find(resources, name, &AssetsResource::identifier);
  if (found == resources.end()) {
    throw std::invalid_argument(
        fmt::format("Could not find resource named \"{}\" in Assets config.", name));
  }
  return *found;
}

}  // namespace gb::Vorlen::Assets
