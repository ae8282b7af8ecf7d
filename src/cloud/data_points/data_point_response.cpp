#include "cloud/data_points/data_point_response.h"

#include <algorithm>

#include "base/number.h"
#include "cloud/data_points/data_point_protocol.h"
#include "framework/serialization/json.h"

namespace gb::Vorlen::DataPoints {
namespace {

using namespace DataPointRequestParameter;

constexpr int kInfoDataPointAlreadyUpdated = 700;
constexpr const char* kSignatureKey = "_sig";

template <class T, class Target>
void ReadIfPresent(const PropertyTree& tree, std::string_view key, Target& target) {
  if (const auto child = tree.GetPropertyTree(key)) {
    target = Json::DeserializeFromPropertyTree<T>(*child);
  }
}

DataPointResponseData ReadData(const PropertyTree& tree) {
  DataPointResponseData data{
      .dataPointId = tree.GetValue(kDataPointIdParameter).value_or(""),
      .lastUpdateTimestamp =
          ParseNumber<std::int64_t>(tree.GetValue(kDataPointLastUpdateTimestamp).value_or(""))
              .value_or(0),
      .requiresAuthorization = GameHost::IsTrue(tree, kRequireAuthorizationParameter)};
  ReadIfPresent<std::vector<DataPointAliasParameters>>(tree, kDataPointsInfoParameter,
                                                       data.aliasParameters);
  ReadIfPresent<decltype(data.accessTokens)>(tree, kAccessTokensParameter, data.accessTokens);
  ReadIfPresent<decltype(data.aliases)>(tree, kAliasesParameter, data.aliases);
  if (const auto contents = tree.GetPropertyTree(kContentsParameter)) {
    data.contents = contents;
    if (const NullableString signature = contents->GetValue(kSignatureKey)) {
      data.signature = *signature;
      contents->RemoveProperty(kSignatureKey);
    }
  } else {
    data.lacksItsContents = data.lastUpdateTimestamp != 0;
  }
  return data;
}

}  // namespace

bool IsDataPointIdForm(std::string_view text) {
  constexpr std::size_t kMaxLength = 128;
  const auto isIdCharacter = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '_';
  };
  return !text.empty() && text.size() <= kMaxLength && std::ranges::all_of(text, isIdCharacter);
}

std::string_view DataPointError::Message(int error) {
  static constexpr std::pair<int, std::string_view> kMessages[] = {
      {kNoInternet, "Internet connection unavailable."},
      {kWrontDataPointIdStructure, "Wrong Data Point id structure"},
      {kDataPointWithAliasNotFound, "Data Point with alias not found"},
      {kDataPointNotFound, "Data Point not found"},
      {kWrongManageAliasRequest, "Wrong manage alias request"},
      {kDataPointAccessCodeUsed, "Data Point access code already used"},
      {kInvalidDataPointAppId, "Data Point AppID invalid."},
      {kUpdateBlockedByServer, "Data Point update blocked by server."},
      {kAuthorizationFailed, "Authorization failed."},
      {kInvalidAccessToken, "Invalid access token."},
      {kDataPointNotInitialized, "Data Point is not initialized"},
      {kRequiredContainerNotInitialized,
       "Data Container required by Data Point is not initialized."},
      {kFailedToApplyData, "Data Container failed to apply downloaded data."},
      {kDataPointServiceNotFound, "Data Point Service not found."},
  };
  for (const auto& [code, message] : kMessages) {
    if (code == error) {
      return message;
    }
  }
  return {};
}

DataPointResponse DataPointResponse::Failure(int error) {
  DataPointResponse response;
  response.error = error;
  response.errorMessage = DataPointError::Message(error);
  if (response.errorMessage.empty()) {
    response.errorMessage = GameHost::GameHostRequestError::Message(error);
  }
  return response;
}

void DataPointResponse::DeserializeFromPropertyTree(const PropertyTree& envelope) {
  GameHostResponse::DeserializeFromPropertyTree(envelope);
  UpdateErrorMessage(DataPointError::Message(error));
  UpdateInfoMessage(info == kInfoDataPointAlreadyUpdated ? "Data Point already updated" : "");
  if (const auto tree = envelope.GetPropertyTree("Data")) {
    data = ReadData(*tree);
    accessCode = tree->GetValue(kAccessCodeParameter).value_or("");
  }
}

}  // namespace gb::Vorlen::DataPoints
