/*
 * Runs one gift box from its pop-in to its paid reward. ShowGift closes the box around a type and
 * starts the idle rattle; a tap asks the controller for a key and, if one is granted, plays an
 * opening of about 0.3 seconds. HandleReward then puts the box back on the board, pays the key and
 * the content, and fades in the matching reward card. isClosed_ decides whether a tap counts,
 * isOpening_ keeps the player on the screen meanwhile, and idle_ owns the tweens that a tap has to
 * cut short.
 */
#include "screens/gifts/ui_gift_item.h"

#include "base/random.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/loop/game_manager.h"
#include "game/progression/kilo_format.h"
#include "game/progression/progression_manager.h"
#include "interface/navigation/back_button_controller.h"
#include "interface/overlays/ui_notification_controller.h"
#include "interface/theme/theme.h"
#include "screens/gifts/gift_shake.h"
#include "screens/gifts/ui_gifts_controller.h"
#include "screens/gifts/ui_tweens_gifts.h"

namespace gb {
namespace {

using enum Ease;
using ui::FadeTo;
using BackState = BackButtonController::BackState;

constexpr float kSide = GiftsLayout::kGiftSide;
constexpr float kRevealSeconds = 0.25f;

}  // namespace

UIGiftItem::UIGiftItem(UIGiftsController& giftsController)
    : giftsController_(giftsController),
      containerTweenTarget_(ui::AddBox(GetBox().Size(kSide), "containerTweenTarget").Size(kSide)) {
  GetBox().With<ui::Button>().Clicked.Subscribe(this, &UIGiftItem::TryToOpenGift);
  imageGiftShadow_ = &ui::AddImage(containerTweenTarget_, "imageGiftShadow", "circle").Tint(kBlack);
  imageGiftShadow_->Size(kSide * 0.86f, 54).At(ui::kBottom, 0, 22);
  imageGift_ = &ui::AddImage(containerTweenTarget_, "imageGift", "gift").Size(kSide - 16);
  imageGiftMask_ = &ui::AddImage(imageGift_, "imageGiftMask", "gift_mask").Stretch();
  gold_ = AddRewardView("containerGold", "textAmountGold", "coin_pile");
  crystals_ = AddRewardView("containerCrystals", "textAmountCrystals", "crystal_pile");
  freeItem_ = AddRewardView("containerFreeItem", nullptr, nullptr);

  // The burst outlasts the box's stay in front of the dimmer.
  ui::Box& front = *giftsController.Layout().parentGiftsFront;
  psGiftExplosionGlow_ = &theme::AddParticles(front, "psGiftExplosionGlow", theme::Ripple(620));
  psGiftOpenSparks_ = &theme::AddParticles(front, "psGiftOpenSparks", theme::StarBurst(300, 22));
}

// A null picture asks for the main prize's card: yellow, with an empty image to be filled on
// winning and no label. Its amount is therefore null and must not be written to.
UIGiftItem::RewardView UIGiftItem::AddRewardView(const char* name, const char* textName,
                                                 const char* picture) {
  auto& group = ui::AddGroup(containerTweenTarget_, name);
  auto& card =
      theme::AddCard(group, "card", kSide - 12, kSide - 12, picture ? theme::kBlue : theme::kYellow)
          .image;
  if (!picture) {
    return {&group, &ui::AddImage(card, "imageFreeItem", {}).KeepAspect().Inset(14, 10, 14, 22),
            nullptr};
  }
  return {
      &group, &ui::AddImage(card, "picture", picture).Size(150).At(0, 32),
      &ui::AddLabel(card, textName, theme::Lettering(54)).SingleLine().Size(210, 66).At(0, -68)};
}

void UIGiftItem::ShowGift(GiftType type) {
  // Drawn anew for this box, so that the nine do not pop in together: the entrance starts after
  // 0.3 to 0.45 seconds.
  const float stagger = Random::Range(0.05f, 0.2f);
  giftType_ = type;
  isClosed_ = true;
  for (const RewardView& view : {gold_, crystals_, freeItem_}) {
    view.group->Hide().SetAlpha(0);
  }
  ResetPose(imageGift_->GetNode());
  imageGift_->Show().Scaled(0).SetAlpha(0);
  imageGiftShadow_->Show().SetAlpha(0);
  imageGiftMask_->Hide().SetAlpha(0);

  // Ends what is left of the last entrance or rattle before the new one takes the same scope.
  idle_.Reset();
  NewSequence(idle_)
      .AppendInterval(stagger + 0.25f)
      .Append(FadeTo(*imageGift_, 1, 0.2f, InQuad))
      .Join(FadeTo(*imageGiftShadow_, 0.2f, 0.3f, InQuad))
      .Join(ui::ScaleTo(imageGift_, 1, 0.25f, OutBack))
      .OnComplete([this] { ShakeGift(0.5f, 4); });
}

// Keeps itself going: a finished rattle calls this again with a pause of 3 to 8 seconds, after a
// first one of 0.5 to 4. The chain has no count to stop it and ends when idle_ is reset, on
// opening or on disabling.
void UIGiftItem::ShakeGift(float shortestPause, float longestPause) {
  RattleGift(idle_, imageGift_->GetNode(), Random::Range(shortestPause, longestPause))
      .OnComplete([this] { ShakeGift(3, 8); });
}

void UIGiftItem::TryToOpenGift() {
  if (!isClosed_) {
    return;
  }
  if (giftsController_.SpendKey()) {
    OpenGift();
  } else {
    UINotificationController::Instance().ShowNotificationMsg(
        ScriptLocalization::Toasts::NotEnoughKeys());
  }
}

void UIGiftItem::OpenGift() {
  // Cleared before the animation starts, so a second tap during the opening returns early and
  // takes no second key.
  isClosed_ = false;
  isOpening_ = true;
  BackButtonController::Instance().SetCurrentBackState(BackState::Disabled);
  // A box can be tapped while it is still popping in or in mid-rattle. With the tweens stopped,
  // the pose and the alpha have to be set to their final values by hand, or the box would open
  // half-grown or tilted.
  idle_.Reset();
  ResetPose(imageGift_->GetNode());
  imageGift_->SetAlpha(1);
  imageGiftMask_->Show();
  containerTweenTarget_.GetNode().SetParent(giftsController_.Layout().parentGiftsFront->GetNode());
  giftsController_.Tweens().TweenInGiftDimmer();
  giftsController_.Tweens().ShakeScreenContent(UITweensGifts::ShakeLevel::Opening, 0.2f, 0.3f);

  // Bound to the box and not to idle_, which was just reset. The mask's fade is the longest part,
  // so the particles at 0.29 seconds go off just before the reward at 0.3.
  NewSequence(this)
      .Insert(0, FadeTo(*imageGiftShadow_, 0, 0.2f, InSine))
      .Insert(0, FadeTo(*imageGiftMask_, 0.9f, 0.3f, InSine))
      .InsertCallback(0.29f, [this] { PlayParticles(); })
      .OnComplete([this] { HandleReward(); });
}

void UIGiftItem::PlayParticles() {
  for (ParticleSystem* particles : {psGiftExplosionGlow_, psGiftOpenSparks_}) {
    // The particles live in the front holder and not in the box, so they have to be brought to its
    // place on the board first.
    particles->GetNode().SetPosition(GetNode().Position());
    particles->Play();
  }
}

void UIGiftItem::HandleReward() {
  imageGift_->Hide();
  imageGiftShadow_->Hide();
  giftsController_.Tweens().ShakeScreenContent(UITweensGifts::ShakeLevel::Reward, 0.3f, 0.4f);
  // Comes before the payment and the reveal, so the reward card fades in with the box already back
  // on the board and the dimmer leaving.
  HandleRewardFinished();
  // The key goes in the save of what it paid for.
  giftsController_.PayKey();
  if (giftType_ == GiftType::FreeItem) {
    giftsController_.WinMainPrize();
    // Borrows the picture that the controller chose for the prize card, so both show the same
    // object.
    freeItem_.picture->SetSprite(giftsController_.Layout().imageTopPrize->GetSprite());
    Reveal(freeItem_);
    return;
  }

  const int amount = GiftAmount(giftType_, ShreddableObjectsManager::Instance().GetElementValue(
                                               ProjectConstants::diamondId, false, true));
  // The coins leave when the reward has faded in. Set off now, they count only this box's reward
  // even when the next box pays before they land.
  if (HoldsGold(giftType_)) {
    gold_.amount->SetText(KiloFormat(amount));
    ProgressionManager::Instance().AddGold(amount);
    GameManager::PlayGoldAnimation(false, false, &GetNode(), true, kRevealSeconds);
    Reveal(gold_);
  } else {
    crystals_.amount->SetText(KiloFormat(amount));
    ProgressionManager::Instance().AddCrystals(amount);
    GameManager::PlayCrystalsAnimation(false, false, &GetNode(), true, kRevealSeconds);
    Reveal(crystals_);
  }
}

void UIGiftItem::HandleRewardFinished() {
  // The old parent must be back before the pose is reset, since the pose is local: zero then means
  // the box's own cell in the grid.
  containerTweenTarget_.GetNode().SetParent(GetNode());
  ResetPose(containerTweenTarget_.GetNode());
  giftsController_.Tweens().TweenOutGiftDimmer();
  BackButtonController::Instance().SetCurrentBackState(BackState::Enabled);
  isOpening_ = false;
}

void UIGiftItem::Reveal(const RewardView& view) {
  FadeTo(view.group->Show(), 1, kRevealSeconds, InSine);
}

}  // namespace gb
