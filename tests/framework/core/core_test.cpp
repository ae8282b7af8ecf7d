/*
 * Drives the core through start, stop, restart and shutdown with small services that record their
 * own starts and stops in the shared list `steps`, so a test checks order by comparing that list.
 * The services form a chain: Slow requires IStore, which a Store supplies, and Last asks to come
 * after Slow. Slow needs a frame, so a start is complete only once the world has stepped, and
 * `slowOutcome` decides how that start ends. The fixture registers Last and Slow and resets both
 * globals; the store is left to the tests, because its absence is itself a case.
 */
#include <gmock/gmock.h>

#include "framework/utility/component_host_service.h"
#include "support/core_fixture.h"

namespace gb::Vorlen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> steps;
enum class Outcome { Succeeds, Fails, Throws } slowOutcome;

template <char Letter>
class Noting : public CoreService {
  // The braces build a two-character string from a list of chars, so Store<'A'> adds "+A" here and
  // "-A" when it stops.
  void Initialize() override { steps.push_back({'+', Letter}); }
  void Deinitialize() override { steps.push_back({'-', Letter}); }
};

class IStore : public virtual ICoreService {
 public:
  static void Describe(TypeBuilder<IStore>& type) {
    // Services are looked up by this type, so two registered implementations of it clash and the
    // core refuses to start.
    type.Name("Test.IStore").Bases<ICoreService>().ServiceIdentifyingType();
  }
};

template <char Letter>
class Store final : public Noting<Letter>, public IStore {
 public:
  static void Describe(TypeBuilder<Store>& type) {
    type.Name(std::string("Test.Store") + Letter).template Bases<IStore>();
  }
};

/// Takes a frame to start, and one to stop.
class Slow final : public AsyncCoreService {
 public:
  static void Describe(TypeBuilder<Slow>& type) {
    type.Name("Test.Slow").Bases<AsyncCoreService>().RequiredServices<IStore>();
    // Without this a failed Slow would not fail the whole start. The configuration can still
    // override it by listing the type as ignored.
    type.FailCoreInitializationOnServiceInitializationFail();
  }

 private:
  void Initialize(std::function<void(bool)> callback) override {
    // The throw comes before anything is posted, so this outcome leaves no "+S" mark, while Fails
    // does leave one.
    if (slowOutcome == Outcome::Throws) {
      throw std::runtime_error("jammed");
    }
    // The outcome is read when the posted action runs, one frame later, not when Initialize is
    // called.
    World::Current().Post(this, [callback] {
      steps.emplace_back("+S");
      callback(slowOutcome == Outcome::Succeeds);
    });
  }

  void Deinitialize(Action callback) override {
    World::Current().Post(this, [callback] {
      steps.emplace_back("-S");
      callback();
    });
  }
};

class Last final : public Noting<'L'> {
 public:
  static void Describe(TypeBuilder<Last>& type) {
    type.Name("Test.Last").Bases<CoreService>();
    // These names only set an order and need not exist: "Test.Absent" is never registered and the
    // core still starts. Naming Test.Loop closes a cycle once Loop is registered, because Loop
    // requires Last.
    type.InitializeAfterServices<>({"Test.Slow", "Test.Absent", "Test.Loop"});
  }
};

class Loop final : public Noting<'O'> {
 public:
  static void Describe(TypeBuilder<Loop>& type) {
    type.Name("Test.Loop").Bases<CoreService>().RequiredServices<Last>();
  }
};

class ServiceRegistryTest : public CoreTest {
 protected:
  ServiceRegistryTest() {
    steps.clear();
    slowOutcome = Outcome::Succeeds;
    ReflectionUtility::Register<Last, Slow>();
    Core::InitializationFailed.Subscribe(watching, [this] { ++failures; });
  }

  LifetimeScope watching;
  int failures = 0;
  LogCapture log;
};

TEST_F(ServiceRegistryTest, StartsInDependencyOrderAndStopsInReverse) {
  ReflectionUtility::Register<Store<'A'>>();
  // Automatic initialization is off, so the configuration is loaded but no service is made until
  // Core::Initialize is called.
  ASSERT_FALSE(StartCore(R"({"servicesFacade": {"initializeCoreAutomatically": false}})"));
  EXPECT_EQ(Core::GetService<IStore>(), nullptr);

  Core::Initialize();
  EXPECT_TRUE(Core::ComponentHost()->IsInitialized());
  // Slow has not called back yet, so Last is still waiting behind it. The next Step lets both
  // finish.
  EXPECT_FALSE(Core::GetService<Last>()->IsInitialized());
  Step();
  EXPECT_TRUE(Core::IsInitialized());

  const Handle<IStore> first = Core::GetService<IStore>();
  // When this event is raised the services can no longer be looked up, yet the old objects still
  // exist. They are gone by the time the restart has finished.
  Core::Deinitialized.SubscribeOnce(watching, [&] {
    EXPECT_EQ(Core::GetService<IStore>(), nullptr);
    EXPECT_TRUE(first) << "a service may be the one that asked for the restart";
  });
  ASSERT_TRUE(RestartCore());
  EXPECT_THAT(steps, ElementsAre("+A", "+S", "+L", "-L", "-S", "-A", "+A", "+S", "+L"));
  EXPECT_FALSE(first);
  EXPECT_NE(Core::GetService<Store<'A'>>(), nullptr);
  EXPECT_THAT(log.lines, ElementsAre());
}

TEST_F(ServiceRegistryTest, AnUnsoundSetOfServicesFailsBeforeAnyIsMade) {
  EXPECT_FALSE(StartCore());
  EXPECT_THAT(log.lines.back(), HasSubstr("'Test.Slow' are not set up correctly.\nMissing required "
                                          "services: 'IStore'.\nCheck"));

  // The missing store is now there, but Loop requires Last and Last comes after Loop, so no order
  // exists.
  ReflectionUtility::Register<Store<'A'>, Loop>();
  EXPECT_FALSE(StartCore());
  EXPECT_THAT(log.lines.back(), HasSubstr("Cyclic dependency found on item 'Last'"));

  // Registrations add up, so the cycle is still present, yet the last message is now about the two
  // stores.
  ReflectionUtility::Register<Store<'B'>>();
  EXPECT_FALSE(StartCore());
  EXPECT_THAT(log.lines.back(), HasSubstr("types:\n'IStore': 'StoreA', 'StoreB', \n"));
  EXPECT_EQ(failures, 3);
  EXPECT_TRUE(Core::Services().empty());
}

TEST_F(ServiceRegistryTest, ARetryFirstStopsWhatTheFailedStartLeftRunning) {
  ReflectionUtility::Register<Store<'A'>>();
  slowOutcome = Outcome::Throws;
  EXPECT_FALSE(StartCore());
  EXPECT_THAT(log.lines, ElementsAre("Exception while generating config:\njammed",
                                     "Core initialization failed. Service that failed to "
                                     "initialize is 'Test.Slow'"));

  slowOutcome = Outcome::Fails;
  Core::Initialize();
  Step();
  EXPECT_EQ(failures, 2);

  slowOutcome = Outcome::Succeeds;
  Core::Initialize();
  Step();
  EXPECT_TRUE(Core::IsInitialized());
  // The throw leaves A running, so the first retry begins with "-A". The second attempt records
  // "+S" and then fails; the last retry stops A again but not Slow, which never counted as
  // started.
  EXPECT_THAT(steps, ElementsAre("+A", "-A", "+A", "+S", "-A", "+A", "+S", "+L"));
}

TEST_F(ServiceRegistryTest, AnIgnoredFailureHoldsUpNeitherStartNorStop) {
  ReflectionUtility::Register<Store<'A'>>();
  for (const Outcome outcome : {Outcome::Fails, Outcome::Throws}) {
    steps.clear();
    slowOutcome = outcome;
    ASSERT_TRUE(
        StartCore(R"({"servicesFacade": {"ignoredInitializationFailureTypes": ["Test.Slow"]}})"));
    // No Step is needed: Slow is the one service that takes a frame to stop, and it never started.
    Core::Deinitialize();
    EXPECT_FALSE(Core::IsInitialized());
    const std::vector<std::string> expected =
        outcome == Outcome::Fails ? std::vector<std::string>{"+A", "+S", "+L", "-L", "-A"}
                                  : std::vector<std::string>{"+A", "+L", "-L", "-A"};
    EXPECT_EQ(steps, expected);
  }
}

TEST_F(ServiceRegistryTest, AShutDownStopsTheServicesAndLeavesTheCoreSceneStanding) {
  ReflectionUtility::Register<Store<'A'>>();
  ASSERT_TRUE(StartCore());
  const Handle<Node> scene = Core::Scene();
  EXPECT_EQ(scene->Name(), "Core");

  bool stopped = false;
  // Slow delays the end of the shutdown by a frame, so both flags can be seen set before the Step
  // and cleared after it.
  Core::ShutDown([&] { stopped = true; });
  EXPECT_TRUE(Core::IsShuttingDown());
  EXPECT_TRUE(Core::IsDeinitializing());
  Step();
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(Core::IsShuttingDown() || Core::IsDeinitializing() || Core::IsInitialized());
  EXPECT_THAT(steps, ElementsAre("+A", "+S", "+L", "-L", "-S", "-A"));
  EXPECT_EQ(&Core::Scene(), scene.Get());

  // Shutting down kept the scene; it takes this separate deinitialization to destroy it.
  Core::Deinitialize();
  Step();
  EXPECT_FALSE(scene);
}

TEST_F(ServiceRegistryTest, TheConfigurationPicksAnImplementation) {
  ReflectionUtility::Register<Store<'A'>>();
  const auto hostedBy = [](std::string_view name) {
    return fmt::format(
        R"({{"servicesFacade": {{"servicesConfig": {{"componentHostServiceType": "{}"}}}}}})",
        name);
  };
  // An unknown type name is logged and leaves the core running without a host, whereas a known
  // type of the wrong kind, as below, fails the start.
  EXPECT_TRUE(StartCore(hostedBy("Test.Absent")));
  EXPECT_EQ(Core::ComponentHost(), nullptr);
  EXPECT_THAT(log.lines, Contains(HasSubstr("Test.Absent was not found")));

  EXPECT_FALSE(StartCore(hostedBy("Test.StoreA")));
  EXPECT_THAT(log.lines, Contains(HasSubstr("'Test.StoreA' is not an implementation of")));
}

TEST_F(ServiceRegistryTest, ACorruptedConfigurationIsAFailedStart) {
  device.WriteResource("Core/config.json", "{oops}");
  Core::Initialize();
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(log.lines, Contains("Corrupted config file. Check config.json."));
}

}  // namespace
}  // namespace gb::Vorlen
