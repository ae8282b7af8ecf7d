#pragma once

#include "framework/types/type.h"

// Scalars as the JSON form and configuration patches have them, whatever the locale.
namespace gb::Vorlen {

/// Unquoted and unescaped. A float has at most 7 significant digits and a double 15; an enumerator
/// goes by its name and a character by its code.
std::string ScalarText(ValueRef value);

/// Converts the text to the target's type, or to the type it holds, and stores it. On failure, and
/// for a target that is no scalar, the target is left as it was.
bool TryParseValueType(ValueRef target, std::string_view text);

/// Gives the target its empty value: zero, null, no elements, a record's defaults.
void SetEmpty(ValueRef target);

}  // namespace gb::Vorlen
