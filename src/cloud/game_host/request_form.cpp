/*
 * Collects a request's form fields, encodes them for the body, and masks credentials in text meant
 * for a log. AddParameter() logs through LoggableValue(), which hides a value by its field's name
 * or hands it to MaskCredentials(). There MaskText() parses JSON and Mask() walks its tree, each
 * calling the other for nested documents and sharing one list of hidden values. Encode() still
 * uses the fields as they were added.
 */
#include "cloud/game_host/request_form.h"

#include <algorithm>

#include "base/text.h"
#include "base/url.h"
#include "cloud/game_host/game_host_response.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"

namespace gb::Vorlen::GameHost {
namespace {

/// Shorter values, such as a flag, may stand elsewhere for other things.
constexpr size_t kShortestSecret = 8;

bool IsCredential(std::string_view name) {
  static constexpr std::string_view kNames[] = {"sessid",       "auth",       "AccessToken",
                                                "AccessTokens", "AccessCode", "DeviceId"};
  return std::ranges::any_of(kNames, [&](auto each) { return EqualsIgnoreCase(each, name); });
}

std::string MaskText(std::string_view json, std::vector<std::string>& secrets);

/// Masks every credential of the tree by its name, at any depth, and a document given as text in
/// a value; notes the values it masked.
void Mask(const PropertyTree& tree, bool everything, std::vector<std::string>& secrets) {
  for (const auto& [name, property] : tree.Properties()) {
    const std::string& value = property->Value();
    // Below a credential's name every value goes, whatever its own name:
    // {"AccessTokens":{"a":"x"}} becomes {"AccessTokens":{"a":"***"}}. The value is noted before
    // SetValue() replaces it.
    if (everything || IsCredential(name)) {
      secrets.push_back(value);
      property->SetValue(kMasked);
    } else if (value.starts_with('{') || value.starts_with('[')) {
      property->SetValue(MaskText(value, secrets));
    }
  }
  for (const auto& [name, child] : tree.PropertyTrees()) {
    Mask(*child, everything || IsCredential(name), secrets);
  }
}

std::string MaskText(std::string_view json, std::vector<std::string>& secrets) {
  try {
    const auto tree = Json::GetPropertyTreeFromJson(json, kAnswerLimits);
    Mask(*tree, false, secrets);
    return Json::GetJsonFromPropertyTree(*tree);
  } catch (const std::exception&) {
    // Text that looks like JSON but cannot be parsed is hidden whole, since its credentials cannot
    // be found by name.
    return json.starts_with('{') || json.starts_with('[') ? std::string(kMasked)
                                                          : std::string(json);
  }
}

std::string LoggableValue(const RequestParameter& field) {
  if (IsCredential(field.key)) {
    return kMasked;
  }
  return Contains(field.value, "\"accessToken\"") ? MaskCredentials(field.value) : field.value;
}

}  // namespace

std::string MaskCredentials(std::string_view json) {
  json = Trim(json);
  if (!json.starts_with('{') && !json.starts_with('[')) {
    return kMasked;
  }
  std::vector<std::string> secrets;
  std::string masked = MaskText(json, secrets);
  // A credential's value that stands again under another name is hidden there too.
  for (const std::string& secret : secrets) {
    // In {"sessid":"abcd1234","note":"abcd1234"} both values go. A secret "true", with 4
    // characters, is hidden only under its own name, or every true flag would vanish too.
    if (secret.size() >= kShortestSecret) {
      masked = ReplaceAll(masked, secret, kMasked);
    }
  }
  return masked;
}

RequestForm& RequestForm::AddParameter(std::string name, std::string value) {
  // The reference holds only until the next emplace_back(), which may move the fields.
  const RequestParameter& field =
      fields_.emplace_back(RequestParameter{std::move(name), std::move(value)});
  Log::Info([&field] {
    return fmt::format("Adding request parameter '{0} : {1}'", field.key, LoggableValue(field));
  });
  return *this;
}

std::string RequestForm::Encode() const {
  std::vector<std::string> pairs;
  pairs.reserve(fields_.size());
  for (const auto& [name, value] : fields_) {
    // Both parts are escaped, so that a & or = inside a value is not read as a separator.
    pairs.push_back(EscapeUrl(name) + "=" + EscapeUrl(value));
  }
  return Join(pairs, "&");
}

}  // namespace gb::Vorlen::GameHost
