/*
 * Gives a temporary device a three-letter country and a locale, and checks the two-letter region
 * that comes out.
 */
#include <gtest/gtest.h>

#include "ads_sdk/support/device_region_mechanism.h"
#include "support/temporary_device.h"

namespace gb::ads {
namespace {

TEST(DeviceRegion, TurnsTheCountryIntoTwoLettersAndAlwaysGivesSome) {
  struct Case {
    const char* country;
    const char* localeCountry;
    const char* region;
  };
  // An unknown code such as XYZ falls back to the locale's country, here DE, and with no locale
  // country either, as for TJK, to US.
  const Case cases[] = {
      {"fra", "", "FR"},   {"SRB", "", "RS"},   {"SCG", "", "CS"}, {"TAJ", "", "TJ"},
      {"ZWE", "DE", "ZW"}, {"XYZ", "DE", "DE"}, {"", "PL", "PL"},  {"TJK", "", "US"},
  };
  test::TemporaryDevice device;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.country);
    device.Options().facts.threeLetterCountry = each.country;
    device.Options().locale.country = each.localeCountry;
    device.Reopen();
    EXPECT_EQ(DeviceRegionMechanism::GetDeviceLocalization(), each.region);
  }
}

}  // namespace
}  // namespace gb::ads
