#pragma once

#include <gmock/gmock.h>

#include "cloud/data_points/data_point_service.h"
#include "cloud/providers/cached_data_point_data_provider.h"
#include "cloud/register_types.h"
#include "cloud/test_host.h"
#include "data/conflicts/data_conflict.h"
#include "data/data_service_interface.h"
#include "data/register_types.h"
#include "support/core_fixture.h"
#include "support/stand_ins_fixture.h"

namespace gb::Vorlen::DataPoints {

using standins::ServerResponse;
using testing::ElementsAre;
using testing::IsEmpty;

/// An account that is always logged in, and authorizes as the device does.
struct TestAccount : AliasingService {
  using AliasingService::AliasingService;

  static void Describe(TypeBuilder<TestAccount>& type) {
    type.Name("TestAccount").Bases<AliasingService>().Constructor<AliasingServiceDefinition>();
  }

  bool IsLoggedIn() const override { return true; }
  std::string ServiceIdentifier() const override { return "test"; }
  std::string UniqueIdentifier() const override { return "player"; }
  void AuthorizeDataPoints(DataPointClient& client, const DataPointIds& ids,
                           DataPointCallback callback) override {
    client.LoginWithGooglePlay(ids, {}, std::move(callback));
  }
  void Login(ResultCallback callback) override { callback(true); }
  void Logout(Action callback) override { callback(); }
};

/// The shipped cloud configuration against a host, on any number of devices, one at a time.
class CloudTest : public WithCore<StandInsTest> {
 protected:
  CloudTest() {
    Data::RegisterTypes();
    RegisterDataPointTypes();
    ReflectionUtility::Register<TestAccount>();
  }

  /// Ends the running game without warning, and starts one on the device of that name.
  void StartOn(const std::string& deviceName) {
    conflict.reset();
    resolution.reset();
    Core::Terminate();
    FinishRequests();
    device.Options().paths.persistentData = folder / deviceName;
    device.Reopen();
    StartCore(ShippedNode("data"), ShippedNode("gameHostClient"), ShippedNode("dataPointService"),
              R"({"dataPointService":
        {"aliasingServices": [{"dataPointAliasingServiceType": "TestAccount"}]}})",
              patch);
    Store().DataConflict.Subscribe(listener, [this](const auto& raised) { conflict = raised; });
    Store().DataConflictResolutionFinished.Subscribe(
        listener, [this](const auto& status) { resolution = status; });
    Settle();
    ASSERT_TRUE(Core::IsInitialized());
  }

  /// Lets every request run its course, retries included.
  void Settle() {
    for (int second = 0; second < 20; ++second) {
      FinishRequests();
      world.Step(1);
    }
  }

  static Data::IDataService& Store() { return *Core::Data(); }
  static DataPointService& Service() { return *Core::GetService<DataPointService>(); }
  static GameHost::GameHostClient& HostClient() { return *Service().Client().HostClient(); }
  static CachedDataPointDataProvider& Provider() {
    return *DataPointService::TryGetValidDataProvider<CachedDataPointDataProvider>("Cloud");
  }

  static int Gold() { return Store().GetProperty<int>("gold")->Value(); }
  static void StartSavingGold(int gold, ResultCallback callback = {}) {
    Store().GetProperty<int>("gold")->SetValue(gold);
    Store().SaveImmediately("Cloud", std::move(callback));
  }
  /// What the save answered, if it did.
  std::optional<bool> SaveGold(int gold) {
    std::optional<bool> saved;
    StartSavingGold(gold, [&saved](bool success) { saved = success; });
    Settle();
    return saved;
  }

  /// Links the account as the game does, and leaves the answer in `linked`.
  void Link() {
    linked.reset();
    Service().AssignAlias("Cloud", std::nullopt, [this](bool success) {
      linked = success;
      if (success) {
        Provider().SetSaveToServer(true);
      }
    });
    Settle();
  }

  /// The gold in a data point on the host; that of this device's, unless another is given.
  std::optional<int> HostedGold(const std::string& dataPointId = {}) {
    std::optional<int> gold;
    Service().CreateReadOnlyDataContainer(
        dataPointId.empty() ? Provider().DataPointId() : dataPointId, "Cloud",
        [&gold](const auto& container) {
          if (container->IsInitialized()) {
            gold = container->template GetPropertyValue<int>("gold", -1);
          }
        });
    Settle();
    return gold;
  }

  test::TemporaryFolder folder;
  test::TestHost host{Server(), folder / "host.db"};
  /// Merged over the configuration.
  std::string patch = "{}";
  std::shared_ptr<Data::DataConflict> conflict;
  std::optional<Data::DataConflictResolutionStatus> resolution;
  std::optional<bool> linked;
  LifetimeScope listener;
  LogCapture log;
};

}  // namespace gb::Vorlen::DataPoints
