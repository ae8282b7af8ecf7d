/*
 * Runs the machine with real physics and checks how objects are spawned, fed, broken into
 * fragments and paid for. An object waits, is fed or dragged into the rolls, loses its fragments
 * to damage, and pays once when nearly all its health is gone or the toothpick ends it. Handles
 * tell whether an object still exists, and the number of dynamic bodies shows whether pieces are
 * left behind. Falls differ from run to run, so the tests of pace use limits, sums and repeated
 * tries, not exact times.
 */
#include <algorithm>
#include <set>

#include "engine/physics/physics.h"
#include "game/catalogue/object_types.h"
#include "game/settings/quality_controller.h"
#include "game/shredding/draggable_controller.h"
#include "game/shredding/fragment_particles_pool_manager.h"
#include "game/shredding/shredded_object_fragment.h"
#include "game/timers/auto_shredd_controller.h"
#include "rules_fixture.h"

namespace gb {
namespace {

using ObjectState = ShreddedObject::ShreddedObjectState;

/// The toothpick ends any object this long after it went in.
constexpr double kRescueSeconds = 10;
constexpr int kToilet = static_cast<int>(ShreddableObjectType::Toilet);

class ShreddingTest : public RulesTest {
 protected:
  /// Runs until the object is paid for, and gives the seconds that took. No part of it may get
  /// past the rolls in one piece.
  double SecondsToFinish(const Handle<ShreddedObject>& object) {
    const double start = Clock::Time();
    // A copy, as the object may vanish while this runs. A fragment that is gone gives null and is
    // skipped.
    const auto fragments = object->Fragments();
    bool paid = false;
    const Connection connection =
        object->onShreddingFinished.Connect([&](bool result, int) { paid = result; });
    float lowest = 1;
    // Called over and over while time runs, so it also samples the height of each fragment still
    // intact and keeps the lowest.
    const auto finished = [&] {
      for (const ShreddedObjectFragment* fragment : fragments) {
        if (fragment && fragment->IsIntact()) {
          lowest = std::min(lowest, fragment->GetNode().Position().y);
        }
      }
      return paid;
    };
    // Gives up after 14 seconds, 4 more than the toothpick needs to step in.
    EXPECT_TRUE(RunUntil(finished, kRescueSeconds + 4));
    // An intact fragment this low has fallen through the rolls without being broken.
    EXPECT_GT(lowest, 0.05f);
    return Clock::Time() - start;
  }

  double SecondsToShred(int id) {
    const Handle<ShreddedObject> object = Spawn(id);
    Feed();
    return SecondsToFinish(object);
  }

  double SecondsToShredTheFirstFew() {
    double total = 0;
    for (int id = 0; id < 20; ++id) {
      total += SecondsToShred(id);
    }
    return total;
  }

  static int Bodies() { return Physics::Current().DynamicBodyCount(); }

  static int Intact(const ShreddedObject& object) {
    return static_cast<int>(std::ranges::count_if(
        object.Fragments(), [](const auto& fragment) { return fragment && fragment->IsIntact(); }));
  }
};

TEST_F(ShreddingTest, KnivesFreeTheFragmentsOverTimeAndTheyVanish) {
  StartGame();
  Spawn(kMug);
  int freed = 0;
  std::set<std::int64_t> framesWithBreaks;
  // Each update stands for one freed fragment. The set keeps a frame once, so its size tells over
  // how many frames the breaking was spread.
  Waiting().onShreddingUpdate.Subscribe(Lifetime::Forever(), [&](float) {
    ++freed;
    framesWithBreaks.insert(Clock::Frame());
  });
  // Counted before feeding, while nothing is broken. The handle is taken now too, because
  // Waiting() gives the next object once this one is in the machine.
  const int fragments = Intact(Waiting());
  const Handle<ShreddedObject> mug = Waiting();

  Feed();
  SecondsToFinish(mug);
  EXPECT_EQ(SaveDataManager::GetLong(SaveKeys::kGold), 50);
  EXPECT_EQ(Waiting().State(), ObjectState::Intact);

  RunFor(20);
  EXPECT_EQ(freed, fragments);
  EXPECT_GT(framesWithBreaks.size(), 12);
  EXPECT_FALSE(mug);
  // The one body left is the next object, still waiting, so the mug's fragments are all gone.
  EXPECT_EQ(Bodies(), 1);
  EXPECT_EQ(Progression().Gold(), 50);
}

TEST_F(ShreddingTest, EveryObjectTakesThreeToEightSeconds) {
  StartGame();
  const auto onPace = testing::AllOf(testing::Ge(3), testing::Le(8));
  int rescued = 0;
  for (const int id : AllObjectIds()) {
    SCOPED_TRACE(ObjectName(id));
    // Three tries at most, and one on pace is enough. An object taking 11 seconds and then 6
    // passes, but its first try still counts among the rescued.
    std::vector<double> tries = {SecondsToShred(id)};
    rescued += tries.front() >= kRescueSeconds ? 1 : 0;
    // Every fall is different, so a lucky or an unlucky one is tried again.
    while (!testing::Value(tries.back(), onPace) && tries.size() < 3) {
      tries.push_back(SecondsToShred(id));
    }
    EXPECT_THAT(tries, testing::Contains(onPace));
  }
  EXPECT_LE(rescued, 5);
}

TEST_F(ShreddingTest, TheBeltFeedsEveryObjectAndNothingPilesUp) {
  // Stored before the start and longer than the whole test, so the belt runs throughout and no
  // object has to be fed by hand.
  platform::Prefs().SetInt(DeviceKeys::kAutoShredTimeLeft, 100'000);
  StartGame();
  int mostBodies = 0;
  for (const int id : AllObjectIds()) {
    SCOPED_TRACE(ObjectName(id));
    SecondsToFinish(Spawn(id));
    mostBodies = std::max(mostBodies, Bodies());
  }
  EXPECT_LT(mostBodies, 200);

  Game().ToggleAutoShred(false);
  RunFor(45);
  EXPECT_EQ(Bodies(), 1);
  Waiting().Discard();
  Step();
  // With the last object discarded, all 300 particles must be back in the pool. A lower number
  // would mean that some were never returned.
  EXPECT_EQ(FragmentParticlesPoolManager::Instance().AvailableCount(), 300);
}

TEST_F(ShreddingTest, EveryPhysicsPresetPlaysAndMayChangeMidway) {
  StartGame();
  QualityController& quality = QualityController::Instance();
  for (int preset = 0; preset < 6; ++preset) {
    SCOPED_TRACE(preset);
    quality.SetPhysicsQualityData(QualityController::PhysicsQuality{preset}, true, true);
    double total = 0;
    for (const int id : {kMug, kBrick, kToilet}) {
      total += SecondsToShred(id);
    }
    EXPECT_LT(total / 3, 8);
  }

  const Handle<ShreddedObject> brick = Spawn(kBrick);
  Feed();
  RunFor(1);
  // Edits the live custom preset and then applies it with the brick already in the rolls, so its
  // fragments must cope with the change midway.
  quality.PhysicsQualityDataCustom().fragmentColliderType = FragmentColliderType::Sphere;
  quality.SetPhysicsQualityData(QualityController::PhysicsQuality::Custom, true, true);
  SecondsToFinish(brick);
}

TEST_F(ShreddingTest, DamageAndSpeedUpgradesShortenIt) {
  StartGame();
  // The sum over twenty objects evens out single lucky falls. If it is 100 seconds, the damage
  // upgrade must bring it below 75 and the speed upgrade below 92.
  const double plain = SecondsToShredTheFirstFew();

  SaveDataManager::SetInt(SaveKeys::kUpgradeDamage, 100);
  StartGame();
  EXPECT_LT(SecondsToShredTheFirstFew(), plain * 0.75);

  // Taken back, so that the last run measures speed alone.
  SaveDataManager::SetInt(SaveKeys::kUpgradeDamage, 0);
  SaveDataManager::SetInt(SaveKeys::kUpgradeSpeed, 100);
  StartGame();
  EXPECT_LT(SecondsToShredTheFirstFew(), plain * 0.92);
}

TEST_F(ShreddingTest, AnObjectThrownToTheGroundPaysNothing) {
  StartGame();
  const Handle<ShreddedObject> mug = Spawn(kMug);
  RunFor(0.5);
  DragWithoutLettingGo({0.5f, 0.33f}, {0.8f, 0.33f});
  // The pointer leaves the window with the object still held, and the release comes after that.
  Input::Current().Submit(PointerMove{Display::Current().FromWindowFraction({1.2f, 0.2f})});
  LetGo();

  ASSERT_TRUE(RunUntil([&] { return !mug; }, 3));
  EXPECT_EQ(Progression().Gold(), 0);
  EXPECT_EQ(Progression().ShreddedItemsCurrentLevel(), 0);
  EXPECT_EQ(Waiting().State(), ObjectState::Intact);
}

TEST_F(ShreddingTest, DraggingStaysInReachAndEndsWhenSwitchedOff) {
  StartGame();
  RunFor(0.5);
  DragWithoutLettingGo({0.5f, 0.33f}, {0, 1});
  // The pointer went to the window's corner, but the object stops at the edge of its reach.
  EXPECT_NEAR(Waiting().GetNode().Position().x, -0.2f, 0.005f);
  EXPECT_NEAR(Waiting().GetNode().Position().z, -2.4f, 0.005f);

  // Switched off in the middle of a drag, which lets the object go without waiting for the
  // pointer.
  GameManager::SetDragElementsEnabled(false);
  EXPECT_EQ(Waiting().State(), ObjectState::Released);
  LetGo();
  Input::Current().Submit(PointerPress{{100, 100}});
  Step();
  EXPECT_FALSE(Waiting().Draggable().IsDragging());
}

TEST_F(ShreddingTest, WithTwoSlotsTheNextWaitsWhileOneIsShredded) {
  SaveDataManager::SetInt(SaveKeys::kUpgradeMultipleShred, 1);
  StartGame();
  const Handle<ShreddedObject> first = Spawn(kMug);
  Feed();
  ASSERT_TRUE(RunUntil([&] { return &Waiting() != first; }, 1));

  const Handle<ShreddedObject> replaced = Waiting();
  // Replaces the object that waits and must leave the one in the rolls alone.
  Spawn(kBrick);
  Step();
  EXPECT_FALSE(replaced);
  EXPECT_EQ(first->State(), ObjectState::Shredded);

  Feed();
  // The mug's 50 and the brick's 60, each paid on its own.
  EXPECT_TRUE(RunUntil([] { return Progression().Gold() == 50 + 60; }, kRescueSeconds + 1));

  // One slot is empty now, and the respawn must still find the waiting object.
  const Handle<ShreddedObject> waiting = Waiting();
  EXPECT_NE(&Spawn(kMug), waiting.Get());
}

TEST_F(ShreddingTest, AFragmentFallsOnceMoreThanHalfItsNeighboursHave) {
  StartGame();
  ShreddedObject& brick = Spawn(kBrick);
  // No damage is passed on, so only the neighbours' rule can free a fragment here.
  brick.Traits().damagePercentToAdjecentFragments = 0;
  const auto& fragments = brick.Fragments();
  fragments[0]->SetAdjacentFragments({fragments[1], fragments[2], fragments[3], fragments[4]});
  // Fragment 0 gets four neighbours, those four have only fragment 0, and the others have none.
  for (std::size_t index = 1; index < fragments.size(); ++index) {
    fragments[index]->SetAdjacentFragments(index <= 4 ? std::vector{fragments[0]}
                                                      : std::decay_t<decltype(fragments)>{});
  }

  fragments[1]->FreeFragment();
  fragments[2]->FreeFragment();
  // Two of four is exactly half and not enough. The third makes it more than half, and the
  // fragment falls.
  EXPECT_TRUE(fragments[0]->IsIntact());
  fragments[3]->FreeFragment();
  EXPECT_FALSE(fragments[0]->IsIntact());

  const float progress = brick.GetShreddingProgress();
  // A fragment already freed takes no more damage, so the progress stands still.
  fragments[0]->AddDamage(1);
  EXPECT_EQ(brick.GetShreddingProgress(), progress);
}

TEST_F(ShreddingTest, AnObjectIsFinishedOnceAtHalfAPercentOfItsHealth) {
  StartGame();
  ShreddedObject& brick = Spawn(kBrick);
  // Leaves 0.6% of the health, which is not yet finished. The next hit leaves 0.4%, below the half
  // percent, and pays.
  brick.NotifyDamage(brick.MaxHp() * 0.994f);
  EXPECT_EQ(Progression().Gold(), 0);
  brick.NotifyDamage(brick.MaxHp() * 0.002f);
  // Frees what is left after the payment, which must not pay a second time: the gold stays at 60.
  for (ShreddedObjectFragment* fragment : brick.Fragments()) {
    fragment->FreeFragment();
  }
  EXPECT_EQ(Progression().Gold(), 60);
}

TEST_F(ShreddingTest, AMoveOnTheBeltIsToldOnceAndAFragmentMeshCanBePicked) {
  StartGame();
  ShreddedObject& brick = Spawn(kBrick);
  LifetimeScope owner;
  int moves = 0;
  brick.onMovedOnBelt.Subscribe(owner, [&] { ++moves; });
  brick.CallOnMovedOnBelt();
  brick.CallOnMovedOnBelt();
  EXPECT_EQ(moves, 1);

  // Starts here, so the one line expected below is that of the pick.
  const LogCapture log;
  const std::vector<MeshPtr> meshes = brick.GetRandomFragmentMeshes();
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_TRUE(std::ranges::any_of(brick.Fragments(), [&](const ShreddedObjectFragment* fragment) {
    return fragment->Asset().mesh == meshes.front();
  }));
  EXPECT_THAT(log.lines, ElementsAre(meshes.front()->Name()));
}

TEST_F(ShreddingTest, ATooHardObjectIsOnlyEndedByTheToothpick) {
  StartGame();
  const Handle<ShreddedObject> brick = Spawn(kBrick);
  // The game starts without upgrades, so the knives cannot harm the brick. It is whole after 9
  // seconds and ended by the toothpick before 12, with full pay.
  brick->Traits().upgradeLevelRequiredToDestroy = 3;
  const int fragments = Intact(*brick);
  Feed();
  RunFor(kRescueSeconds - 1);
  EXPECT_EQ(Intact(*brick), fragments);
  RunFor(3);
  EXPECT_EQ(Progression().Gold(), 60);
  EXPECT_FALSE(brick);
}

TEST_F(ShreddingTest, GroupsAndFragmentsOutliveTheirObject) {
  const LogCapture log;
  StartGame();
  ShreddedObject& toilet = Spawn(kToilet);
  Feed();
  // More than two bodies means that pieces are already loose when the object is taken away under
  // them.
  ASSERT_TRUE(RunUntil([] { return Bodies() > 2; }));
  toilet.Discard();
  RunFor(45);
  // Zero and not one: discarding the object in the rolls brings no next one.
  EXPECT_EQ(Bodies(), 0);
  EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("exception"))));
}

TEST_F(ShreddingTest, BehindAnotherScreenAutoShredPaysByTheClock) {
  StartGame();
  Spawn(kMug);
  AutoShreddController::Instance().OnVideoSuccess();
  Game().SetSimulateAutoShred(true);
  // Nothing is paid at 4.3 seconds and all of it at 4.4, so the time comes from the clock and not
  // from how the pieces fall.
  RunFor(4.3);
  EXPECT_EQ(Progression().Gold(), 0);
  RunFor(0.1);
  EXPECT_EQ(Progression().Gold(), 50);
}

}  // namespace
}  // namespace gb
