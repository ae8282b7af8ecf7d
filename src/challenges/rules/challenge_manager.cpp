#include "challenges/rules/challenge_manager.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "challenges/rules/challenge_keys.h"
#include "game/catalogue/game_extensions.h"
#include "game/catalogue/object_types.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/loop/game_manager.h"
#include "game/project_constants.h"
#include "game/remote/remote_parameters.h"
#include "game/timers/real_time.h"
#include "game/timers/saved_moment.h"
#include "platform/device/device.h"

namespace gb {
namespace {

using namespace ChallengeKeys;

constexpr std::string_view kIterateTime = "IterateTime";
constexpr std::string_view kCountGameTime = "CountGameTime";
constexpr std::string_view kSimulateOpponent = "SimulateOpponent";

constexpr int kMyPlayerId = 1000;
constexpr int kPrizeItemCount = 5;
constexpr float kFirstOpponentPace = 4;
/// Refreshes that follow each other sooner leave the ranking as it is.
constexpr TimeSpan kRankingRest = TimeSpan::FromSeconds(10);
constexpr TimeSpan kDeveloperDelay = TimeSpan::FromSeconds(10);

bool IsFirstChallenge() {
  return SaveDataManager::GetBool(kFirstChallenge, true);
}

/// The first two challenges pay the same object; the later ones go round them all.
int PrizeItemId() {
  const int cycle = std::max(SaveDataManager::GetInt(kCycle), 1);
  return static_cast<int>(ShreddableObjectType::Cucumber) + (cycle - 1) % kPrizeItemCount;
}

float LoadOpponentPace() {
  const float pace = SaveDataManager::GetFloat(kAverageTickOpponent, kFirstOpponentPace);
  return std::isfinite(pace) && pace > 0 ? pace : kFirstOpponentPace;
}

/// A device's very first opponent has a picture.
int TakeAvatarProbability() {
  using ProjectConstants::ppIsFirstChallengeOpponentSearch;
  if (platform::Prefs().GetInt(ppIsFirstChallengeOpponentSearch, 1) != 1) {
    return OpponentPicker::kUsualAvatarProbability;
  }
  platform::Prefs().SetInt(ppIsFirstChallengeOpponentSearch, 0);
  return OpponentPicker::kCertainAvatarProbability;
}

}  // namespace

ChallengeManager::ChallengeManager()
    : myPlayer_{.id = kMyPlayerId, .nick = "AsD", .isPlayer = true} {
  GamePorts::challenges.Connect(this);
}

std::span<const SavedMoment> ChallengeManager::SavedMoments() const {
  // The last refresh stays as it was saved: the day that it stands for was decided on that clock.
  static constexpr SavedMoment kMoments[] = {{kFinishTime}};
  return kMoments;
}

void ChallengeManager::Init() {
  challengeState_ = ChallengeState{SaveDataManager::GetInt(kState)};
  CheckFirstChallenge();
  // Before the remote values, so that the first day's entries are the coded ones.
  LoadRanking();
  LoadUnclaimedMatch();
  if (matchSummaryDue_) {
    CallAfter("OfferUnclaimedMatch", 0, [] { OnUnclaimedMatch.Raise(); });
  }
  settings_ = ChallengeSettings::FromRemote();
  finish_.Load(LongestTimeToFinish());
  RefreshTimes();
  GameManager::Instance().SetActiveChallenges(ChallengeIsEnabled());
}

bool ChallengeManager::ChallengeIsEnabled() {
  constexpr int kNever = 0;
  constexpr int kOnceReady = -1;
  const int seconds =
      RemoteParameters::GetParameter("timeToEnableChallenge", 300, {kOnceReady, Ranges::kInfinity});
  if (seconds == kOnceReady) {
    return ChallengeIsReadyToStart();
  }
  return seconds != kNever && GameManager::TimeInGame() > seconds;
}

// The schedule.

void ChallengeManager::SetState(ChallengeState state) {
  challengeState_ = state;
  SaveDataManager::SetInt(kState, static_cast<int>(state));
}

void ChallengeManager::SetFinishTime(DateTime finish) {
  // One set now is trusted, also as the developer's controls set it in any state.
  finish_.StartUntil(finish, std::max(LongestTimeToFinish(), finish - RealTime::LocalNow()));
  RefreshTimes();
}

// Every break is counted from a finish, so without a readable one no challenge would ever come.
void ChallengeManager::CheckFirstChallenge() {
  if (!LoadMoment(kFinishTime)) {
    RealTime::SaveMoment(kFinishTime,
                         GameExtensions::Trim(RealTime::LocalNow(), TimeSpan::kTicksPerDay));
  }
}

void ChallengeManager::LoadRanking() {
  currentFreeEntries_ = SaveDataManager::GetInt(kFreeEntries, settings_.freeEntries);
  currentAdsEntries_ = SaveDataManager::GetInt(kAdsEntries, settings_.adsEntries);
  currentRanking_.Load();
  myPlayer_.points = SaveDataManager::GetInt(kMyPoints);
}

void ChallengeManager::ReadCountdowns() {
  const DateTime now = RealTime::LocalNow();
  const int breakMinutes = IsFirstChallenge() ? settings_.firstChallengeFromStartInMinutes
                                              : settings_.challengeBreakInMinutes;
  today_ = now.Date();
  timeToDayChange_ = today_.AddDays(1) - now;
  timeToChallengeFinish_ = finish_.Left();
  timeToNextChallenge_ = timeToChallengeFinish_ + TimeSpan::FromMinutes(breakMinutes);
}

// A running challenge ends at most its whole length from now, and one that is not running has
// ended, so that its break lasts at most its own length.
TimeSpan ChallengeManager::LongestTimeToFinish() const {
  return challengeState_ == ChallengeState::InProgress
             ? TimeSpan::FromDays(settings_.challengeDurationInDays)
             : TimeSpan{};
}

void ChallengeManager::RefreshTimes() {
  ReadCountdowns();
  if (challengeState_ == ChallengeState::Waiting && ChallengeIsReadyToStart()) {
    SetState(ChallengeState::ReadyToStart);
  }

  // The day of the last refresh is decided on the clock that it was saved on, and kept on it
  // through this boot, so that no later start on a clock set otherwise carries it across
  // midnight: one refill for each day. One saved more than a day ahead of it, as only a damaged or
  // edited save leaves, counts as now.
  const DateTime now = RealTime::OnClockOf(kLastRefresh, RealTime::LocalNow());
  const DateTime today = now.Date();
  std::optional<DateTime> lastRefresh = LoadMoment(kLastRefresh);
  if (lastRefresh && lastRefresh->Date() > today.AddDays(1)) {
    lastRefresh = now;
  }
  const bool isNewDay = lastRefresh && today > lastRefresh->Date();
  if (isNewDay) {
    ResetDaily();
  }
  if (isNewDay || !lastRefresh || now - *lastRefresh > kRankingRest) {
    ManageRanking();
    // With the refresh's time, so that a start within the rest, which leaves the ranking alone,
    // shows it as this refresh left it. The targets go too: the points are read only with them.
    currentRanking_.SaveRanking();
  }
  // It only moves forward, so that a clock set back and forth again starts no new day.
  RealTime::SaveOnClockOf(kLastRefresh, lastRefresh ? std::max(*lastRefresh, now) : now);
  // The state, the day's entries, the ranking and the refresh's time in one save, so that a stop
  // at any moment keeps all of them or none.
  SaveDataManager::Save();

  OnTimeChange.Raise();
  CancelCalls(kIterateTime);
  CallEvery(kIterateTime, 0, 1, [this] { IterateTime(); });
}

// It reads the clock instead of counting its own ticks, which a pause or a change to summer time
// would carry past midnight.
void ChallengeManager::IterateTime() {
  const DateTime previousDay = today_;
  ReadCountdowns();
  const bool challengeIsOver =
      challengeState_ == ChallengeState::InProgress && timeToChallengeFinish_ <= TimeSpan{};
  const bool breakIsOver = challengeState_ == ChallengeState::Waiting && ChallengeIsReadyToStart();
  if (today_ == previousDay && !challengeIsOver && !breakIsOver) {
    OnTimeChange.Raise();
    return;
  }
  RefreshTimes();
  if (challengeIsOver) {
    ManageRanking();
    SaveDataManager::Save();
  }
  RefreshView.Raise();
}

void ChallengeManager::ResetDaily() {
  currentFreeEntries_ = settings_.freeEntries;
  currentAdsEntries_ = settings_.adsEntries;
  SaveDataManager::SetInt(kFreeEntries, currentFreeEntries_);
  SaveDataManager::SetInt(kAdsEntries, currentAdsEntries_);
}

void ChallengeManager::OnChallengeStarted() {
  if (!IsFirstChallenge()) {
    SaveDataManager::SetInt(kCycle, SaturatingAdd(SaveDataManager::GetInt(kCycle), 1));
  }
  SetState(ChallengeState::InProgress);
  SaveDataManager::SetBool(kFirstChallenge, false);
  myPlayer_.points = 0;
  SaveDataManager::SetInt(kMyPoints, 0);
  currentRanking_.PrepareRankingOnStart(settings_);
  SetFinishTime(RealTime::LocalNow().Date().AddDays(settings_.challengeDurationInDays));
  ManageRanking();
  // After its first steps, which a start within the ranking's rest shows as they are.
  currentRanking_.SaveRanking();
  SaveDataManager::Save();
}

void ChallengeManager::OnRewardCollected() {
  SetState(ChallengeIsReadyToStart() ? ChallengeState::ReadyToStart : ChallengeState::Waiting);
  RefreshTimes();
}

// The ranking.

void ChallengeManager::ManageRanking() {
  if (timeToChallengeFinish_ > TimeSpan{}) {
    currentRanking_.Advance(settings_, timeToDayChange_, timeToChallengeFinish_);
  } else if (challengeState_ == ChallengeState::InProgress) {
    ManageRankingFinished();
  }
}

void ChallengeManager::ManageRankingFinished() {
  SetState(ChallengeState::RewardCollect);
  currentRanking_.Finish();
  // The prize may be collected in a later session, and is ranked on these points.
  currentRanking_.SaveRankingCurrentPoints();
}

std::vector<const Player*> ChallengeManager::GetCurrentRanking() {
  RefreshTimes();
  if (IsFirstChallenge() && !std::exchange(rankingWasPrepared_, true)) {
    currentRanking_.PrepareRankingFirstTime(settings_);
    currentRanking_.SaveRanking();
    SetState(ChallengeState::Waiting);
  }
  return currentRanking_.DrawUpStandings(IsFirstChallenge() ? nullptr : &myPlayer_, PrizeItemId());
}

// A match.

// Only counted here: the match's result saves it, so that a match that a stop cuts short gives
// its entry back, and one that ends is never played for free.
bool ChallengeManager::SpendEntry() {
  if (currentFreeEntries_ > 0) {
    --currentFreeEntries_;
    return true;
  }
  if (currentAdsEntries_ > 0) {
    --currentAdsEntries_;
    return true;
  }
  return false;
}

bool ChallengeManager::EnterToChallenge() {
  if (!SpendEntry()) {
    return false;
  }
  SaveLatestMoment(kLastRefresh, RealTime::OnClockOf(kLastRefresh, RealTime::LocalNow()));
  currentOpponent_ =
      &opponentPicker_.Pick(currentRanking_.Sorted(), myPlayer_.points, TakeAvatarProbability());
  currentGamePointsPlayer_ = 0;
  currentGamePointsOpponent_ = 0;
  currentGameTimeLeft_ = settings_.gameDurationInSeconds;
  return true;
}

void ChallengeManager::StartGameTimer() {
  currentAverageTime_ = LoadOpponentPace();
  CallEvery(kCountGameTime, 1, 1, [this] { CountGameTime(); });
  ScheduleOpponentPoint();
}

void ChallengeManager::ScheduleOpponentPoint() {
  CallAfter(kSimulateOpponent, currentAverageTime_ * Random::Range(0.8f, 1.3f), [this] {
    AddGamePointOpponent();
    ScheduleOpponentPoint();
  });
}

void ChallengeManager::AddGamePointPlayer() {
  ++currentGamePointsPlayer_;
  ScoreChange();
}

void ChallengeManager::AddGamePointOpponent() {
  ++currentGamePointsOpponent_;
  ScoreChange();
}

void ChallengeManager::ScoreChange() const {
  const auto total = static_cast<float>(currentGamePointsPlayer_ + currentGamePointsOpponent_);
  OnGameScoreChange.Raise(currentGamePointsPlayer_, currentGamePointsOpponent_,
                          static_cast<float>(currentGamePointsPlayer_) / total);
}

void ChallengeManager::CountGameTime() {
  currentGameTimeLeft_ = std::max(currentGameTimeLeft_, 1) - 1;
  if (currentGameTimeLeft_ == 0) {
    GameFinish();
  }
  OnGameTimeChange.Raise(currentGameTimeLeft_);
}

void ChallengeManager::GameFinish() {
  ReportScore(currentGamePointsPlayer_, currentGamePointsOpponent_);
  CancelCalls(kCountGameTime);
  CancelCalls(kSimulateOpponent);
  matchGold_ = SaturatingMultiply(
      ShreddableObjectsManager::Instance().AvgQueueValue(),
      RemoteParameters::GetParameter("summaryMatchGoldModifier", 7, Ranges::kNonNegative));
  matchSummaryDue_ = true;
  SaveUnclaimedMatch();
  SaveDataManager::SetInt(kFreeEntries, currentFreeEntries_);
  SaveDataManager::SetInt(kAdsEntries, currentAdsEntries_);
  SaveDataManager::SetFloat(
      kAverageTickOpponent,
      NextOpponentPace(currentAverageTime_, settings_.gameDurationInSeconds, lastMyResult_.score));
  // The result, the entry it spent and the summary that it owes in one save.
  SaveDataManager::Save();
  OnGameFinish.Raise();
}

void ChallengeManager::OnMatchSummaryClaimed() {
  matchSummaryDue_ = false;
  SaveDataManager::SetString(kUnclaimedMatch, "");
}

void ChallengeManager::SaveUnclaimedMatch() const {
  const auto side = [](const MatchResult& match) {
    return std::vector{static_cast<int>(match.result), match.score, match.trophiesChange};
  };
  std::vector<int> fields = side(lastMyResult_);
  std::ranges::copy(side(lastOpponentResult_), std::back_inserter(fields));
  fields.insert(fields.end(), {currentOpponent_->id, matchGold_});
  SaveDataManager::SetString(kUnclaimedMatch, GameExtensions::ToCommaString(fields));
}

// A list that does not describe a match that could have been played offers nothing.
void ChallengeManager::LoadUnclaimedMatch() {
  constexpr size_t kFields = 8;
  const std::vector<int> fields =
      GameExtensions::CommaStringToIntList(SaveDataManager::GetString(kUnclaimedMatch));
  if (fields.size() != kFields) {
    return;
  }
  const auto side = [](const int* field) -> std::optional<MatchResult> {
    const int result = field[0];
    if (result < static_cast<int>(MatchPlayerResult::Win) ||
        result > static_cast<int>(MatchPlayerResult::Draw) || field[1] < 0) {
      return std::nullopt;
    }
    return MatchResult{MatchPlayerResult{result}, field[1], field[2]};
  };
  const std::optional<MatchResult> mine = side(&fields[0]);
  const std::optional<MatchResult> theirs = side(&fields[3]);
  const std::span<Player> players = currentRanking_.Players();
  const int opponentId = fields[6];
  if (!mine || !theirs || opponentId < 0 || opponentId >= std::ssize(players) || fields[7] < 0) {
    return;
  }
  lastMyResult_ = *mine;
  lastOpponentResult_ = *theirs;
  currentOpponent_ = &players[opponentId];
  matchGold_ = fields[7];
  matchSummaryDue_ = true;
}

void ChallengeManager::ReportScore(int myScore, int opponentScore) {
  const Contender me{myScore, myPlayer_.points};
  const Contender opponent{opponentScore, currentOpponent_->points};
  lastMyResult_ = JudgeMatch(settings_, me, opponent);
  lastOpponentResult_ = JudgeMatch(settings_, opponent, me);

  myPlayer_.points = std::max(SaturatingAdd(me.trophies, lastMyResult_.trophiesChange), 0);
  currentOpponent_->points = SaturatingAdd(opponent.trophies, lastOpponentResult_.trophiesChange);
  SaveDataManager::SetInt(kMyPoints, myPlayer_.points);
  currentRanking_.SaveRankingCurrentPoints();
}

// For developer controls.

void ChallengeManager::SetFinishTime1Min() {
  SetFinishTime(RealTime::LocalNow() + kDeveloperDelay);
}

void ChallengeManager::SetTimeToNextChallenge1Min() {
  SetFinishTime(RealTime::LocalNow() + kDeveloperDelay -
                TimeSpan::FromMinutes(settings_.challengeBreakInMinutes));
}

void ChallengeManager::IncreaseFreeEntries() {
  currentFreeEntries_ = SaturatingAdd(currentFreeEntries_, 1);
}

void ChallengeManager::SimulateGame() {
  if (currentOpponent_) {
    const int myScore = Random::Range(50, 100);
    ReportScore(myScore, Random::Range(50, 100));
  }
}

}  // namespace gb
