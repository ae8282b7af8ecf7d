#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "platform/sdk/sdk_values.h"

namespace gb::Vorlen::Facebook {

struct FacebookLoginPermissions {
  static constexpr const char* Email = "email";
  static constexpr const char* GamingProfile = "gaming_profile";
  static constexpr const char* GamingUserPicture = "gaming_user_picture";
  static constexpr const char* PublicProfile = "public_profile";
  static constexpr const char* UserAgeRange = "user_age_range";
  static constexpr const char* UserBirthday = "user_birthday";
  static constexpr const char* UserFriends = "user_friends";
  static constexpr const char* UserGender = "user_gender";
  static constexpr const char* UserHometown = "user_hometown";
  static constexpr const char* UserLink = "user_link";
  static constexpr const char* UserLocation = "user_location";
  static constexpr const char* UserMessengerContact = "user_messenger_contact";
};

/// What every answer of the social network has.
struct Result {
  /// Empty unless the request failed.
  std::string error;
  bool cancelled = false;
  platform::SdkValues resultDictionary;
  std::string rawResult;
};

/// The fields of a token are empty when there is no such token.
struct LoginResult : Result {
  bool isLoggedIn = false;
  std::string authenticationTokenString;
  std::string userId;
  std::string accessTokenString;
  DateTime expirationTime;
  std::vector<std::string> permissions;
};

struct GraphApiResult : Result {
  /// When the answer is an array.
  std::vector<platform::SdkValue> resultList;
  /// The PNG file, when the answer is a picture.
  std::string picture;
};

struct ShareResult : Result {
  std::string postId;
};

struct InviteResult : Result {
  std::string requestId;
  std::vector<std::string> recipients;
};

}  // namespace gb::Vorlen::Facebook
