/*
 * Builds the rating prompt and handles its two answers. Both dismiss the popup, but Rate first
 * clears the saved flag and afterwards opens the store. Once the popup is out, AnimateOutFinished
 * tells the current unlock host, so that its flow can go on.
 */
#include "screens/unlock/ui_popup_rate_me.h"

#include <cstdlib>

#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/sdk/duder_uzurido.h"
#include "interface/theme/theme.h"
#include "screens/unlock/unlock_host.h"

namespace gb {
namespace {

/// Five stars in an arch, the middle one largest and in front.
void AddStars(ui::Box& parent) {
  // The outer pair comes first, so that the nearer stars lie over it. Place 2 gives size 230 - 72
  // = 158, x = 2 * 160 = 320, y = -72 and a turn of -24; place -2 mirrors it, and place 0 keeps
  // size 230 at the origin, unturned.
  for (const int place : {-2, 2, -1, 1, 0}) {
    ui::AddImage(parent, "star", "star")
        .Size(230 - 36 * std::abs(place))
        .At(place * (180 - 10 * std::abs(place)), -18 * place * place)
        .Turned(-12 * place);
  }
}

}  // namespace

UIPopupRateMe::UIPopupRateMe()
    : PromptPopup(PopupId::Rate, PopupAnimator::DimmerExit::AfterContent) {
  auto& panel = AddTitledPanel(ScriptTerms::Game::Give_Us, 940);
  auto& stars = ui::AddBox(panel, "stars").Size(0).At(ui::kTop, 0, -270);
  theme::AddRays(stars, 560);
  AddStars(stars);
  auto& well = theme::AddWell(panel, "well", 790, 200).At(ui::kTop, 0, -550);
  ui::AddLabel(well, "textFeedback", theme::kBodyText)
      .Term(ScriptTerms::Game::Feedback)
      .Inset(40, 22);

  theme::AddButton(panel, "buttonLater", theme::kBlue)
      .Size(360, theme::kButtonHeight)
      .At(ui::kBottom, -217, 172)
      .Term(ScriptTerms::Game::Later)
      .OnClick(this, [this] { DismissPopup(); });
  buttonRate_ = &theme::AddButton(panel, "buttonRate")
                     .Size(414, theme::kButtonHeight)
                     .At(ui::kBottom, 190, 172)
                     .Term(ScriptTerms::Settings::Rate)
                     .OnClick(this, [this] { Rate(); });
}

void UIPopupRateMe::AnimateIn(bool ignoreAnimations) {
  PromptPopup::AnimateIn(ignoreAnimations);
  buttonRate_->Notification(theme::kGreen).Activate(true, false, true, false, true);
  Announce();
}

void UIPopupRateMe::Rate() {
  SaveDataManager::SetBool(SaveKeys::kRateMeActive, false);
  DismissPopup();
  DUDERUzurido::RateMeOpenStore(false);
}

void UIPopupRateMe::AnimateOutFinished() {
  PromptPopup::AnimateOutFinished();
  DUDERUzurido::ShowPloxa(true, PloxaVariant::Menu);
  // A current screen that is no UnlockHost gives null, and then nobody is told.
  if (UnlockHost* host = UnlockHost::Current()) {
    host->OnUnlockPopupGone();
  }
}

}  // namespace gb
