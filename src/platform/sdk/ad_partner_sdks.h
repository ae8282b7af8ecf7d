#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gb::platform {

/// Watches the quality of the ads that the mediation shows.
class AdQualitySdk {
 public:
  virtual ~AdQualitySdk() = default;

  virtual void Initialize(const std::string& appKey) = 0;
  virtual void SetUserConsent(bool granted) = 0;
};

/// An ad network behind the mediation that wants to hear of the player's consent itself.
class MolocoSdk {
 public:
  struct PrivacySettings {
    std::optional<bool> isUserConsent;
    std::optional<bool> isAgeRestrictedUser;
    std::optional<bool> isDoNotSell;
  };

  virtual ~MolocoSdk() = default;

  virtual void SetPrivacy(const PrivacySettings& settings) = 0;
};

/// The social network's ad network, which does too.
class AudienceNetworkSdk {
 public:
  virtual ~AudienceNetworkSdk() = default;

  virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                        int state) = 0;
};

}  // namespace gb::platform
