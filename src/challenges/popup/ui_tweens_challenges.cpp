/*
 * Moves the popup's backdrop between a hidden and a shown pose. PrepareScreen sets either pose
 * outright, and TweenIn runs from the hidden one to the same alphas and height that PrepareScreen
 * gives when animations are ignored, so both ways end alike.
 */
#include "challenges/popup/ui_tweens_challenges.h"

#include "interface/theme/theme.h"

namespace gb {
namespace {

using namespace ProjectConstants;

constexpr float kDimmerAlpha = 0.9f;
constexpr float kHiddenY = 750;
constexpr float kShownY = 104;

}  // namespace

UITweensChallenges::UITweensChallenges()
    : imageBackgroundDimmer_(theme::AddDimmer(this, "buttonDimmer")),
      containerContent_(ui::AddGroup(this, "containerContent")),
      textCloseAction_(
          ui::AddLabel(this, "textCloseAction", theme::Lettering(50, theme::kPaleBlue))) {
  textCloseAction_.Term(ScriptTerms::Game::Close_Action).Size(900, 80);
}

void UITweensChallenges::PrepareScreen(bool ignoreAnimations) {
  // Ignoring animations makes this 1, so the dimmer gets 1 * 0.9 = 0.9; otherwise every alpha
  // starts at 0.
  const float shown = ignoreAnimations ? 1 : 0;
  imageBackgroundDimmer_.SetAlpha(shown * kDimmerAlpha);
  containerContent_.SetAlpha(shown);
  containerContent_.GetBox().SetAnchoredY(ignoreAnimations ? kShownY : kHiddenY);
  textCloseAction_.SetAlpha(shown);
}

// Append waits for what came before and Join runs alongside it: dimmer first, then the content's
// move and fade together, then the hint.
void UITweensChallenges::TweenIn(Sequence& sequence) {
  sequence.Join(ui::FadeTo(imageBackgroundDimmer_, kDimmerAlpha, tweenTimeInAlpha, Ease::InSine))
      .Append(ui::MoveYTo(containerContent_, kShownY, tweenTimeIn, Ease::OutBack))
      .Join(ui::FadeTo(containerContent_, 1, tweenTimeIn, Ease::InSine))
      .Append(ui::FadeTo(textCloseAction_, 1, tweenTimeInAlpha, Ease::InSine));
}

// Only alphas change here; the content keeps its height until PrepareScreen sets it again.
void UITweensChallenges::TweenOut(Sequence& sequence) {
  sequence.Join(ui::FadeTo(containerContent_, 0, tweenTimeOut, Ease::InSine))
      .Join(ui::FadeTo(textCloseAction_, 0, tweenTimeOutAlpha, Ease::InSine))
      .Join(ui::FadeTo(imageBackgroundDimmer_, 0, tweenTimeOutAlpha, Ease::InSine));
}

}  // namespace gb
