/*
 * Registers the consent enumerations with the type system, tying each enumerator to a string name.
 */
#include "framework/privacy/consent.h"

namespace gb::Vorlen::Privacy {

void Describe(TypeBuilder<ConsentType>& type) {
  // All is the union of the two flags, 1 | 2 = 3, and not a third flag.
  type.Name("Vorlen.Privacy.ConsentType")
      .Value("None", ConsentType::None)
      .Value("Legal", ConsentType::Legal)
      .Value("AdvertisingIdentifier", ConsentType::AdvertisingIdentifier)
      .Value("All", ConsentType::All);
}

void Describe(TypeBuilder<ConsentStatus>& type) {
  type.Name("Vorlen.Privacy.ConsentStatus")
      .Value("Unknown", ConsentStatus::Unknown)
      .Value("Granted", ConsentStatus::Granted)
      .Value("Denied", ConsentStatus::Denied);
}

}  // namespace gb::Vorlen::Privacy
