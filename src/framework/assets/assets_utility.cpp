/*
 * Turns resource names and urls into the relative paths under which downloads are kept, and joins
 * server addresses. The path for a url is its file name without the extension, followed by the
 * magnitude of a hash over the url, so that equal file names from different addresses seldom meet.
 * Path and hash both stop at the url's first null character. No state is held between calls.
 */
#include "framework/assets/assets_utility.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/text.h"
#include "framework/utility/file_utility.h"

namespace gb::Vorlen::Assets {
namespace {

std::string_view WithoutLeading(std::string_view text, std::string_view characters) {
  // Text made up wholly of these characters gives npos, which the minimum turns into the size, so
  // the result is empty and substr does not throw.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view UpToFirstNull(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace

std::string AssetsUtility::GetFilePathInCache(std::string_view relativePath) {
  return Utility::FileUtility::CombinePath(
      {ResourcesRelativePath, WithoutLeading(relativePath, "/\\")});
}

std::string AssetsUtility::GetVariantCachePath(const std::string& resource,
                                               const std::string& variant) {
  return GetFilePathInCache(Utility::FileUtility::CombinePath({resource, variant}));
}

std::string AssetsUtility::GetTemporaryCachePathForUrl(std::string_view url) {
  url = UpToFirstNull(url);
  const std::string_view file = url.substr(url.rfind('/') + 1);
  const std::int32_t hash = HashUrl(url);
  // The smallest hash has no positive counterpart, and stays as it is.
  const auto magnitude = hash < 0 ? static_cast<std::int32_t>(-std::int64_t{hash}) : hash;
  // A url ending in "/pic.v2.png" gives "Temp/pic.v2_" and the magnitude; a name without a dot
  // stays whole.
  return fmt::format("{}/{}_{}", TemporaryFilesRelativePath, file.substr(0, file.rfind('.')),
                     magnitude);
}

std::int32_t AssetsUtility::HashUrl(std::string_view url) {
  // The UTF-16 code units go to the two sums in turn.
  std::uint32_t sums[] = {5381, 5381};
  size_t units = 0;
  const auto add = [&](std::uint32_t unit) {
    std::uint32_t& sum = sums[units++ % 2];
    sum = (sum * 33) ^ unit;
  };
  for (const char32_t character : DecodeUtf8(UpToFirstNull(url))) {
    if (character < 0x10000) {
      add(character);
    } else {
      // Beyond 0xFFFF a character counts as its surrogate pair: 0x1F600 goes in as 0xD83D, then
      // 0xDE00.
      add(0xD800 + ((character - 0x10000) >> 10));
      add(0xDC00 + (character & 0x3FF));
    }
  }
  return static_cast<std::int32_t>(sums[0] + sums[1] * 1566083941u);
}

std::string AssetsUtility::CombineUri(std::string_view baseUri, std::string_view relativeUri) {
  if (baseUri.empty()) {
    throw std::invalid_argument("Server url cannot be empty.");
  }
  return fmt::format("{}/{}", baseUri.substr(0, baseUri.find_last_not_of('/') + 1),
                     WithoutLeading(relativeUri, "/"));
}

}  // namespace gb::Vorlen::Assets
