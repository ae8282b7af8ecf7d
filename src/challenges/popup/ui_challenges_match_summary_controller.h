#pragma once

#include "challenges/rules/match_result.h"
#include "engine/ui/ui.h"

namespace gb {

class ParticleSystem;
class Portrait;
struct Player;

/// One side's card in the match summary.
class UIChallengesMatchSummaryPlayerData : public ui::Widget {
 public:
  explicit UIChallengesMatchSummaryPlayerData(bool isPlayer);

  void Setup(const Player& player, const MatchResult& match);

 private:
  ui::Image* crown_;
  Portrait* portrait_;
  ui::Label* textMatchResult_;
  ui::Label* textNickname_;
  ui::Label* textScore_;
  ui::Label* textScoreDifference_;
};

/// How the last match ended, for both sides.
class UIChallengesMatchSummaryController : public ui::Widget {
 public:
  /// The result is announced in `textScreenHeader`.
  explicit UIChallengesMatchSummaryController(ui::Label& textScreenHeader);

  void Prepare();

 private:
  ui::Label& textScreenHeader_;
  UIChallengesMatchSummaryPlayerData* summaryDataPlayer_;
  UIChallengesMatchSummaryPlayerData* summaryDataOpponent_;
  ParticleSystem* confetti_;
};

}  // namespace gb
