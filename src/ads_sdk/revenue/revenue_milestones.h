#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>

namespace gb::ads {

/// Sums the player's lifetime ad revenue, and tells the analytics, attribution and social services
/// of every floor that it passes.
class RevenueMilestones {
 public:
  /// Goes on from the saved revenue.
  RevenueMilestones();

  /// Takes the lists of allowed and refused media sources from the remote configuration.
  void ReadSourceLists();
  /// In US dollars.
  void Add(std::optional<double> revenue);

 private:
  struct SourceFilter {
    std::set<std::string> whitelist;
    std::set<std::string> blacklist;

    bool AllowsInstallSource(const char* checkName) const;
  };

  void ReportToAnalytics();
  void ReportToAttribution();
  void ReportToFacebook();

  double lifetimeRevenue_;
  // The index of the last floor passed, in each service's list.
  size_t actualFloor_;
  size_t actualAppsFlyerFloor_;
  size_t actualFbFloor_;
  SourceFilter appsFlyerSources_;
  SourceFilter facebookSources_;
};

}  // namespace gb::ads
