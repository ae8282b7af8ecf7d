/*
 * Gathers the build's version and the machine's system, model, memory and country into one value,
 * read afresh on a call.
 */
#include "platform/device/device_facts.h"

#include <langinfo.h>
#include <locale.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace gb::platform {
namespace {

std::string ThreeLetterCountry() {
  const locale_t locale = newlocale(LC_ADDRESS_MASK, "", nullptr);
  if (!locale) {
    return {};
  }
  // The text belongs to the locale object, so it is copied before that object is freed.
  std::string country = nl_langinfo_l(_NL_ADDRESS_COUNTRY_AB3, locale);
  freelocale(locale);
  return country;
}

}  // namespace

DeviceFacts DeviceFacts::OfThisMachine() {
  utsname system{};
  uname(&system);
  // Bytes shifted right by 20 give mebibytes: 4194304 pages of 4096 bytes make 16384.
  return {
      .applicationVersion = GB_VERSION,
      .operatingSystem = std::string(system.sysname) + " " + system.release,
      .deviceModel = std::string("Desktop ") + system.machine,
      .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
      .threeLetterCountry = ThreeLetterCountry()};
}

}  // namespace gb::platform
