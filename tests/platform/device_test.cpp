/*
 * Checks the device layer against the real file system and environment: who may hold a data
 * folder, how a bad path is reported, how the store and resources are read, and how a locale is
 * worked out. The device tests work in temporary folders and provoke each failure with real files
 * and links. The locale tests compare parsed names with expected values, and one of them changes
 * the environment of the process and puts it back.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <tuple>

#include "support/temporary_device.h"

namespace gb::platform {
namespace {

using testing::HasSubstr;

TEST(Device, RefusesASecondGameOnTheSameFolderUntilTheFirstEnds) {
  test::TemporaryDevice device;
  // The first device is still open and holds the folder, so this must come back as an error that
  // names it.
  const auto second = Device::Open(device.Options());
  ASSERT_FALSE(second);
  EXPECT_THAT(second.GetError().message, HasSubstr(device->Paths().persistentData));
  // The same device can give the folder up and take it again, so its own lock must not stand in
  // the way.
  EXPECT_NO_THROW(device.Reopen());
}

// What stands where a folder belongs is named itself, and as what it is, not as a file that
// should be a folder.
TEST(Device, NamesWhatStandsWhereItsFolderBelongs) {
  const test::TemporaryFolder folder;
  WriteFile(folder / "file", "").OrThrow();
  std::filesystem::create_symlink(folder / "nowhere", folder / "dangling");
  // A link may be made before its target exists, so the two can point at each other.
  std::filesystem::create_symlink(folder / "loop-b", folder / "loop-a");
  std::filesystem::create_symlink(folder / "loop-a", folder / "loop-b");
  // Each case gives the path asked for, the cause and the entry to blame. For file/data that entry
  // is file, the part that stands in the way.
  const std::tuple<std::string, StoreCause, std::string> cases[] = {
      {"file", StoreCause::NotAFolder, "file"},
      {"file/data", StoreCause::NotAFolder, "file"},
      {"dangling", StoreCause::DanglingLink, "dangling"},
      {"dangling/data", StoreCause::DanglingLink, "dangling"},
      {"loop-a", StoreCause::LinkLoop, "loop-a"},
      {"loop-a/data", StoreCause::LinkLoop, "loop-a"},
  };
  for (const auto& [data, cause, named] : cases) {
    SCOPED_TRACE(data);
    const auto device = Device::Open({.paths = DevicePaths::Under(folder / data + "/")});
    ASSERT_FALSE(device);
    // The division joins the path before the space is added. The space marks the end of the path,
    // so a longer path in the message would not match.
    EXPECT_THAT(device.GetError().message, HasSubstr(folder / data + " "));
    EXPECT_EQ(device.GetError().cause, cause);
    EXPECT_THAT(device.GetError().files, testing::ElementsAre(folder / named));
  }
}

// The folder is still this game's, so its lock is no reason to give up the session.
TEST(Device, MakesItsStoreAnewWhenTheFileAloneIsDeleted) {
  test::TemporaryDevice device;
  device->Prefs().SetInt("first", 1);
  ASSERT_TRUE(device->Prefs().Save());
  std::filesystem::remove(device->Paths().StoreFile());
  device->Prefs().SetInt("second", 2);
  EXPECT_TRUE(device->Prefs().Save());
  device.Reopen();
  // This value was saved before the file went away, so the second save must write everything held,
  // not just the latest change.
  EXPECT_EQ(device->Prefs().GetInt("first"), 1);
  EXPECT_EQ(device->Prefs().GetInt("second"), 2);
}

TEST(Device, FindsAResourceByItsWholeNameWithoutTheExtension) {
  test::TemporaryDevice device;
  device.WriteResource("test/dataCheaper.json", "cheap");
  EXPECT_EQ(device->LoadResource("test/dataCheaper"), "cheap");
  // This is the beginning of an existing name and must not match. A folder that does not exist
  // gives an empty result too, not an error.
  EXPECT_EQ(device->LoadResource("test/data"), std::nullopt);
  EXPECT_EQ(device->LoadResource("nowhere/data"), std::nullopt);
}

TEST(Locale, ReadsPosixNames) {
  // The parts after the dot and the at sign are dropped, and a name without a country leaves it
  // empty. C, POSIX and an empty name all give US English.
  const std::pair<const char*, Locale> cases[] = {
      {"pt_BR.UTF-8", {"pt", "BR"}}, {"de_DE@euro", {"de", "DE"}}, {"pl", {"pl", ""}},
      {"C.UTF-8", {"en", "US"}},     {"POSIX", {"en", "US"}},      {"", {"en", "US"}},
  };
  for (const auto& [name, locale] : cases) {
    EXPECT_EQ(Locale::Parse(name), locale) << name;
  }
}

TEST(Locale, ReadsEachCategoryBeforeLangAndAllBeforeBoth) {
  constexpr const char* kVariables[] = {"LANG", "LC_NUMERIC", "LC_MESSAGES", "LC_ALL"};
  // The environment belongs to the whole process, so the old values are kept for the end. An empty
  // optional marks a variable that was not set, which differs from one set to nothing.
  std::vector<std::optional<std::string>> saved;
  for (const char* variable : kVariables) {
    const char* value = std::getenv(variable);
    saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
  }
  setenv("LANG", "pl_PL.UTF-8", 1);
  setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
  // Set but empty, this must count as not set, so the call without a category goes on to LANG and
  // finds Polish.
  setenv("LC_MESSAGES", "", 1);
  unsetenv("LC_ALL");
  EXPECT_EQ(Locale::FromEnvironment("LC_NUMERIC"), Locale({"de", "DE"}));
  EXPECT_EQ(Locale::FromEnvironment(), Locale({"pl", "PL"})) << "an empty one is not set";
  // This outranks the German LC_NUMERIC, which is still set, and C gives the default locale.
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(Locale::FromEnvironment("LC_NUMERIC"), Locale());

  for (std::size_t i = 0; i < saved.size(); ++i) {
    if (saved[i]) {
      setenv(kVariables[i], saved[i]->c_str(), 1);
    } else {
      unsetenv(kVariables[i]);
    }
  }
}

TEST(Locale, KnowsTheSeparatorsOfNumbersWithoutTheSystemsLocales) {
  // The decimal sign comes first, then the one between thousands. The country can decide, as es_ES
  // and es_MX differ, and an unknown name falls back to point and comma.
  const std::pair<const char*, NumberSeparators> cases[] = {
      {"C", {".", ","}},          {"en_GB.UTF-8", {".", ","}}, {"de_DE.UTF-8", {",", "."}},
      {"de_CH", {".", "\u2019"}}, {"es_ES", {",", "."}},       {"es_MX", {".", ","}},
      {"pl_PL", {",", "\u202F"}}, {"ar_EG.UTF-8", {".", ","}}, {"xx_YY", {".", ","}},
  };
  for (const auto& [name, separators] : cases) {
    EXPECT_EQ(Locale::Parse(name).Separators(), separators) << name;
  }
}

}  // namespace
}  // namespace gb::platform
