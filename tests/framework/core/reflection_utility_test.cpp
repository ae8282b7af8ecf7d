/*
 * Checks how reflected types are found by name, in current, former, array and generic spellings,
 * and how instances are created from those names. Gear supplies the description both tests build
 * on: a name, a former name and a constructor that takes an int.
 */
#include <gmock/gmock.h>

#include "support/core_fixture.h"

namespace gb::Vorlen {
namespace {

struct Gear {
  explicit Gear(int count = 0) : teeth(count) {}
  int teeth;

  static void Describe(TypeBuilder<Gear>& type) {
    type.Name("Shop.Gear", "Shop").FormerlyKnownAs("Old.Cog, Old").Constructor<int>();
  }
};

using ReflectionUtilityTest = CoreTest;

TEST_F(ReflectionUtilityTest, ResolvesEveryFormOfName) {
  LogCapture log;
  ReflectionUtility::Register<Array<Gear>, std::vector<Gear>>();
  std::string nested = "Shop.Gear, Shop";
  for (int i = 0; i < 1000; ++i) {
    // Wraps the name in a thousand generic levels, which must still end in a plain null.
    nested = "A`1[[" + nested + "]], B";
  }
  const std::pair<std::string, const Type*> cases[] = {
      {"Shop.Gear", &TypeOf<Gear>()},
      {"Shop.Gear, Shop, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", &TypeOf<Gear>()},
      {"Old.Cog, Old", &TypeOf<Gear>()},
      {"Old.Cog[], Old", &TypeOf<Array<Gear>>()},
      {"System.Collections.Generic.List`1[[Old.Cog, Old]], mscorlib", &TypeOf<std::vector<Gear>>()},
      {"Shop.Gear, Elsewhere", nullptr},
      {"Unknown`1[[Shop.Gear, Shop]], Shop", nullptr},
      {"Unknown`1[[Shop.Gear, Shop], Shop", nullptr},
      {nested, nullptr},
      {"", nullptr},
  };
  for (const auto& [name, type] : cases) {
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames(name), type) << name;
  }
}

TEST_F(ReflectionUtilityTest, CreatesOnlyWhatWasAskedFor) {
  ReflectionUtility::Register<Gear>();
  ReflectionUtility::AddFormerTypeName("Shop.Gear", "Wheel");
  // Repeating a former name for the same type is harmless; claiming it for another type throws.
  ReflectionUtility::AddFormerTypeName("Shop.Gear", "Wheel");
  EXPECT_THROW(ReflectionUtility::AddFormerTypeName(TypeOf<int>(), "Wheel"), std::invalid_argument);

  EXPECT_EQ(ReflectionUtility::CreateInstance<Gear>("Wheel", 12)->teeth, 12);
  // Arguments are not converted: a float finds no constructor that takes an int, so the result is
  // null.
  EXPECT_EQ(ReflectionUtility::CreateInstance<Gear>("Wheel", 1.5f), nullptr);
  EXPECT_EQ(ReflectionUtility::CreateInstance<ICoreService>("Wheel"), nullptr);
  EXPECT_EQ(&ISmartProperty::Create(TypeOf<std::string>())->ValueType(), &TypeOf<NullableString>());
}

}  // namespace
}  // namespace gb::Vorlen
