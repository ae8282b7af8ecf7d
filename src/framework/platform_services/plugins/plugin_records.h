/*
 * Plain records and enumerations that the plug-in interfaces pass around; FacebookLoginResult, for
 * one, goes to the listeners of IFacebook's LoginSuccess.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/date_time.h"

namespace gb::Vorlen::Plugins {

enum class GameState { Gameplay, MainMenu, Store };
enum class HttpMethod { Get, Post, Delete };
enum class VibrationLevel { Lowest, Low, Medium, High, Highest };

struct FacebookAccessToken {
  std::string tokenString;
  std::string userId;
  DateTime expirationTime;
  std::vector<std::string> permissions;
};

struct FacebookLoginResult {
  FacebookAccessToken accessToken;
};

struct Push {
  std::string text;
  std::string additionalData;
  // Kept as text, unlike expirationTime above, which is a DateTime.
  std::string when;
  std::string type;
};

}  // namespace gb::Vorlen::Plugins
