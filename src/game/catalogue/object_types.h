#pragma once

#include <string_view>
#include <vector>

namespace gb {

/// The catalogue ids of the objects sold for gold, followed by the challenge prizes.
enum class ShreddableObjectType : int {
  Mug,
  GlassBottle,
  Plate,
  Brick,
  WoodenPlank,
  ToiletSeat,
  Corn,
  VhsCassette,
  PorcelainBird,
  MobilePhone,
  OldCan,
  WoodenLog,
  Buggy,
  Flowerpot,
  SteeringWheel,
  AlarmClock,
  ToyGun,
  ActionFigure,
  RubiksCube,
  Helmet,
  Keyboard,
  CompactDisc,
  Briefcase,
  Skateboard,
  Pumpkin,
  BaseballBat,
  Matriochka,
  Toilet,
  CeramicJug,
  Boomerang,
  GeometricalSphere,
  ChemicalBond,
  MotorcycleHelmet,
  OldPhone,
  NorseHammer,
  Gamepad,
  ToyShovel,
  Pineapple,
  GlassBall,
  GameConsoleA,
  Camera,
  PlasticOrnament,
  CyberCar,
  Gauntlet,
  GameConsoleB,
  Drone,
  GoldBar,
  Shield,
  OldMobilePhone,
  Calculator,
  QuestionMarkCube,
  ScifiRifle,
  ToyExcavator,
  CashRegister,
  TortoiseShell,
  PiggyBank,
  VoxelCube,
  PlasticGardenChair,
  PortableRadio,
  FruitCrate,
  CatMug,
  OldPc,
  Djembe,
  Kettle,
  BastetStatue,
  GoldenCup,
  FidgetSpinner,
  FrogToy,
  Megaphone,
  ElectricFan,
  ToyGoKart,
  ChineseDragon,
  Hairbrush,
  Ufo,
  ElectricGuitar,
  Lightbulb,
  CrashTestDummy,
  ElephantStatue,
  Headphones,
  LuckyCat,
  EndOfBaseItems = 80,
  Cucumber = 1000,
  ElectricDrill,
  Earth,
  ChatteringTeeth,
  VenetianMask,
  Count,
};

/// The catalogue ids of the objects sold for crystals.
enum class ShreddableSlotsObjectType : int {
  Robot = 10000,
  EiffelTower,
  Scarab,
  Award,
  CoffeeMachine,
  Maracas,
  FuturisticHelmet,
  TennisRacket,
  ElectronicKeyboard,
  Lantern,
  CrashTestDummyHead,
  PartySpeaker,
  Count,
};

/// The name under which an object's model, picture and term are filed; empty for an unknown id.
std::string_view ObjectName(int id);

/// Every id that has a name, in ascending order: the three special objects come first.
const std::vector<int>& AllObjectIds();

inline std::string_view ToString(ShreddableObjectType type) {
  return ObjectName(static_cast<int>(type));
}

inline std::string_view ToString(ShreddableSlotsObjectType type) {
  return ObjectName(static_cast<int>(type));
}

}  // namespace gb
