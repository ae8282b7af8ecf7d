#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gb::Vorlen::Assets {

/// Where assets are kept, relative to the persistent data folder. These are base paths: see
/// `Cache`. Files on players' devices bear these names, so the rules must not change.
struct AssetsUtility {
  static constexpr const char* ResourcesRelativePath = "AssetBundles";
  static constexpr const char* TemporaryFilesRelativePath = "Temp";

  static std::string GetFilePathInCache(std::string_view relativePath);
  static std::string GetVariantCachePath(const std::string& resource, const std::string& variant);
  static std::string GetTemporaryCachePathForUrl(std::string_view url);
  static std::int32_t HashUrl(std::string_view url);

  /// Joins with one slash. Throws `std::invalid_argument` for an empty base.
  static std::string CombineUri(std::string_view baseUri, std::string_view relativeUri);
};

}  // namespace gb::Vorlen::Assets
