#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "framework/config/config.h"

namespace gb::Vorlen {

/// Loads the packaged configuration and keeps remote patches of it across launches.
///
/// A stored patch has a counter-patch beside it, which holds what the patch replaced. The next
/// patch is applied over that counter-patch, so patches replace each other instead of piling up.
class ConfigTools {
 public:
  /// Fails with why a configuration would not do on this device, such as one that would leave what
  /// is stored unread.
  using Judge = std::function<Result<>(Config& config)>;

  static constexpr const char* kLastPatchFilename = "lastPatch.json";
  static constexpr const char* kLastCounterPatchFilename = "lastCounterPatch.json";
  static constexpr const char* kPatchedConfigHashKey = "Core_PatchedConfigHash";
  static constexpr const char* kLastPatchIdKey = "Core_LastPatchId";
  /// The MD5 of the last patch that a start could not live with.
  static constexpr const char* kRefusedPatchIdKey = "Core_RefusedPatchId";

  /// The process's configuration, loaded on the first call.
  /// @throws InvalidJsonFormatException if the packaged text is corrupted.
  static Config& LoadConfig();
  /// A configuration of that text, with the stored patch applied. Not kept.
  static std::shared_ptr<Config> LoadConfig(const NullableString& configText);
  /// The packaged configuration without any patch, loaded anew. Not kept.
  static std::shared_ptr<Config> LoadPackagedConfig();
  static void ResetConfigCache();

  /// The text of the resource "Core/config", or else of the gzip "Core/compressed_config".
  static NullableString LoadConfigText(bool checkStreamingAssets = false);

  /// The MD5 of the configuration that this program was built with.
  static std::string GetConfigHash();
  /// Whether the last text loaded had that hash.
  static bool IsConfigFileUnchanged();

  /// Patches the process's configuration and its live nodes. A permanent patch is also stored, and
  /// is in force from the start of later launches. A patch that cannot be applied is logged, and
  /// one that has been refused is not applied again. A patch that the judge finds against is
  /// refused, and the patch in force is kept.
  static void ApplyPatch(std::string_view patchText, bool permanent);
  /// The judge of every configuration that would replace the one in force. One at a time.
  static void SetJudge(Judge judge);
  /// Fails with what the judge finds against the configuration; succeeds without a judge.
  static Result<> Assess(Config& config);
  /// Later launches begin without a patch. The running configuration stays as it is.
  static void DropStoredPatch();
  /// Marks the stored patch as one that this device must never apply again, such as one that would
  /// leave what is stored unread. It stays in force until the start fails and drops it.
  static void RefuseStoredPatch();
  /// Whether a patch has changed the process's configuration since it was loaded.
  static bool IsConfigPatched();
  /// Drops the stored patch and loads the process's configuration anew, with the packaged values
  /// alone. The configuration loaded before is destroyed, so nothing may hold it.
  static Config& ReloadConfigWithoutPatch();

  /// A tree of the shape of `source` with the values of `firstCheck`, or else of `secondCheck`, or
  /// else null. Either may be missing.
  static std::shared_ptr<PropertyTree> ThreeWayMerge(const PropertyTree& source,
                                                     const PropertyTree* firstCheck,
                                                     const PropertyTree* secondCheck);
};

}  // namespace gb::Vorlen
