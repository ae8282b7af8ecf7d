/*
 * Stages a popup's entrance and exit in layers: dimmer, content, and an optional close hint and
 * sparks. PrepareScreen sets the starting state, TweenIn moves it to the settled one, and
 * AnimateInFinished starts the sparks. TweenOut stops the sparks and fades the rest.
 */
#include "screens/popups/popup_animator.h"

#include "interface/theme/theme.h"
#include "interface/widgets/extensions.h"

namespace gb {
namespace {

using namespace ProjectConstants;

constexpr float kDropHeight = 750;

}  // namespace

PopupAnimator::PopupAnimator(DimmerExit dimmerExit)
    : dimmerExit_(dimmerExit),
      imageBackgroundDimmer_(theme::AddDimmer(this)),
      containerContent_(ui::AddGroup(this, "containerContent")) {}

ui::Label& PopupAnimator::AddCloseHint(float y) {
  textCloseAction_ = &ui::AddLabel(this, "textCloseAction", theme::Lettering(50, theme::kPaleBlue));
  return textCloseAction_->Term(ScriptTerms::Game::Close_Action).Size(900, 80).At(0, y);
}

void PopupAnimator::AddSparks(ParticleSystem& particles, float speed, float endSpeed) {
  sparks_.push_back({&particles, speed, endSpeed});
}

void PopupAnimator::PrepareScreen(bool ignoreAnimations) {
  // Used as a factor: 1 gives the settled state at once, while 0 hides everything and lifts the
  // content by 750 for the drop.
  const float shown = ignoreAnimations ? 1 : 0;
  imageBackgroundDimmer_.SetAlpha(shown * alphaPopupBgDimmer);
  containerContent_.SetAlpha(shown);
  containerContent_.GetBox().SetAnchoredY((1 - shown) * kDropHeight);
  // The hint is null unless AddCloseHint was called.
  if (textCloseAction_) {
    textCloseAction_->SetAlpha(shown);
  }
}

// Append starts a new step and Join runs beside the current one. The dimmer thus comes first, then
// drop and fade together, then the hint.
void PopupAnimator::TweenIn(Sequence& sequence) {
  sequence
      .Join(ui::FadeTo(imageBackgroundDimmer_, alphaPopupBgDimmer, tweenTimeInAlpha, Ease::InSine))
      .Append(ui::MoveYTo(containerContent_, 0, tweenTimeIn, Ease::OutBack))
      .Join(ui::FadeTo(containerContent_, 1, tweenTimeIn, Ease::InSine));
  if (textCloseAction_) {
    sequence.Append(ui::FadeTo(*textCloseAction_, 1, tweenTimeInAlpha, Ease::InSine));
  }
}

void PopupAnimator::TweenOut(Sequence& sequence) {
  for (const Sparks& sparks : sparks_) {
    ReviviZi::Extensions::ParticleStopWithQuickFade(*sparks.particles, sparks.endSpeed);
  }
  sequence.Join(ui::FadeTo(containerContent_, 0, tweenTimeOut, Ease::InSine));
  if (textCloseAction_) {
    sequence.Join(ui::FadeTo(*textCloseAction_, 0, tweenTimeOutAlpha, Ease::InSine));
  }
  // Insert takes an absolute time: at 0 the dimmer fades along with the content, at tweenTimeOut
  // it waits until the content is gone.
  sequence.Insert(dimmerExit_ == DimmerExit::WithContent ? 0 : tweenTimeOut,
                  ui::FadeTo(imageBackgroundDimmer_, 0, tweenTimeOutAlpha, Ease::InSine));
}

void PopupAnimator::AnimateInFinished() {
  PanelAnimator::AnimateInFinished();
  for (const Sparks& sparks : sparks_) {
    ReviviZi::Extensions::ParticlePlayWithSetSimulationSpeed(*sparks.particles, sparks.speed);
  }
}

}  // namespace gb
