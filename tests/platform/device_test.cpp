#include "platform/device/device.h"

#include <gmock/gmock.h>

#include "support/temporary_device.h"

namespace gb::platform {
namespace {

using testing::HasSubstr;

TEST(Device, RefusesASecondGameOnTheSameFolderUntilTheFirstEnds) {
  test::TemporaryDevice device;
  const auto second = Device::Open(device.Options());
  ASSERT_FALSE(second);
  EXPECT_THAT(second.GetError().message, HasSubstr(device->Paths().persistentData));
  EXPECT_NO_THROW(device.Reopen());
}

TEST(Device, NamesAFolderItCannotUse) {
  const test::TemporaryFolder folder;
  WriteFile(folder / "file", "").OrThrow();
  const auto device = Device::Open({.paths = DevicePaths::Under(folder / "file/data/")});
  ASSERT_FALSE(device);
  EXPECT_THAT(device.GetError().message, HasSubstr(folder / "file/data "));
}

TEST(Device, FindsAResourceByItsWholeNameWithoutTheExtension) {
  test::TemporaryDevice device;
  device.WriteResource("test/dataCheaper.json", "cheap");
  EXPECT_EQ(device->LoadResource("test/dataCheaper"), "cheap");
  EXPECT_EQ(device->LoadResource("test/data"), std::nullopt);
  EXPECT_EQ(device->LoadResource("nowhere/data"), std::nullopt);
}

TEST(Locale, ReadsPosixNames) {
  const std::pair<const char*, Locale> cases[] = {
      {"pt_BR.UTF-8", {"pt", "BR"}}, {"de_DE@euro", {"de", "DE"}}, {"pl", {"pl", ""}},
      {"C.UTF-8", {"en", "US"}},     {"POSIX", {"en", "US"}},      {"", {"en", "US"}},
  };
  for (const auto& [name, locale] : cases) {
    EXPECT_EQ(Locale::Parse(name), locale) << name;
  }
}

}  // namespace
}  // namespace gb::platform
