#pragma once

#include <optional>
#include <vector>

#include "base/event.h"
#include "challenges/rules/challenge_keys.h"
#include "challenges/rules/match_result.h"
#include "challenges/rules/opponent_picker.h"
#include "challenges/rules/simulated_ranking.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "game/ports/game_ports.h"
#include "game/timers/countdown.h"

namespace gb {

/// The challenge mode's rules. A challenge runs for some days, from the day it is opened to a local
/// midnight; each day brings entries for short matches, which move trophy points; the final place
/// wins a prize, and a break follows.
class ChallengeManager : public Component,
                         public SceneInstance<ChallengeManager>,
                         public ChallengesPort {
 public:
  enum class ChallengeState : int { Waiting, ReadyToStart, InProgress, RewardCollect };

  /// The countdowns have moved.
  static inline Event<> OnTimeChange;
  /// A day, a challenge or a break has ended.
  static inline Event<> RefreshView;

  /// The player's points, the opponent's, and the player's share of both.
  static inline Event<int, int, float> OnGameScoreChange;
  /// The seconds left. The tick with 0 follows `OnGameFinish`.
  static inline Event<int> OnGameTimeChange;
  /// The result has been recorded.
  static inline Event<> OnGameFinish;
  /// The start found the summary of a match unclaimed.
  static inline Event<> OnUnclaimedMatch;

  ChallengeManager();

  std::span<const SavedMoment> SavedMoments() const override;
  void Init() override;
  /// Whether the game screen offers challenges at all.
  bool ChallengeIsEnabled() override;
  const ChallengeSettings& Settings() const { return settings_; }

  // The schedule.

  ChallengeState State() const { return challengeState_; }
  TimeSpan TimeToDayChange() const { return timeToDayChange_; }
  TimeSpan TimeToChallengeFinish() const { return timeToChallengeFinish_; }
  TimeSpan TimeToNextChallenge() const { return timeToNextChallenge_; }
  /// By the time alone; the popup starts it only once a prize that waits has been collected.
  bool ChallengeIsReadyToStart() const { return timeToNextChallenge_ <= TimeSpan{}; }
  void OnChallengeStarted();
  void OnRewardCollected();

  // The ranking.

  const Player& MyPlayer() const { return myPlayer_; }
  const SimulatedRanking& CurrentRanking() const { return currentRanking_; }
  /// Brings the ranking up to date and gives the leaderboard, with places and prizes. The local
  /// player is on it from the first challenge on.
  std::vector<const Player*> GetCurrentRanking();

  // A match.

  int CurrentFreeEntries() const { return currentFreeEntries_; }
  int CurrentAdsEntries() const { return currentAdsEntries_; }
  /// Spends an entry, a free one first, and picks the opponent. False when none is left.
  bool EnterToChallenge();
  /// Of the match last entered; null before the first.
  const Player* CurrentOpponent() const { return currentOpponent_; }
  /// Starts the clock and the opponent of the match that was entered.
  void StartGameTimer();
  void AddGamePointPlayer() override;
  const MatchResult& LastMyResult() const { return lastMyResult_; }
  const MatchResult& LastOpponentResult() const { return lastOpponentResult_; }
  /// Saved with the match's result when it ends, so that a summary left unclaimed is offered again,
  /// the same, at the next start.
  bool MatchSummaryDue() const { return matchSummaryDue_; }
  /// What the summary of the last match pays before a video.
  int MatchGold() const { return matchGold_; }
  /// Its reward is being paid, and the payment saves.
  void OnMatchSummaryClaimed();

  // For developer controls.

  /// Ends the challenge, or the break, ten seconds from now.
  void SetFinishTime1Min();
  void SetTimeToNextChallenge1Min();
  void IncreaseFreeEntries();
  void AddGamePointOpponent();
  /// Records a random result for the match that was entered.
  void SimulateGame();

 private:
  void SetState(ChallengeState state);
  void SetFinishTime(DateTime finish);
  void CheckFirstChallenge();
  void LoadRanking();
  /// The longest that the finish can lie ahead in the present state.
  TimeSpan LongestTimeToFinish() const;
  void ReadCountdowns();
  void RefreshTimes();
  void IterateTime();
  void ResetDaily();
  void ManageRanking();
  void ManageRankingFinished();

  bool SpendEntry();
  void ScheduleOpponentPoint();
  void ScoreChange() const;
  void CountGameTime();
  void GameFinish();
  void ReportScore(int myScore, int opponentScore);
  void SaveUnclaimedMatch() const;
  void LoadUnclaimedMatch();

  ChallengeSettings settings_;
  ChallengeState challengeState_ = ChallengeState::Waiting;
  /// The end of the current or last challenge, a local midnight.
  Countdown finish_{ChallengeKeys::kFinishTime, Countdown::Ticks::Local};
  /// The local date that the countdowns were last read on.
  DateTime today_;
  TimeSpan timeToDayChange_;
  TimeSpan timeToChallengeFinish_;
  TimeSpan timeToNextChallenge_;

  SimulatedRanking currentRanking_;
  Player myPlayer_;
  bool rankingWasPrepared_ = false;

  int currentFreeEntries_ = 0;
  int currentAdsEntries_ = 0;
  OpponentPicker opponentPicker_;
  Player* currentOpponent_ = nullptr;
  int currentGamePointsPlayer_ = 0;
  int currentGamePointsOpponent_ = 0;
  int currentGameTimeLeft_ = 0;
  /// The opponent's mean seconds for a point.
  float currentAverageTime_ = 0;
  MatchResult lastMyResult_;
  MatchResult lastOpponentResult_;
  bool matchSummaryDue_ = false;
  int matchGold_ = 0;
};

}  // namespace gb
