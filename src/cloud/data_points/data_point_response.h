#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cloud/data_points/alias_parameters.h"
#include "cloud/game_host/game_host_response.h"
#include "framework/property/property_tree.h"

namespace gb::Vorlen::DataPoints {

/// The host sends the 800s; the client and the providers make the others themselves.
namespace DataPointError {

inline constexpr int kNoInternet = 11;
inline constexpr int kWrontDataPointIdStructure = 800;
inline constexpr int kDataPointWithAliasNotFound = 801;
inline constexpr int kDataPointNotFound = 802;
inline constexpr int kWrongManageAliasRequest = 803;
inline constexpr int kDataPointAccessCodeUsed = 810;
inline constexpr int kInvalidDataPointAppId = 811;
inline constexpr int kUpdateBlockedByServer = 812;
inline constexpr int kAuthorizationFailed = 813;
inline constexpr int kInvalidAccessToken = 814;
inline constexpr int kDataPointNotInitialized = 900;
inline constexpr int kRequiredContainerNotInitialized = 50001;
inline constexpr int kFailedToApplyData = 50002;
inline constexpr int kDataPointServiceNotFound = 50003;

/// Empty for any other code.
std::string_view Message(int error);

}  // namespace DataPointError

/// The form of every data point id that the client sends or takes from the host: 1 to 128 letters,
/// digits, '-' and '_'. So an id can name nothing but a data point, wherever it goes.
bool IsDataPointIdForm(std::string_view text);

/// The "Data" of an answer; what it does not have is empty.
struct DataPointResponseData {
  std::string dataPointId;
  std::string signature;
  /// The host's mark of the last applied upload; 0 before the first.
  std::int64_t lastUpdateTimestamp = 0;
  bool requiresAuthorization = false;
  /// By data point id.
  OrderedMap<std::string, std::string> accessTokens;
  /// Never null, and without the signature.
  std::shared_ptr<PropertyTree> contents = std::make_shared<PropertyTree>();
  /// The data point has been saved, but the answer has no object "Contents".
  bool lacksItsContents = false;
  std::optional<std::vector<DataPointAliasParameters>> aliasParameters;
  std::vector<AliasParameters> aliases;

  /// Empty when there is none.
  std::string AccessTokenOf(const std::string& id) const {
    return accessTokens.Contains(id) ? *accessTokens.Find(id) : "";
  }
};

struct DataPointResponse final : GameHost::GameHostResponse {
  std::string accessCode;
  DataPointResponseData data;

  /// A failure that the client makes itself, with the code's message.
  static DataPointResponse Failure(int error);
  void DeserializeFromPropertyTree(const PropertyTree& envelope) override;
};

using DataPointCallback = std::function<void(const DataPointResponse&)>;

}  // namespace gb::Vorlen::DataPoints
