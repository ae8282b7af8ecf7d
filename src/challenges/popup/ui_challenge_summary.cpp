/*
 * Presents the result of a finished challenge: place and trophies on top, the prize below. The
 * constructor builds two prize containers in the same spot, one for an object and one for gold.
 * Prepare fills both and shows the one that matches the player's prize type.
 */
#include "challenges/popup/ui_challenge_summary.h"

#include <fmt/core.h>

#include "challenges/rules/player.h"
#include "interface/theme/theme.h"
#include "screens/unlock/shreddable_item_names.h"

namespace gb {
namespace {

namespace Terms = ScriptTerms::Challenges;

// Shared by the rays, the object and the chest, so either prize sits in the middle of the rays.
constexpr float kPrizeY = -640;
constexpr float kPrizeSide = 380;

/// A hollow with an icon, a caption and a large number.
ui::Label& AddFigure(ui::NodeRef parent, std::string name, const char* icon, const char* term,
                     float x) {
  // At x of -218 and 218 the two wells, each 410 wide, span -423 to -13 and 13 to 423, which
  // leaves 26 between them. Inside the height of 200 the caption gets 56 and the number 116.
  auto& well = theme::AddWell(parent, "figure", 410, 200).At(ui::kTop, x, -224);
  ui::AddImage(well, "icon", icon).Size(124).At(ui::kMiddleLeft, 84, 0);
  ui::AddLabel(well, "caption", theme::Lettering(40, theme::kPaleBlue))
      .Term(term)
      .SingleLine()
      .Inset(150, 20, 24, 124);
  return ui::AddLabel(well, std::move(name), theme::Lettering(92))
      .SingleLine()
      .Inset(150, 70, 24, 14);
}

ui::Label& AddPrizeName(ui::Box& container, std::string name) {
  // Added to both prize containers at the same offset, so the name and the gold amount appear in
  // the same place.
  auto& well = theme::AddWell(container, "well", 680, 130).At(ui::kTop, 0, -896);
  return ui::AddLabel(well, std::move(name), theme::Lettering(88, ProjectConstants::colorGold))
      .SingleLine()
      .Inset(30, 10);
}

}  // namespace

UIChallengeSummary::UIChallengeSummary() {
  theme::AddRays(this, 760).At(ui::kTop, 0, kPrizeY);
  textChallengePlace_ = &AddFigure(this, "textChallengePlace", "medal_gold", Terms::Place, -218);
  textChallengeScore_ = &AddFigure(this, "textChallengeScore", "trophy", Terms::Trophies, 218);
  ui::AddLabel(this, "textChallengeReward", theme::kHeadingText)
      .Term(Terms::ChallengeReward)
      .Size(800, 90)
      .At(ui::kTop, 0, -396);

  containerAwardItem_ = &ui::AddBox(this, "containerAwardItem");
  imageAwardItem_ = &ui::AddImage(containerAwardItem_, "imageAwardItem", {}).KeepAspect();
  imageAwardItem_->Size(kPrizeSide).At(ui::kTop, 0, kPrizeY);
  textAwardItemName_ = &AddPrizeName(*containerAwardItem_, "textAwardItemName");

  containerAwardCurrencyGold_ = &ui::AddBox(this, "containerAwardCurrencyGold");
  ui::AddImage(containerAwardCurrencyGold_, "imageAwardGold", "chest")
      .Size(kPrizeSide)
      .At(ui::kTop, 0, kPrizeY);
  textAwardGoldAmount_ = &AddPrizeName(*containerAwardCurrencyGold_, "textAwardGoldAmount");

  ParticleSettings sparkles = theme::Sparkles({640, 360}, 9);
  // Prepare does not start the sparkles itself; they play whenever the widget is enabled.
  sparkles.playOnEnable = true;
  theme::AddParticles(this, "psSparks", sparkles, {0, 30});
}

void UIChallengeSummary::Prepare(const Player& player, int gold) {
  GetBox().Show();
  // Written as it stands, so currentPosition counts from 1, unlike the position that a leaderboard
  // row is given.
  textChallengePlace_->SetText(std::to_string(player.currentPosition));
  textChallengeScore_->SetText(std::to_string(player.points));

  const bool winsItem = player.prizeType == PrizeType::item;
  containerAwardItem_->Show(winsItem);
  // Sprite and name are looked up even when gold was won; the container's visibility alone keeps
  // them out of sight.
  imageAwardItem_->SetSprite(ShreddableItemNames::GetItemSprite(player.itemId));
  textAwardItemName_->SetText(ShreddableItemNames::GetItemName(player.itemId));
  containerAwardCurrencyGold_->Show(!winsItem);
  // A prize of 1500 reads "+1500".
  textAwardGoldAmount_->SetText(fmt::format("+{}", gold));
}

}  // namespace gb
