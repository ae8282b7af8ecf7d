#pragma once

#include <functional>

/// The places that may offer a social login instead of a video, and their analytics events.
namespace gb::FacebookTest {

enum class EnumFacebookTest : int {
  LoginOnStartup,
  FreeGift,
  Diamonds,
  WelcomeBack,
  Settings,
  Challenge,
};

bool IsActivePlacement(EnumFacebookTest placement);
bool FacebookIsLoggedIn();

/// Logs in and takes the profile's name as the player's nickname. `callback` gets false also when
/// no login could be started. Guard it with its owner.
void LoginFacebook(EnumFacebookTest placement, std::function<void(bool)> callback = {});

void SendEvent_Show(EnumFacebookTest placement);
void SendEvent_LogIn(EnumFacebookTest placement);

}  // namespace gb::FacebookTest
