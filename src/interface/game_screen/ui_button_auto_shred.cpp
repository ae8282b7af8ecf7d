/*
 * Drives the auto-shred button, which either shows the time left or invites the player and then
 * slides away and back in turns. `SetButtonState` picks the state when the button is enabled and
 * at every refresh event, and `Setup` enters it if it is new and slides the button in. Two named
 * delayed calls carry the cycle of the invitation. Whether they are pending also tells
 * `TweenInButton` what it may do.
 */
#include "interface/game_screen/ui_button_auto_shred.h"

#include "game/loop/game_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/timers/auto_shredd_controller.h"
#include "game/trace.h"
#include "interface/navigation/panels_manager.h"
#include "interface/text/duration_text.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_pop_in.h"

namespace gb::ReviviZi {
namespace {

using RemoteParameters::GetParameter;

constexpr std::string_view kHide = "HideButtonAndShowAgain";
constexpr std::string_view kShowAgain = "TweenInButtonAndSetProcess";
constexpr Vec2 kSize{176, 290};

void ShowPopup() {
  Trace(" SHOW POPUP");
  PanelsManager::Instance().ShowPopup(PopupId::AutoShred);
}

ui::Label& AddLine(ui::Box& face, std::string name, float size, float y) {
  return ui::AddLabel(face, std::move(name), theme::Lettering(size))
      .SingleLine()
      .Size(kSize.x - 28, 56)
      .At(ui::kTop, 0, y);
}

}  // namespace

UIButtonAutoShred::UIButtonAutoShred() {
  popIn_ =
      &GetBox().Size(kSize.x, kSize.y).At(ui::kTopLeft).With<UIPopIn>(UIPopIn::Slide{0, -108, 108});
  button_ = &theme::AddButton(this, "buttonAutoShred", theme::kBlue).Stretch();
  button_->OnClick(this, ShowPopup).Notification(theme::kViolet);

  ui::Box& face = button_->Face();
  ui::AddImage(face, "imageIcon", "auto_shred").Size(112).At(ui::kTop, 0, -118);
  textTimeAdditional_ = &AddLine(face, "textTimeAdditional", 40, -42);
  // Shares its height, -194, with `textTimeCurrent`; `Enter` shows just one of the two.
  textAutoShredding_ = &AddLine(face, "textAutoShredding", 34, -194)
                            .Term(ScriptTerms::Game::AutoShredding)
                            .Size(kSize.x - 10, 56);
  textTimeCurrent_ = &AddLine(face, "textTimeCurrent", 38, -194);
  progressBarTime_ = &theme::AddBar(face, "progressBarTime", 132, 32).At(ui::kTop, 0, -238);
  tiledImageTweener_ = &theme::AddStripes(*progressBarTime_);
}

void UIButtonAutoShred::Setup(AutoShredState state) {
  if (state != currentAutoShredState_) {
    Enter(state);
  }
  TweenInButton();
}

void UIButtonAutoShred::TweenInButton() {
  // The invitation is in its time away, so a refresh must not bring it back early.
  if (HasCall(kShowAgain)) {
    return;
  }
  // A refresh while the invitation is on show finds the hiding call pending and does not schedule
  // another.
  if (currentAutoShredState_ == AutoShredState::Empty && !HasCall(kHide)) {
    CallAfter(kHide, GetParameter("timeToHideAutoShred", 20.0f, Ranges::kNonNegative),
              [this] { HideButtonAndShowAgain(); });
  }
  // With the keys button available, this one stands 157 lower. Its x goes back to the hidden end,
  // so that the slide starts from outside.
  const bool isBelowKeys = GameManager::IsMiniGameKeysAvailable();
  GetBox().SetAnchoredPosition({popIn_->slide->hidden, isBelowKeys ? -803.3f : -646.3f});
  popIn_->TweenIn();
}

void UIButtonAutoShred::TweenOutButton() {
  popIn_->TweenOut();
}

void UIButtonAutoShred::OnEnable() {
  SetButtonState();
  // Fills in the time at once, as the subscription below reports only later changes.
  SetProgressBar(AutoShreddController::AutoShredTimeLeft(),
                 AutoShreddController::GetProgressBarValue());
  textTimeAdditional_->SetText(
      "+" + MinutesAndSecondsText(AutoShreddController::AutoShredTimeForVideo()));
  AutoShreddController::OnTimeChange.Subscribe(
      whileEnabled_, [this](int time, float progress) { SetProgressBar(time, progress); });
  AutoShreddController::RefreshButtonState.Subscribe(whileEnabled_, [this] { SetButtonState(); });
}

void UIButtonAutoShred::SetButtonState() {
  if (GameManager::Instance().AdsAvailable() && !GetParameter("autoShredDisabled", false)) {
    Setup(AutoShreddController::AutoShredIsActive() ? AutoShredState::Fill : AutoShredState::Empty);
    return;
  }
  // Without this, a pending call could slide the button back in. `NotSet` differs from both states
  // that `Setup` is given, so the next one runs `Enter` in full.
  CancelAllCalls();
  currentAutoShredState_ = AutoShredState::NotSet;
  popIn_->Set(false);
}

void UIButtonAutoShred::SetProgressBar(int time, float progress) {
  textTimeCurrent_->SetText(MinutesAndSecondsText(time));
  progressBarTime_->SetCurrentValue(progress);
  tiledImageTweener_->Follow(progress);
}

void UIButtonAutoShred::Enter(AutoShredState state) {
  // A hiding call left over from `Empty` would otherwise send the button away while it shows the
  // time left.
  CancelAllCalls();
  currentAutoShredState_ = state;
  const bool invites = state == AutoShredState::Empty;
  textAutoShredding_->Show(invites);
  textTimeCurrent_->Show(!invites);
  if (invites) {
    progressBarTime_->SetCurrentValue(0);
    button_->Notification().Activate(true, false, true, false, true);
  } else {
    button_->Notification().Deactivate();
  }
}

// With the default parameters the invitation stays for 20 seconds and is away for 50.
void UIButtonAutoShred::HideButtonAndShowAgain() {
  TweenOutButton();
  CallAfter(kShowAgain, GetParameter("timeToShowAutoShredAgain", 50.0f, Ranges::kNonNegative),
            [this] {
              // `TweenInButton` returns early while this call counts as pending, so it has to be
              // removed first.
              CancelCalls(kShowAgain);
              TweenInButton();
            });
}

}  // namespace gb::ReviviZi
