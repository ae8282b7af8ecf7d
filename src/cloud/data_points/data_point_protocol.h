#pragma once

// The words of the data point endpoints, as they go over the wire.

namespace gb::Vorlen::DataPoints {

/// The names of the fields in requests, and in the "Data" of answers.
namespace DataPointRequestParameter {

inline constexpr const char* kDataPointIdParameter = "DataPoint";
inline constexpr const char* kDataPointsIdsParameter = "DataPoints";
inline constexpr const char* kContentsParameter = "Contents";
inline constexpr const char* kAliasesParameter = "Aliases";
inline constexpr const char* kUpdateModeParameter = "UpdateMode";
inline constexpr const char* kReturnModeParameter = "RetMode";
inline constexpr const char* kApplicationIdentifier = "AppID";
inline constexpr const char* kTimeStamp = "TimeStamp";
inline constexpr const char* kRequireAuthorizationParameter = "TokenVerificationEnabled";
inline constexpr const char* kAccessCodeParameter = "AccessCode";
inline constexpr const char* kAccessTokenParameter = "AccessToken";
inline constexpr const char* kAccessTokensParameter = "AccessTokens";
inline constexpr const char* kDataPointAliasTypeParameter = "DataPointXType";
inline constexpr const char* kDataPointAliasIdParameter = "DataPointXId";
inline constexpr const char* kDataPointsAliasesParameter = "DataPointsData";
inline constexpr const char* kDataPointsInfoParameter = "DataPointsInfo";
inline constexpr const char* kDataPointLastUpdateTimestamp = "DataPointLastSave";
inline constexpr const char* kDataPointClearSessionParameter = "ClearSession";

}  // namespace DataPointRequestParameter

namespace ManageAliasUpdateMode {

inline constexpr const char* kAdd = "Add";
inline constexpr const char* kRemove = "Remove";
inline constexpr const char* kReplace = "Replace";

}  // namespace ManageAliasUpdateMode

namespace RequestContentsUpdateMode {

inline constexpr const char* kFull = "full";

}  // namespace RequestContentsUpdateMode

/// How much of the contents the answer shall have.
namespace RequestReturnMode {

inline constexpr const char* kNone = "none";
inline constexpr const char* kSignatures = "signatures";

}  // namespace RequestReturnMode

}  // namespace gb::Vorlen::DataPoints
