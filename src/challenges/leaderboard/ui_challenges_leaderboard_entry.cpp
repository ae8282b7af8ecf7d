/*
 * Lays out one row of the standings and fills it from a Player. The constructor builds all parts
 * once, under a single content box, and Setup then decides which of them show and with what. Setup
 * may be called again for another player, because it sets afresh everything that depends on the
 * player or the place.
 */
#include "challenges/leaderboard/ui_challenges_leaderboard_entry.h"

#include "challenges/portraits/portrait.h"
#include "challenges/rules/simulated_ranking.h"
#include "interface/theme/style.h"
#include "screens/unlock/shreddable_item_names.h"

namespace gb {
namespace {

using namespace ProjectConstants;

// Indexed by position from 0; the length of this list also decides how many places get a medal.
constexpr const char* kMedals[] = {"medal_gold", "medal_silver", "medal_bronze"};
constexpr float kPlaceX = 62;
constexpr float kPrizeX = -62;

Color BackgroundOf(bool isInTop, int position, const Player& player) {
  // Tested first, so the player's own row keeps its colour even among the top places.
  if (player.isPlayer) {
    return colorLeaderboardChallengeEntryPlayer;
  }
  if (isInTop) {
    return colorLeaderboardChallengeEntryTop;
  }
  return position % 2 == 0 ? colorLeaderboardChallengeEntryMain1
                           : colorLeaderboardChallengeEntryMain2;
}

ui::Image& AddBorder(ui::Box& content, std::string name, ui::Anchor edge) {
  return ui::AddFill(content, std::move(name)).Size(0, 4).Dock(edge).StretchX();
}

}  // namespace

// Everything hangs from content_ and not from the row, so the whole look moves when the content is
// given another parent.
UIChallengesLeaderboardEntry::UIChallengesLeaderboardEntry() : content_(ui::AddBox(this, "entry")) {
  imageBackground_ = &ui::AddFill(content_, "imageBackground").Shaded(kWhite, Color::Hex(0xD6D0EA));
  imageBorderTop_ = &AddBorder(content_, "imageBorderTop", ui::kTop);
  imageBorderBottom_ = &AddBorder(content_, "imageBorderBottom", ui::kBottom);

  imageMedal_ = &ui::AddImage(content_, "imageMedal", {}).Size(96).At(ui::kMiddleLeft, kPlaceX, -2);
  textPosition_ = &ui::AddLabel(content_, "textPosition", theme::Lettering(42))
                       .SingleLine()
                       .Size(100, 60)
                       .At(ui::kMiddleLeft, kPlaceX, 0);
  portrait_ = &AddPortrait(content_, "portrait", 84).At(ui::kMiddleLeft, 164, 0);
  textNickname_ =
      &AddNicknameLabel(content_, "textNickname", 42).Align(TextAlign::Left).Inset(222, 8, 300, 8);

  auto& pill = ui::AddImage(content_, "score", "rounded").Tint(theme::kInk.WithAlpha(0.45f));
  pill.DetailScale(0.7f).Size(152, 60).At(ui::kMiddleRight, -198, 0);
  ui::AddImage(pill, "imageTrophy", "trophy").Size(66).At(ui::kMiddleLeft, 10, 0);
  textScore_ =
      &ui::AddLabel(pill, "textScore", theme::Lettering(42)).SingleLine().Inset(44, 0, 10, 0);

  // Gold and object share one spot, and Setup shows at most one of them.
  imageAwardGold_ = &ui::AddImage(content_, "imageAwardGold", "reel_Gold").KeepAspect();
  imageAwardGold_->Size(78).At(ui::kMiddleRight, kPrizeX, 2);
  imageAwardItem_ = &ui::AddImage(content_, "imageAwardItem", {}).KeepAspect();
  imageAwardItem_->Size(92).At(ui::kMiddleRight, kPrizeX, 2);
}

void UIChallengesLeaderboardEntry::Setup(bool isInTop, int position, const Player& player) {
  imageBackground_->SetColor(BackgroundOf(isInTop, position, player));
  // Resets what sticking may have changed. At rest a row has no upper border, and just the top
  // rows have a lower one.
  imageBorderTop_->SetColor(kWhite.WithAlpha(0));
  imageBorderBottom_->SetColor(kWhite.WithAlpha(isInTop ? 1 : 0));

  const bool hasMedal = position < std::ssize(kMedals);
  imageMedal_->Show(hasMedal).SetSprite(hasMedal ? kMedals[position] : ui::Sprite());
  // The number is drawn on the medal too, raised by 8 to sit on it.
  textPosition_->GetBox().SetAnchoredY(hasMedal ? 8 : 0);
  // Position 3 reads "4", but from kListedPlaces onwards a row shows a dash.
  const bool isPlaced = position < SimulatedRanking::kListedPlaces;
  textPosition_->SetText(isPlaced ? std::to_string(position + 1) : "-");
  portrait_->SetPlayer(player);
  textNickname_->SetText(NicknameOf(player));
  textScore_->SetText(std::to_string(player.points));

  // A row without a place wins nothing.
  const bool winsItem = player.prizeType == PrizeType::item;
  imageAwardGold_->Show(isPlaced && !winsItem);
  imageAwardItem_->Show(isPlaced && winsItem)
      .SetSprite(ShreddableItemNames::GetItemSprite(player.itemId));
}

}  // namespace gb
