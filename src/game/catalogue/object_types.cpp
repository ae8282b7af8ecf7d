/*
 * Maps catalogue ids to names through a small table of runs, each a first id with a list of names
 * for the ids that follow it. `ObjectName` searches the runs and `AllObjectIds` walks them, so a
 * new object needs its enumerator and its name at the same position. The large gaps between the
 * runs cost no storage.
 */
#include "game/catalogue/object_types.h"

#include <span>

#include "game/project_constants.h"

namespace gb {
namespace {

// Named by position, counting up from `ProjectConstants::diamondId`.
constexpr std::string_view kSpecialNames[] = {"Diamond", "GoldBonus", "Key"};

// clang-format off
constexpr std::string_view kBaseNames[] = {
    "Mug", "GlassBottle", "Plate", "Brick", "WoodenPlank",
    "ToiletSeat", "Corn", "VhsCassette", "PorcelainBird", "MobilePhone",
    "OldCan", "WoodenLog", "Buggy", "Flowerpot", "SteeringWheel",
    "AlarmClock", "ToyGun", "ActionFigure", "RubiksCube", "Helmet",
    "Keyboard", "CompactDisc", "Briefcase", "Skateboard", "Pumpkin",
    "BaseballBat", "Matriochka", "Toilet", "CeramicJug", "Boomerang",
    "GeometricalSphere", "ChemicalBond", "MotorcycleHelmet", "OldPhone", "NorseHammer",
    "Gamepad", "ToyShovel", "Pineapple", "GlassBall", "GameConsoleA",
    "Camera", "PlasticOrnament", "CyberCar", "Gauntlet", "GameConsoleB",
    "Drone", "GoldBar", "Shield", "OldMobilePhone", "Calculator",
    "QuestionMarkCube", "ScifiRifle", "ToyExcavator", "CashRegister", "TortoiseShell",
    "PiggyBank", "VoxelCube", "PlasticGardenChair", "PortableRadio", "FruitCrate",
    "CatMug", "OldPc", "Djembe", "Kettle", "BastetStatue",
    "GoldenCup", "FidgetSpinner", "FrogToy", "Megaphone", "ElectricFan",
    "ToyGoKart", "ChineseDragon", "Hairbrush", "Ufo", "ElectricGuitar",
    "Lightbulb", "CrashTestDummy", "ElephantStatue", "Headphones", "LuckyCat",
};

// Must keep the order of the enumerators from Cucumber on, because a name is found by its offset:
// id 1002 is offset 2, Earth.
constexpr std::string_view kPrizeNames[] = {
    "Cucumber", "ElectricDrill", "Earth", "ChatteringTeeth", "VenetianMask",
};

// Follows `ShreddableSlotsObjectType` from Robot on in the same way.
constexpr std::string_view kSlotsShopNames[] = {
    "Robot", "EiffelTower", "Scarab", "Award",
    "CoffeeMachine", "Maracas", "FuturisticHelmet", "TennisRacket",
    "ElectronicKeyboard", "Lantern", "CrashTestDummyHead", "PartySpeaker",
};
// clang-format on

static_assert(std::ssize(kBaseNames) == static_cast<int>(ShreddableObjectType::EndOfBaseItems));

/// A run of consecutive ids.
struct IdRun {
  int first;
  std::span<const std::string_view> names;
};

// Kept in ascending order of first id, since `AllObjectIds` promises sorted ids and does not sort.
// The runs must not overlap, or the earlier one would hide names of the later.
constexpr IdRun kRuns[] = {
    {ProjectConstants::diamondId, kSpecialNames},
    {static_cast<int>(ShreddableObjectType::Mug), kBaseNames},
    {static_cast<int>(ShreddableObjectType::Cucumber), kPrizeNames},
    {static_cast<int>(ShreddableSlotsObjectType::Robot), kSlotsShopNames},
};

}  // namespace

std::string_view ObjectName(int id) {
  for (const IdRun& run : kRuns) {
    // The end is exclusive: the 80 base names cover 0 to 79, so `EndOfBaseItems` itself, 80,
    // matches no run and gets the empty name.
    if (id >= run.first && id < run.first + std::ssize(run.names)) {
      return run.names[id - run.first];
    }
  }
  return {};
}

const std::vector<int>& AllObjectIds() {
  // Built on the first call and kept for the rest of the run, so callers may hold on to the
  // reference.
  static const std::vector<int> ids = [] {
    std::vector<int> all;
    for (const IdRun& run : kRuns) {
      for (int offset = 0; offset < std::ssize(run.names); ++offset) {
        all.push_back(run.first + offset);
      }
    }
    return all;
  }();
  return ids;
}

}  // namespace gb
