#include "game/sdk/duder_uzurido.h"

#include "base/callback.h"
#include "game/remote/firebase_remote_config.h"

namespace gb {

std::string FirebaseRemoteConfig::GetValueForKey(std::string_view) {
  return {};
}
void DUDERUzurido::OnCreate() {}
void DUDERUzurido::OnStart() {}
bool DUDERUzurido::IsVideoAvailable(VideoVariant) {
  return false;
}
void DUDERUzurido::WatchVideo(std::function<void(bool)> callback, VideoVariant,
                              std::function<void()>) {
  CallIfSet(callback, false);
}
InterstitialPlacementVariant DUDERUzurido::GetInterstitialPlacementVariant() {
  return InterstitialPlacementVariant::OnShreddedAndVideoRejection;
}
bool DUDERUzurido::IsInterstitialAvailableFromGame() {
  return false;
}
bool DUDERUzurido::IsInterstitialAvailable(std::string_view) {
  return false;
}
void DUDERUzurido::ShowInterstitial(std::string_view, std::function<void()>) {}
void DUDERUzurido::ShowBanner() {}
void DUDERUzurido::HideBanner() {}
PloxaVariant DUDERUzurido::CurrentVariant() {
  return PloxaVariant::Popup;
}
void DUDERUzurido::ShowPloxa(bool, PloxaVariant, bool) {}
void DUDERUzurido::HidePloxa(bool, PloxaVariant) {}
bool DUDERUzurido::FacebookIsLoggedIn() {
  return false;
}
void DUDERUzurido::FacebookLogInAndGetAvatarAndName(AvatarCallback,
                                                    std::function<void(bool)> login) {
  CallIfSet(login, false);
}
void DUDERUzurido::FacebookLogOut(std::function<void()>) {}
void DUDERUzurido::GetFacebookAvatarAndName(AvatarCallback) {}
void DUDERUzurido::ShowRateMe() {}
void DUDERUzurido::RateMeOpenStore(bool) {}
void DUDERUzurido::ShowConsent() {}
bool DUDERUzurido::IsInReviewMode() {
  return false;
}
bool DUDERUzurido::IsInReview() {
  return false;
}
void DUDERUzurido::SendEvent(std::string_view) {}
bool DUDERUzurido::IsRemoteConfigReady() {
  return false;
}
std::string DUDERUzurido::GetRemoteParameter(std::string_view) {
  return {};
}

}  // namespace gb
