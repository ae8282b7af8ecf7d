/*
 * Animates the gifts screen: its entrance and exit, the looping glow, the closing prompt, the
 * dimmer and the shakes. PrepareScreen sets the starting pose, TweenIn fills a sequence from there
 * and hands over to the glow loop, and TweenOut fades everything away. The prompt is driven from
 * outside, when no key is left or none could be used. Effects that can be started again first stop
 * their former run, so two tweens do not pull at the same value.
 */
#include "screens/gifts/ui_tweens_gifts.h"

#include "game/progression/progression_manager.h"
#include "interface/theme/theme.h"
#include "screens/gifts/gift_shake.h"

namespace gb {
namespace {

using enum Ease;
using ui::FadeTo;

constexpr float kMainPrizeScale = 0.8f;
constexpr float kDimGlow = 0.2f;
constexpr float kSeparatorWidth = 14000;
constexpr float kClosePromptStartY = 317;
constexpr float kClosePromptY = 237;

bool HasMainPrize() {
  return ProgressionManager::Instance().NextItemToUnlock() != nullptr;
}

}  // namespace

void UITweensGifts::PrepareScreen(bool ignoreAnimations) {
  // One number picks the pose: 0 is the start of the entrance, and 1 the finished screen when no
  // animation will run.
  const float shown = ignoreAnimations ? 1 : 0;
  layout_.canvasGroupScreen->SetAlpha(1);
  layout_.canvasGroupGifts->SetAlpha(1);
  layout_.imageGiftboxDimmer->Hide().SetAlpha(0);
  for (ui::Group* group :
       {layout_.canvasGroupBackground, layout_.canvasGroupGiftsBackground, layout_.canvasGroupKeys,
        &layout_.buttonBack->Group(), &layout_.buttonBackText->Group()}) {
    group->SetAlpha(shown);
  }
  layout_.bgGradientTriangles->intensity = shown;
  layout_.imageGlowRepeat->SetAlpha(shown);
  // With every object unlocked the prize group stays at alpha 0, and the chest is shown in its
  // place.
  layout_.rtMainPrize->Scaled(shown * kMainPrizeScale).SetAlpha(HasMainPrize() ? shown : 0);
  layout_.imageNoPrize->Show(!HasMainPrize()).SetAlpha(shown);

  layout_.imageSeparatorBottom->SetAlpha(shown);
  layout_.imageSeparatorBottom->GetBox().SetWidth(shown * kSeparatorWidth);
  ui::Box& prompt = layout_.buttonBackText->GetBox();
  prompt.SetAnchoredY(ignoreAnimations ? kClosePromptY : kClosePromptStartY);
  prompt.GetNode().SetLocalScale(ignoreAnimations ? Vec3(1) : ProjectConstants::scaleButtonInitial);
}

void UITweensGifts::TweenIn(Sequence& sequence) {
  sequence.Append(FadeTo(*layout_.canvasGroupBackground, 1, 0.25f, InSine));
  if (HasMainPrize()) {
    sequence.Append(FadeTo(*layout_.rtMainPrize, 1, 0.25f, InQuad))
        .Join(ui::ScaleTo(layout_.rtMainPrize, kMainPrizeScale, 0.25f, OutBack));
  }
  // Joins whatever was appended last. With a prize the keys fade in beside it, after the
  // background; without one they fade in together with the background.
  sequence.Join(FadeTo(*layout_.canvasGroupKeys, 1, 0.25f, InQuad))
      .Insert(0.15f, FadeTo(*layout_.imageNoPrize, 1, 0.5f, InSine))
      .Insert(0.15f, FadeTo(*layout_.canvasGroupGiftsBackground, 1, 0.5f, InSine))
      .Insert(0.15f, FadeTo(*layout_.imageGlowRepeat, kDimGlow, 0.6f, InSine))
      .Insert(0.15f, TweenTo(ui::IntensityOf(*layout_.bgGradientTriangles), 1, 0.6f))
      .InsertCallback(0.8f, [this] { GiftsBackgroundLooped(); });
}

void UITweensGifts::TweenOut(Sequence& sequence) {
  // A prompt still coming in would work against the fade-out below, which drives the same alphas.
  closePrompt_.Reset();
  FadeTapToClose(sequence, 0.15f, 0.15f, 0);
  for (ui::Group* group :
       {layout_.rtMainPrize, layout_.canvasGroupGifts, layout_.canvasGroupScreen}) {
    sequence.Join(FadeTo(*group, 0, 0.15f, InSine));
  }
}

void UITweensGifts::AnimateInFinished() {
  PanelAnimator::AnimateInFinished();
  layout_.bgGradientTweener->ActivateTween();
}

// The delay is put in front of the whole sequence, so it shifts all parts alike: with 0.25 the
// prompt is fully in after 0.5 seconds.
void UITweensGifts::TweenInTapToClose(float delay) {
  closePrompt_.Reset();
  Sequence& sequence = NewSequence(closePrompt_);
  FadeTapToClose(sequence, 0.15f, 0.25f, 1);
  sequence.Join(ui::WidthTo(layout_.imageSeparatorBottom, kSeparatorWidth, 0.25f, InSine))
      .Join(ui::MoveYTo(layout_.buttonBackText, kClosePromptY, 0.25f, OutBack))
      .Join(ui::ScaleTo(layout_.buttonBackText, 1, 0.25f, OutBack))
      .PrependInterval(delay);
}

// Only the alphas go back. The separator's width and the button's position and scale stay as they
// are until PrepareScreen sets them again.
void UITweensGifts::TweenOutTapToClose() {
  closePrompt_.Reset();
  FadeTapToClose(NewSequence(closePrompt_), 0.15f, 0.15f, 0);
}

void UITweensGifts::FadeTapToClose(Sequence& sequence, float separatorSeconds, float seconds,
                                   float alpha) {
  sequence.Join(FadeTo(*layout_.imageSeparatorBottom, alpha, separatorSeconds, InSine))
      .Join(FadeTo(layout_.buttonBackText->Group(), alpha, seconds, InSine))
      .Join(FadeTo(layout_.buttonBack->Group(), alpha, seconds, InSine));
}

// Starts from the dim value that TweenIn reached at 0.75 seconds, just before this is called at
// 0.8. Up takes 0.8 seconds and down 1, so a round lasts 1.8 and ends where it began.
void UITweensGifts::GiftsBackgroundLooped() {
  NewSequence(glowLoop_)
      .Append(FadeTo(*layout_.imageGlowRepeat, 1, 0.8f, InSine))
      .Append(FadeTo(*layout_.imageGlowRepeat, kDimGlow, 1, InSine))
      .SetLoops(kLoopForever);
}

void UITweensGifts::TweenInGiftDimmer() {
  ui::Image& dimmer = layout_.imageGiftboxDimmer->Show();
  // A fade-out from the previous box may still be running, and would hide the dimmer again when it
  // completes.
  KillTweensOf(dimmer);
  FadeTo(dimmer, ProjectConstants::alphaPopupBgDimmer, 0.3f, InSine);
}

void UITweensGifts::TweenOutGiftDimmer() {
  ui::Image& dimmer = *layout_.imageGiftboxDimmer;
  KillTweensOf(dimmer);
  FadeTo(dimmer, 0, 0.2f, InSine).OnComplete([&dimmer] { dimmer.Hide(); });
}

void UITweensGifts::ShakeScreenContent(ShakeLevel level, float durationRot, float durationPos) {
  struct Quake {
    Shake rotation;
    Shake position;
  };
  const Quake opening{{{0, 0, 4}, 15, 40}, {{15, 15, 0}, 20, 35, true}};
  const Quake reward{{{0, 0, 6}, 20, 45}, {{20, 20, 0}, 25, 40, true}};
  const Quake& quake = level == ShakeLevel::Opening ? opening : reward;

  Node& content = layout_.screenContent->GetNode();
  shake_.Reset();
  // A shake stopped midway leaves the content off its place. Without this the next one would start
  // from there, and the offset could add up over several boxes.
  ResetPose(content);
  NewSequence(shake_)
      .Join(TweenShake(LocalEulerOf(content), quake.rotation, durationRot))
      .Join(TweenShake(LocalPositionOf(content), quake.position, durationPos));
}

}  // namespace gb
