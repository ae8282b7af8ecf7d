#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/ordered_map.h"

namespace gb::platform {

/// What can be handed to an outside SDK, or come back from one. The first alternative is null.
using SdkValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;
using SdkValues = OrderedMap<std::string, SdkValue>;
using SdkTexts = OrderedMap<std::string, std::string>;

/// A number in its shortest form, "True" or "False", a text as it is, and null as the empty text.
std::string ToText(const SdkValue& value);
/// The value of that key as text; nothing when it is missing or null.
std::optional<std::string> FindText(const SdkValues& values, std::string_view key);
SdkValues ToValues(const SdkTexts& texts);

/// The members of a JSON object; nested objects and arrays stay JSON text. Nothing unless the text
/// is an object.
std::optional<SdkValues> ParseJsonObject(std::string_view json);
/// The elements of a JSON array, likewise.
std::optional<std::vector<SdkValue>> ParseJsonArray(std::string_view json);
std::string ToJsonObject(const SdkValues& values);

}  // namespace gb::platform
