#include "cloud/game_host/request_form.h"

#include <algorithm>

#include "base/text.h"
#include "base/url.h"
#include "cloud/game_host/game_host_response.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"

namespace gb::Vorlen::GameHost {
namespace {

bool IsCredential(std::string_view name) {
  static constexpr std::string_view kNames[] = {"sessid",       "auth",       "AccessToken",
                                                "AccessTokens", "AccessCode", "DeviceId"};
  return std::ranges::any_of(kNames, [&](auto each) { return EqualsIgnoreCase(each, name); });
}

void Mask(const PropertyTree& tree, bool everything) {
  for (const auto& [name, property] : tree.Properties()) {
    if (everything || IsCredential(name)) {
      property->SetValue(kMasked);
    }
  }
  for (const auto& [name, child] : tree.PropertyTrees()) {
    Mask(*child, everything || IsCredential(name));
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
  try {
    const auto tree = Json::GetPropertyTreeFromJson(json, kAnswerLimits);
    Mask(*tree, false);
    return Json::GetJsonFromPropertyTree(*tree);
  } catch (const std::exception&) {
    return kMasked;
  }
}

RequestForm& RequestForm::AddParameter(std::string name, std::string value) {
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
    pairs.push_back(EscapeUrl(name) + "=" + EscapeUrl(value));
  }
  return Join(pairs, "&");
}

}  // namespace gb::Vorlen::GameHost
