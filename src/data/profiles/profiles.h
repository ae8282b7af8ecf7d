#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gb::Vorlen {
template <class T>
class TypeBuilder;
}

namespace gb::Vorlen::Data {

/// A save slot.
struct ProfileDefinition {
  /// The name that callers use.
  std::string key;
  /// What stands in front of its storage keys.
  std::string uniqueIdentifier;

  static void Describe(TypeBuilder<ProfileDefinition>& type);
};

struct ProfileState {
  std::string key;
  /// No container holds data for the profile.
  bool isEmpty = false;

  bool operator==(const ProfileState&) const = default;
};

using ProfileStateCallback = std::function<void(bool success, const ProfileState& state)>;
using ProfileStatesCallback = std::function<void(bool success, const std::vector<ProfileState>&)>;

/// The configured profiles, or the one default profile when none are.
class Profiles {
 public:
  void Initialize(std::vector<ProfileDefinition> configuredProfiles) {
    if (!configuredProfiles.empty()) {
      profilesDefinitions_ = std::move(configuredProfiles);
    }
  }

  const std::vector<ProfileDefinition>& GetProfiles() const { return profilesDefinitions_; }

  /// Null when there is no such profile.
  const ProfileDefinition* GetProfile(std::string_view profileKey) const {
    return Find(&ProfileDefinition::key, profileKey);
  }
  const ProfileDefinition* GetProfileByIdentifier(std::string_view profileIdentifier) const {
    return Find(&ProfileDefinition::uniqueIdentifier, profileIdentifier);
  }

 private:
  const ProfileDefinition* Find(std::string ProfileDefinition::*field,
                                std::string_view text) const {
    const auto found = std::ranges::find(profilesDefinitions_, text, field);
    return found == profilesDefinitions_.end() ? nullptr : &*found;
  }

  std::vector<ProfileDefinition> profilesDefinitions_{{"DefaultProfile", ""}};
};

}  // namespace gb::Vorlen::Data
