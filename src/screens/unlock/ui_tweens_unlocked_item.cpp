/*
 * Plays the popup's entrance and exit on the parts of the shared layout. PrepareScreen sets the
 * state before the entrance, or the finished one when animations are ignored. TweenIn places its
 * tweens at times counted from the start of the sequence and uses callbacks for the name's
 * letters, the particles and the loops. The tweens of the letters, the loops and the share button
 * belong to showing_, not to that sequence, and OnDisable resets it.
 */
#include "screens/unlock/ui_tweens_unlocked_item.h"

#include "interface/theme/theme.h"
#include "interface/widgets/extensions.h"

namespace gb {
namespace {

using namespace ReviviZi::Extensions;
using enum Ease;
using ui::FadeTo;

constexpr float kSeparatorWidth = 14000;
constexpr float kShareY = 238;
constexpr float kSmallText = 0.7f;

/// A text's heights before and after it has popped in.
struct Drop {
  float from;
  float to;
};

// Each text travels 80 units: three come down, the first from 190 to 110, and the item name comes
// up, from -160 to -80.
constexpr Drop kCongratulations{190, 110};
constexpr Drop kUnlocked{138, 58};
constexpr Drop kItemName{-160, -80};
constexpr Drop kTapToContinue{80, 0};

void Prepare(ui::Label& text, Drop drop, bool shown) {
  text.Scaled(shown ? 1 : kSmallText).SetAlpha(shown ? 1 : 0);
  text.GetBox().SetAnchoredY(shown ? drop.to : drop.from);
}

void PopIn(Sequence& sequence, float at, ui::Label& text, Drop drop) {
  sequence.Insert(at, FadeTo(text, 1, 0.25f, InSine))
      .Insert(at, ui::MoveYTo(text, drop.to, 0.25f, OutBack))
      .Insert(at, ui::ScaleTo(text, 1, 0.25f, OutBack));
}

Tween& Turn(Node& node, float degrees, float seconds) {
  // The angle is counted from 0 each time, so turns by whole rounds, -720 or -360, end at the yaw
  // they began with and the loop repeats without a jump.
  return TweenValue(node, 0.0f, degrees, seconds, [&node](float yaw) {
    node.SetLocalEuler({0, yaw, 0});
  });
}

}  // namespace

void UITweensUnlockedItem::PrepareScreen(bool ignoreAnimations) {
  const float shown = ignoreAnimations ? 1 : 0;
  for (ui::Group* group :
       {layout_.canvasGroupPopup, layout_.canvasGroupTop, layout_.containerShare}) {
    // TweenOut leaves these three at 0, and TweenIn does not raise them.
    group->SetAlpha(1);
  }
  layout_.canvasGroupBackground->SetAlpha(shown);
  layout_.canvasGroupReward->SetAlpha(shown);
  layout_.imageGlowRepeat->SetAlpha(shown);
  layout_.containerModel->SetAnchoredPosition({0, 0});
  layout_.parentUnlockedItemModel->SetLocalScale(shown);

  Prepare(*layout_.textCongratulations, kCongratulations, ignoreAnimations);
  Prepare(*layout_.textUnlocked, kUnlocked, ignoreAnimations);
  Prepare(*layout_.textItemName, kItemName, ignoreAnimations);
  Prepare(*layout_.textTapToContinue, kTapToContinue, ignoreAnimations);
  for (ui::Image* separator : {layout_.imageSeparatorTop, layout_.imageSeparatorBottom}) {
    separator->SetAlpha(shown);
    separator->GetBox().SetWidth(shown * kSeparatorWidth);
  }

  ui::Box& share = layout_.containerShare->GetBox();
  share.Scaled(shown).SetAnchoredY(kShareY);
  // Folded, the button is 108 wide; TweenInShare widens it to 400 once it has grown to full scale.
  share.SetWidth(ignoreAnimations ? layout_.kShareWidth : layout_.kFoldedShareWidth);
  layout_.buttonShare->Label().SetAlpha(shown);
}

void UITweensUnlockedItem::TweenIn(Sequence& sequence) {
  Node& model = *layout_.parentUnlockedItemModel;
  PopIn(sequence, 0.25f, *layout_.textCongratulations, kCongratulations);
  PopIn(sequence, 0.35f, *layout_.textUnlocked, kUnlocked);
  PopIn(sequence, 2.05f, *layout_.textTapToContinue, kTapToContinue);
  // The parts overlap; the last to end is the top separator's width, at 0.4 + 1.94 = 2.34 seconds.
  sequence.Insert(0, FadeTo(*layout_.canvasGroupBackground, 1, 0.25f, InSine))
      .Insert(0.4f, FadeTo(*layout_.imageSeparatorTop, 1, 1, InSine))
      .Insert(0.4f, ui::WidthTo(layout_.imageSeparatorTop, kSeparatorWidth, 1.94f, InSine))
      .InsertCallback(0.45f, [this] { RevealItemName(); })
      .Insert(0.48f, FadeTo(*layout_.canvasGroupReward, 1, 0.4f, InSine))
      .InsertCallback(0.49f, [this] { PlayParticles(); })
      .Insert(0.5f, Turn(model, -720, 1.5f))
      .Insert(0.5f, ui::ScaleTo(model, 1, 1.5f, OutQuart))
      .Insert(0.65f, FadeTo(*layout_.imageGlowRepeat, 0.5f, 1, InSine))
      .InsertCallback(1.9f, [this] { StartLoops(); })
      .Insert(2.05f, FadeTo(*layout_.imageSeparatorBottom, 1, 0.15f, InSine))
      .Insert(2.05f, ui::WidthTo(layout_.imageSeparatorBottom, kSeparatorWidth, 0.25f, InSine));
}

void UITweensUnlockedItem::TweenOut(Sequence& sequence) {
  ParticleStopWithQuickFade(*layout_.psIdleSparks, 3);
  ParticleStopWithQuickFade(*layout_.psShareIdleSparks, 2.5f);
  // The popup is fully transparent at 0.2 + 0.25 = 0.45 seconds, before the model stops shrinking
  // at 0.1 + 0.45 = 0.55.
  sequence.Insert(0, FadeTo(*layout_.canvasGroupTop, 0, 0.25f, InSine))
      .Insert(0, FadeTo(*layout_.containerShare, 0, 0.15f, InSine))
      .Insert(0, FadeTo(*layout_.imageSeparatorBottom, 0, 0.15f, InSine))
      .Insert(0, FadeTo(*layout_.textTapToContinue, 0, 0.15f, InSine))
      .Insert(0.1f, ui::MoveYTo(layout_.containerModel, -1800, 0.4f, OutQuart))
      .Insert(0.1f, ui::ScaleTo(layout_.parentUnlockedItemModel, 0.5f, 0.45f, OutQuart))
      .Insert(0.2f, FadeTo(*layout_.canvasGroupPopup, 0, 0.25f, InSine));
}

void UITweensUnlockedItem::AnimateInFinished() {
  TweenInShare();
  PanelAnimator::AnimateInFinished();
}

void UITweensUnlockedItem::RevealItemName() {
  constexpr float kLetterDelay = 0.05f;
  ui::Label& name = *layout_.textItemName;
  // PrepareScreen left the whole label at 0, which would hide the letters however they fade; from
  // here each letter has its own alpha.
  name.SetAlpha(1);
  Sequence& reveal = NewSequence(showing_)
                         .Join(ui::MoveYTo(name, kItemName.to, 1, OutBack))
                         .Join(ui::ScaleTo(name, 1, 1, OutBack));
  for (int i = 0; i < name.CharacterCount(); ++i) {
    name.SetCharacterAlpha(i, 0);
    // Letter i starts after 0.05 * i seconds and takes 0.2, so the fifth is full at 0.4. From the
    // eighteenth on, letters outlast the one-second slide.
    reveal.Insert(kLetterDelay * i,
                  TweenTo(ui::CharacterAlphaOf(name, i), 1, 0.2f).SetEase(InSine));
  }
}

void UITweensUnlockedItem::PlayParticles() {
  layout_.psSparksFunnelL->Play();
  layout_.psSparksFunnelR->Play();
  layout_.psExplosionGlow->Play();
  ParticlePlayWithSetSimulationSpeed(*layout_.psIdleSparks, 1);
}

void UITweensUnlockedItem::StartLoops() {
  NewSequence(showing_)
      .Append(Turn(*layout_.parentUnlockedItemModel, -360, 4).SetEase(Linear))
      .SetLoops(kLoopForever);
  // Begins at 0.5, which the entrance fade has reached at 0.65 + 1 = 1.65 seconds, and returns
  // there, so each round of 1.8 seconds joins the one before.
  NewSequence(showing_)
      .Append(FadeTo(*layout_.imageGlowRepeat, 1, 0.8f, InSine))
      .Append(FadeTo(*layout_.imageGlowRepeat, 0.5f, 1, InSine))
      .SetLoops(kLoopForever);
}

void UITweensUnlockedItem::TweenInShare() {
  NewSequence(showing_)
      .AppendInterval(0.5f)
      .Append(ui::ScaleTo(layout_.containerShare, 1, 0.375f, OutBack))
      .Append(ui::WidthTo(layout_.containerShare, layout_.kShareWidth, 0.5f, OutBack))
      .Append(FadeTo(layout_.buttonShare->Label(), 1, 0.25f, InSine))
      .OnComplete([this] { ParticlePlayWithSetSimulationSpeed(*layout_.psShareIdleSparks, 1); });
}

}  // namespace gb
