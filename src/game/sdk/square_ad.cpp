/*
 * Decides when the embedded cross-promotion square appears, goes away and comes back. ShowPloxa
 * and HidePloxa act only on requests for the variant that the remote parameters select. A show
 * request then has to pass the screen and ad rules, the lock, the player's readiness and the turn
 * count, in that order. A delayed call hides the shown square, locks it and schedules a second
 * call that unlocks it and asks again.
 */
#include "game/sdk/square_ad.h"

#include <fmt/core.h>

#include "base/number.h"
#include "base/random.h"
#include "crosspromo/cross_promo_service.h"
#include "crosspromo/square/embedded_square_ad_player.h"
#include "engine/scene/world.h"
#include "game/ports/game_ports.h"
#include "game/sdk/ad_gates.h"

namespace gb {
namespace {

using RemoteParameters::GetParameter;
using Vorlen::CrossPromo::EmbeddedSquareAdPlayer;

constexpr std::string_view kHideCall = "HidePloxaAndShowAfterTime";
constexpr std::string_view kShowAgainCall = "ShowPloxaAfterTime";

bool IsSquareReady() {
  const EmbeddedSquareAdPlayer* player = EmbeddedSquareAdPlayer::FindInstance();
  return Vorlen::CrossPromo::CrossPromoService::Running() && player && player->IsVideoReady();
}

}  // namespace

SquareAd& SquareAd::Current() {
  return World::Current().Get<SquareAd>();
}

PloxaVariant SquareAd::CurrentVariant() {
  return PloxaVariant{
      GetParameter("ploxaVariant", static_cast<int>(PloxaVariant::Popup), Ranges::kAny)};
}

void SquareAd::Update() {
  // The flag stays set while ShowPloxa turns the retry down, for example because a popup is open,
  // so the next update tries again.
  if (waitForPloxaToShow_ && IsSquareReady()) {
    ShowPloxa(false, PloxaVariant::Menu, false);
  }
}

bool SquareAd::TakeRequest(PloxaVariant variant) {
  DUDERUzurido* door = DUDERUzurido::FindInstance();
  if (!door || variant != CurrentVariant()) {
    return false;
  }
  door->CancelCalls(kHideCall);
  door->CancelCalls(kShowAgainCall);
  return true;
}

bool SquareAd::IsAllowed(PloxaVariant variant) {
  const bool onBareGameScreen = GamePorts::navigation->CurrentScreen() == ScreenId::Game &&
                                GamePorts::navigation->CurrentPopup() == PopupId::None;
  return (variant != PloxaVariant::Menu || onBareGameScreen) &&
         MayShowUnaskedAd("_GAME_PLOXA_ENABLED", "_GAME_PLOXA_AFTER_TUTORIAL");
}

void SquareAd::ShowPloxa(bool unlockShow, PloxaVariant variant, bool withoutCount) {
  if (!TakeRequest(variant)) {
    return;
  }
  // Zero means that no interval is drawn yet. An interval drawn as zero is drawn again on each
  // request, which also resets the count: from a start value of 0 it goes to 1, so each counted
  // request gets its turn.
  if (nextTimeShowAvailable_ == 0) {
    ResetNextTimeShowPloxaTime();
  }
  if (!IsAllowed(variant)) {
    return;
  }
  lockPloxaShow_ = lockPloxaShow_ && !unlockShow;
  if (lockPloxaShow_) {
    return;
  }
  // This comes before the count, so a request that has to wait is counted once, when the retry
  // gets through.
  waitForPloxaToShow_ = !IsSquareReady();
  if (waitForPloxaToShow_) {
    return;
  }
  showExecutionCount_ = SaturatingAdd(showExecutionCount_, withoutCount ? 0 : 1);
  if (!IsItsTurn()) {
    return;
  }
  if (const int seconds = GetParameter("ploxaTimeToHide", 30, Ranges::kNonNegative); seconds != 0) {
    DUDERUzurido::Instance().CallAfter(kHideCall, seconds, [this] { HidePloxaAndShowAfterTime(); });
  }
  EmbeddedSquareAdPlayer::Instance().ShowAd();
}

bool SquareAd::IsItsTurn() {
  // With an interval of 3, the square shows at count 1, sits out 2 and 3, and shows again at 4,
  // which becomes 1. The reset puts the count at its start value, so setting it to 1 has to come
  // after.
  if (showExecutionCount_ != 1 && showExecutionCount_ == SaturatingAdd(nextTimeShowAvailable_, 1)) {
    ResetNextTimeShowPloxaTime();
    showExecutionCount_ = 1;
  }
  return showExecutionCount_ == 1;
}

void SquareAd::ResetNextTimeShowPloxaTime() {
  const PloxaVariant variant = CurrentVariant();
  const auto read = [variant](std::string_view name, int defaultForMenu) {
    return GetParameter(fmt::format("ploxaShowUpEveryCalls{}_{}", name, static_cast<int>(variant)),
                        variant == PloxaVariant::Menu ? defaultForMenu : 0, Ranges::kNonNegative);
  };
  nextTimeShowAvailable_ = Random::Range(read("Min", 2), read("Max", 4));
  showExecutionCount_ = read("OnStart", 0);
}

void SquareAd::HidePloxa(bool lockShow, PloxaVariant variant) {
  if (!TakeRequest(variant) || !IsAllowed(variant)) {
    return;
  }
  lockPloxaShow_ = lockPloxaShow_ || lockShow;
  waitForPloxaToShow_ = false;
  if (EmbeddedSquareAdPlayer* player = EmbeddedSquareAdPlayer::FindInstance()) {
    player->HideAd();
  }
}

void SquareAd::HidePloxaAndShowAfterTime() {
  // HidePloxa cancels both delayed calls, so the return has to be scheduled after it.
  HidePloxa(true, PloxaVariant::Menu);
  DUDERUzurido::Instance().CallAfter(kShowAgainCall,
                                     GetParameter("ploxaTimeToShowAgain", 60, Ranges::kNonNegative),
                                     [this] { ShowPloxa(true, PloxaVariant::Menu, false); });
}

}  // namespace gb
