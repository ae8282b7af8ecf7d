#pragma once

#include <string_view>

#include "game/loop/game_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/sdk/duder_uzurido.h"
#include "game/tutorial/tutorial_manager.h"

namespace gb {

/// Whether the remote switch of that key holds something back until the tutorial is finished.
inline bool WaitsForTutorial(std::string_view key) {
  return RemoteParameters::GetParameter(key, true) && !TutorialManager::IsUnlockTutorialFinished();
}

/// The conditions that all ads share which the player has not asked for.
inline bool MayShowUnaskedAd(std::string_view enabledKey, std::string_view afterTutorialKey) {
  return GameManager::FindInstance() && !DUDERUzurido::IsInReviewMode() &&
         RemoteParameters::GetParameter(enabledKey, true) && !WaitsForTutorial(afterTutorialKey) &&
         GameManager::Instance().AdsAvailable();
}

}  // namespace gb
