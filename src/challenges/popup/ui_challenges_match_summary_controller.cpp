/*
 * Shows the result of a match as two cards, the player's on the left and the opponent's on the
 * right. Prepare reads both results from the manager, sets the screen's shared header from the
 * player's own result and hands each card its player and its match data. A win also sets off
 * confetti after a delay.
 */
#include "challenges/popup/ui_challenges_match_summary_controller.h"

#include <fmt/core.h>

#include "challenges/portraits/portrait.h"
#include "challenges/rules/challenge_manager.h"
#include "interface/theme/theme.h"

namespace gb {
namespace {

using namespace ProjectConstants;
namespace Terms = ScriptTerms::Challenges;

// With centres at -228 and 228, the cards span -428 to -28 and 28 to 428. The "versus" image
// stands over the gap of 56 between them.
constexpr Vec2 kCardSize{400, 820};
constexpr float kCardX = 228;
constexpr float kCardY = -536;

// In the order of `MatchPlayerResult`.
constexpr const char* kHeaderTerms[] = {Terms::ChallengeWin, Terms::ChallengeLose,
                                        Terms::ChallengeDraw};
// Also indexed by the value of MatchPlayerResult, so a new result needs an entry at the same index
// in both tables.
constexpr const char* kSideTerms[] = {Terms::ChallengeWinner, Terms::ChallengeLoser,
                                      Terms::ChallengeDraw};

/// Dark enough for red and green letters on a card of any colour.
ui::Image& AddPlaque(ui::Image& card, std::string name, float height) {
  return ui::AddImage(card, std::move(name), "rounded").Tint(theme::kInk).Size(344, height);
}

Color VerdictColor(bool isGood) {
  return isGood ? colorMatchResultGreen : colorMatchResultRed;
}

}  // namespace

UIChallengesMatchSummaryPlayerData::UIChallengesMatchSummaryPlayerData(bool isPlayer) {
  GetBox().Size(kCardSize.x, kCardSize.y).At(ui::kTop, isPlayer ? -kCardX : kCardX, kCardY);
  const theme::Tone tone = isPlayer ? theme::kOrange : theme::kViolet;
  ui::Image& card = theme::AddCard(this, "card", kCardSize.x, kCardSize.y, tone).image;

  auto& verdict = AddPlaque(card, "verdict", 92).At(ui::kTop, 0, -74);
  textMatchResult_ =
      &ui::AddLabel(verdict, "textMatchResult", theme::Lettering(56)).SingleLine().Inset(20, 4);
  portrait_ = &AddPortrait(card, "portrait", 250).At(ui::kTop, 0, -296);
  // A child of the portrait, so it keeps its place on the portrait's corner wherever that is put.
  crown_ = &ui::AddImage(portrait_, "crown", "crown").Size(124).At(-78, 112).Turned(28);
  textNickname_ = &AddNicknameLabel(card, "textNickname", 52).Size(350, 76).At(ui::kTop, 0, -466);

  ui::AddImage(card, "imageScore", "blade").Size(104).At(ui::kTop, -104, -576);
  textScore_ = &ui::AddLabel(card, "textScore", theme::Lettering(124))
                    .SingleLine()
                    .Size(210, 150)
                    .At(ui::kTop, 62, -576);

  auto& trophies = AddPlaque(card, "trophies", 110).At(ui::kBottom, 0, 98);
  ui::AddImage(trophies, "imageTrophy", "trophy").Size(92).At(-104, 0);
  textScoreDifference_ = &ui::AddLabel(trophies, "textScoreDifference", theme::Lettering(72))
                              .SingleLine()
                              .Size(210, 96)
                              .At(54, 0);
}

void UIChallengesMatchSummaryPlayerData::Setup(const Player& player, const MatchResult& match) {
  // Each card speaks of its own side, so one may say winner and the other loser. A draw counts as
  // good and is green, like a win.
  textMatchResult_->Term(kSideTerms[static_cast<int>(match.result)])
      .Tint(VerdictColor(match.result != MatchPlayerResult::Lose));
  crown_->Show(match.result == MatchPlayerResult::Win);
  portrait_->SetPlayer(player);
  textNickname_->SetText(NicknameOf(player));
  textScore_->SetText(std::to_string(match.score));
  // The sign is always written: 12 gives "+12", -8 gives "-8", and no change gives a green "+0".
  textScoreDifference_->Tint(VerdictColor(match.trophiesChange >= 0))
      .SetText(fmt::format("{:+}", match.trophiesChange));
}

// The header belongs to the surrounding screen and is kept by reference, so it must outlive this
// widget.
UIChallengesMatchSummaryController::UIChallengesMatchSummaryController(ui::Label& textScreenHeader)
    : textScreenHeader_(textScreenHeader) {
  using Side = UIChallengesMatchSummaryPlayerData;
  summaryDataPlayer_ = &ui::AddBox(this, "summaryDataPlayer").With<Side>(true);
  summaryDataOpponent_ = &ui::AddBox(this, "summaryDataOpponent").With<Side>(false);
  ui::AddImage(this, "versus", "versus").Size(190).At(ui::kTop, 0, -424);
  confetti_ = &theme::AddParticles(this, "psConfetti", theme::Confetti(70), {0, 200});
}

void UIChallengesMatchSummaryController::Prepare() {
  const ChallengeManager& manager = ChallengeManager::Instance();
  // The player's result alone drives the header and the confetti; the opponent's result goes to
  // the opponent's card.
  const MatchPlayerResult result = manager.LastMyResult().result;
  GetBox().Show();
  textScreenHeader_.Term(kHeaderTerms[static_cast<int>(result)]);
  summaryDataPlayer_->Setup(manager.MyPlayer(), manager.LastMyResult());
  // The opponent is dereferenced without a check, so Prepare may be called only while the manager
  // still holds the opponent of the match.
  summaryDataOpponent_->Setup(*manager.CurrentOpponent(), manager.LastOpponentResult());
  if (result == MatchPlayerResult::Win) {
    // Once the popup has dropped in.
    CallAfter("Celebrate", tweenTimeInAlpha + tweenTimeIn, [this] { confetti_->Play(); });
  }
}

}  // namespace gb
