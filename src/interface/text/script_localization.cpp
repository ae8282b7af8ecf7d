/*
 * Looks a key up in whichever language is current at the call.
 */
#include "interface/text/script_localization.h"

#include "engine/localization/localization.h"

namespace gb::ScriptLocalization {

std::string Text(std::string_view key) {
  return Localization::Current().Translate(key);
}

}  // namespace gb::ScriptLocalization
