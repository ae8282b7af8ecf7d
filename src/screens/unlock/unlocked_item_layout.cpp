/*
 * Builds the popup's node tree and fills the pointers that the controller and the animator work
 * with. The constructor adds the backdrop and its button first, then the reward, the texts at the
 * top and the parts at the bottom, and makes each group before what hangs in it. The places given
 * here are mostly origins; the animator sets the offsets, scales and alphas that change.
 */
#include "screens/unlock/unlocked_item_layout.h"

#include "interface/theme/theme.h"

namespace gb {
namespace {

constexpr float kModelSide = 760;

/// A point for a part to slide about: the animator moves parts to fixed offsets.
ui::Box& AddOrigin(ui::NodeRef parent, float y) {
  // A part's height is its origin's plus the animator's offset: textCongratulations comes to rest
  // at 560 + 110 = 670.
  return ui::AddBox(parent, "origin").Size(0).At(0, y);
}

ui::Image& AddSeparator(ui::NodeRef parent, std::string name, float y) {
  auto& faint = ui::AddGroup(parent, "separator").Size(0).At(0, y);
  // The faintness sits on a group of its own, so the animator can fade the line itself from 0 to 1
  // and it still ends at 0.35.
  faint.SetAlpha(0.35f);
  return ui::AddFill(faint, std::move(name)).Size(theme::kDesignWidth, 6);
}

ParticleSystem& AddFunnel(ui::NodeRef parent, std::string name, float side) {
  ParticleSettings confetti = theme::Confetti(45);
  // Aims inwards: side -1 stands at x = -600 and leans right by 0.45, and side 1 mirrors it.
  confetti.direction = {-0.45f * side, 1, 0};
  confetti.spread = 24;
  confetti.speed = {1100, 3000};
  return theme::AddParticles(parent, std::move(name), confetti, {600 * side, -520});
}

}  // namespace

UnlockedItemLayout::UnlockedItemLayout(Node& popup) {
  canvasGroupPopup = &popup.GetOrAdd<ui::Group>();
  canvasGroupBackground = &ui::AddGroup(popup, "canvasGroupBackground");
  gradientTweener = &theme::AddBackdrop(canvasGroupBackground).tweener;
  buttonBackground = &ui::AddButton(popup, "buttonBackground");
  AddReward(popup);
  AddTop(popup);
  AddBottom(popup);
}

void UnlockedItemLayout::AddReward(Node& popup) {
  canvasGroupReward = &ui::AddGroup(popup, "canvasGroupReward").Size(0).At(0, -60);
  containerModel = &ui::AddBox(canvasGroupReward, "containerModel").Size(kModelSide);
  theme::AddRays(containerModel, 1150, theme::kSunlight.WithAlpha(0.7f));
  imageGlowRepeat = &theme::AddGlow(containerModel, "imageGlowRepeat", 820, kWhite);
  psExplosionGlow = &theme::AddParticles(containerModel, "psExplosionGlow", theme::Ripple(1400));
  // The outer node scales a model one unit across to 760, which leaves the inner one free to go
  // from 0 to 1. The outer one also takes the lean that CreatePreview sets.
  parentUnlockedItemModel = &containerModel->GetNode()
                                 .AddChild("modelFrame")
                                 .SetLocalScale(kModelSide)
                                 .AddChild("parentUnlockedItemModel");
  psIdleSparks =
      &theme::AddParticles(containerModel, "psIdleSparks", theme::Sparkles({860, 700}, 14));
  psSparksFunnelL = &AddFunnel(canvasGroupReward, "psSparksFunnelL", -1);
  psSparksFunnelR = &AddFunnel(canvasGroupReward, "psSparksFunnelR", 1);
}

void UnlockedItemLayout::AddTop(Node& popup) {
  canvasGroupTop = &ui::AddGroup(popup, "canvasGroupTop");
  textCongratulations =
      &ui::AddLabel(AddOrigin(canvasGroupTop, 560), "textCongratulations", theme::Lettering(116))
           .Term(ScriptTerms::Game::Congratulations)
           .SingleLine()
           .Size(1040, 140);
  textCongratulations->With<ui::Gradient>(theme::kSunlight, theme::kYellow.bottom);
  textUnlocked = &ui::AddLabel(AddOrigin(canvasGroupTop, 490), "textUnlocked", theme::kHeadingText)
                      .Term(ScriptTerms::Game::New_Item_Unlocked)
                      .Size(1000, 80);
  imageSeparatorTop = &AddSeparator(canvasGroupTop, "imageSeparatorTop", 476);
  textItemName = &ui::AddLabel(AddOrigin(canvasGroupTop, 470), "textItemName", theme::Lettering(96))
                      .SingleLine()
                      .Size(1000, 120);
}

void UnlockedItemLayout::AddBottom(Node& popup) {
  // Hangs on the popup and not on canvasGroupTop, so the exit fades it by itself, as it does the
  // text below.
  imageSeparatorBottom = &AddSeparator(popup, "imageSeparatorBottom", -540);
  textTapToContinue =
      &ui::AddLabel(AddOrigin(popup, -622), "textTapToContinue", theme::kHeadingText)
           .Term(ScriptTerms::Game::Continue_Action)
           .Size(1000, 90);
  containerGameLogo = &ui::AddImage(popup, "containerGameLogo", "logo").KeepAspect();
  // Hidden except while the popup is posed for the shared picture.
  containerGameLogo->Size(440, 320).At(440, -450).Hide();

  containerShare = &ui::AddGroup(popup, "containerShare").Size(kShareWidth, 120).At(ui::kBottom);
  buttonShare =
      &theme::AddButton(containerShare, "buttonShare").Stretch().Term(ScriptTerms::Game::Share);
  buttonShare->Label().FontSize(54).Inset(104, 8, 24, 24).GetNode().SetName("textShare");
  // The icon stands 108 / 2 = 54 from the left edge, the middle of the folded button. The label's
  // left inset of 104 keeps the word clear of it when unfolded.
  ui::AddImage(buttonShare->Face(), "icon", "share")
      .Size(72)
      .At(ui::kMiddleLeft, kFoldedShareWidth / 2, 6);
  psShareIdleSparks = &theme::AddParticles(buttonShare, "psShareIdleSparks",
                                           theme::Sparkles({kShareWidth, 100}, 3));
}

}  // namespace gb
