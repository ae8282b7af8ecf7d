/*
 * Turns SDK values into text and JSON and back, keeping the JSON library's types out of the public
 * functions. Reading goes through `Parse` and then `FromJson` for each member or element; writing
 * goes through `ToJson` and then `Print`. Text that can't be read becomes a JSON null, which is
 * neither object nor array, so both public parsers answer it with nothing.
 */
#include "platform/sdk/sdk_values.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <type_traits>

namespace gb::platform {
namespace {

using Json = nlohmann::ordered_json;

// Printing a JSON value recurses, so what nests deeper than this is refused while it is read.
constexpr int kMaxDepth = 64;

/// Null for what cannot be read.
Json Parse(std::string_view text) {
  bool tooDeep = false;
  // Returning false merely drops the value at hand and could leave a valid-looking remainder, so
  // the flag is kept to refuse the whole text.
  const auto limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    tooDeep |= depth > kMaxDepth;
    return !tooDeep;
  };
  Json parsed = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
  return tooDeep || parsed.is_discarded() ? Json() : parsed;
}

std::string Print(const Json& json) {
  // One line without indentation. Invalid UTF-8 is replaced, where the default handler would
  // throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SdkValue FromJson(const Json& json) {
  if (json.is_null()) {
    return {};
  }
  if (json.is_boolean()) {
    return json.get<bool>();
  }
  // Must come before the general number test, which integers pass too: 5 becomes an `int64_t`, 5.0
  // a `double`.
  if (json.is_number_integer()) {
    return json.get<std::int64_t>();
  }
  if (json.is_number()) {
    return json.get<double>();
  }
  return json.is_string() ? json.get<std::string>() : Print(json);
}

Json ToJson(const SdkValue& value) {
  return std::visit(
      []<class T>(const T& held) -> Json {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else {
          return held;
        }
      },
      value);
}

}  // namespace

std::string ToText(const SdkValue& value) {
  return std::visit(
      []<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, bool>) {
          // Needs its own branch, since fmt would print "true" in lower case.
          return held ? "True" : "False";
        } else {
          return fmt::format("{}", held);
        }
      },
      value);
}

std::optional<std::string> FindText(const SdkValues& values, std::string_view key) {
  const SdkValue* value = values.Find(key);
  // A null counts as missing, while an empty text is still returned as a text.
  if (!value || std::holds_alternative<std::monostate>(*value)) {
    return std::nullopt;
  }
  return ToText(*value);
}

SdkValues ToValues(const SdkTexts& texts) {
  SdkValues values;
  for (const auto& [key, text] : texts) {
    values.Add(key, text);
  }
  return values;
}

std::optional<SdkValues> ParseJsonObject(std::string_view json) {
  const Json parsed = Parse(json);
  if (!parsed.is_object()) {
    return std::nullopt;
  }
  SdkValues values;
  for (const auto& [key, value] : parsed.items()) {
    values.Add(key, FromJson(value));
  }
  return values;
}

std::optional<std::vector<SdkValue>> ParseJsonArray(std::string_view json) {
  const Json parsed = Parse(json);
  if (!parsed.is_array()) {
    return std::nullopt;
  }
  std::vector<SdkValue> elements;
  for (const Json& element : parsed) {
    elements.push_back(FromJson(element));
  }
  return elements;
}

std::string ToJsonObject(const SdkValues& values) {
  // Starts as an object, so that no values print as `{}` and not as `null`.
  Json object = Json::object();
  for (const auto& [key, value] : values) {
    object[key] = ToJson(value);
  }
  return Print(object);
}

}  // namespace gb::platform
