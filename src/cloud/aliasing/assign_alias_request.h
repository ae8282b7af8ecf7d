#pragma once

#include "cloud/aliasing/data_point_aliasing.h"
#include "cloud/providers/cached_data_point_data_provider.h"
#include "engine/scene/routine.h"

namespace gb::Vorlen::DataPoints {

/// One assignment of a service's aliases to some containers, from the login to the report.
///
/// The host is asked where the account leads for each container and profile. An alias that leads
/// nowhere is linked to the device's data point. One that leads elsewhere is a data conflict:
/// keeping the device's data moves the alias, and taking the account's replaces the device's data
/// point and cache, after which the framework has to restart.
class AssignAliasRequest {
 public:
  AssignAliasRequest(DataPointAliasing& aliasing, AliasingService& service,
                     std::vector<AliasArgs> containers)
      : aliasing_(aliasing),
        service_(service),
        names_(aliasing.NamesOf(service)),
        containers_(std::move(containers)) {}

  /// The providers that had a conflict report its end after the callback.
  static Task<> Run(std::shared_ptr<AssignAliasRequest> request, AssignAliasCallback callback);

 private:
  using CachedProviders = std::vector<std::shared_ptr<CachedDataPointDataProvider>>;

  /// One container for one profile.
  struct Entry {
    ProviderPointer provider;
    std::string profileIdentifier;
  };

  struct ConflictingPair {
    std::string profileIdentifier;
    ProviderPointer current;
    ProviderPointer alternative;
  };
  using ConflictingPairs = std::vector<ConflictingPair>;

  enum class Choice { UseCurrent, UseAlternative, Failed };

  Task<bool> Assign();
  /// False if one of them ended in a restart.
  Task<bool> AwaitOpenConflicts();
  Task<bool> Query();
  Task<bool> AnalyzeGetDataPointsInfoResponse();
  void AnalyzeEntry(const Entry& entry, CachedProviders& providersWithoutDataPoint);
  /// Takes each provider online, with uploading switched on just for that.
  static Task<bool> CreateDataPoints(CachedProviders providers);
  Task<bool> AssignAliases();

  Task<bool> ResolveConflicts();
  /// With the check closed meanwhile, so that the other conflict can be asked.
  Task<> AwaitOtherResolution();
  std::vector<Completion<Choice>> RaiseConflicts();
  Task<bool> ApplyChoices(std::vector<Completion<Choice>> choices);
  static const char* MessageOf(Choice choice);
  Task<bool> ReplaceAliases();
  Task<bool> KeepCurrentData(ProviderPointer provider);
  Task<bool> TakeAlternativeData();

  void UpdateCurrentContainersAliases() const;
  void OpenCheck() const;
  void CloseCheck() const;
  std::vector<Entry> Entries() const;
  /// What the host said of the alias, or null.
  const DataPointAliasParameters* FindOnHost(const AliasParameters& alias) const;
  AliasRecords RecordsToAssign() const;

  DataPointAliasing& aliasing_;
  AliasingService& service_;
  AliasNames names_;
  std::vector<AliasArgs> containers_;

  AliasRecords hostLinks_;
  std::vector<Entry> aliasesToAssign_;
  /// Those whose data point will carry the alias if all goes well.
  std::vector<ProviderPointer> providersToUpdateCache_;

  OrderedMap<ProviderPointer, ConflictingPairs> conflicts_;
  bool conflictsWereRaised_ = false;
  AliasRecords parametersToReplaceAliases_;
  /// Those whose data is given up for the account's.
  std::vector<ProviderPointer> providersToReplace_;
};

}  // namespace gb::Vorlen::DataPoints
