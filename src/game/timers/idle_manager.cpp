#include "game/timers/idle_manager.h"

#include <algorithm>

#include "base/clock.h"
#include "base/number.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/loop/game_manager.h"
#include "game/ports/game_ports.h"
#include "game/progression/kilo_format.h"
#include "game/progression/owed_rewards.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/sdk/duder_uzurido.h"
#include "game/sdk/game_notifications.h"
#include "game/timers/free_unlock_controller.h"
#include "game/timers/real_time.h"
#include "game/timers/saved_moment.h"

namespace gb {
namespace {

using RemoteParameters::GetParameter;

constexpr std::string_view kWelcomeBackCall = "TryShowWelcomeBack";
constexpr float kWelcomeBackRetrySeconds = 0.5f;
/// Records of the game running, one a second, between two saves of their own.
constexpr int kRecordsPerSave = 10;
constexpr int kRewardStep = 5;
constexpr int kAmountWorthNaming = 1000;

bool QueueIsSetup() {
  return ShreddableObjectsManager::Instance().QueueIsSetup();
}

/// With no time at all, every tap would be a return, and open the popup that it had just closed.
float SecondsUntilIdle() {
  constexpr float kDefault = 60;
  const float seconds = GetParameter("timeToIdleState", kDefault, Ranges::kNonNegative);
  return seconds > 0 ? seconds : kDefault;
}

bool AnythingWentDown() {
  const Input& input = Input::Current();
  for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
    if (input.KeyPressed(Key{key})) {
      return true;
    }
  }
  return input.PointerPressed() || !input.TypedText().empty();
}

std::string WelcomeBackText(int minutes) {
  const int amount =
      SaturatingMultiply(IdleManager::GetBonusByTime(minutes),
                         GetParameter("adVcMultiplierIdle", 5, Ranges::kNonNegative));
  if (GetParameter("enableCoinQuantityInNotification", false) && amount > kAmountWorthNaming) {
    return ReplaceAll(Localization::Current().Translate("Notifications/New Reward Body Amount"),
                      "{NEW_REWARD_AMOUNT}", KiloFormat(amount));
  }
  return Localization::Current().Translate("Notifications/New Reward Body");
}

int OwedSeconds() {
  return SaveDataManager::GetInt(SaveKeys::kOwedWelcomeBackSeconds);
}

}  // namespace

void IdleManager::Init() {
  const int owedBefore = OwedGold();
  if (QueueIsSetup()) {
    OnActive();
  } else {
    ShreddableObjectsManager::OnQueueSetup.Subscribe(this, &IdleManager::OnActive);
  }
  // What an earlier run left unclaimed, unless a new absence has just offered it with its own.
  if (owedBefore > 0 && OwedGold() == owedBefore) {
    OfferWelcomeBack();
  }
}

void IdleManager::OnUpdate() {
  RecordRunning();
  idleTimer_ += Clock::DeltaTime();
  if (AnythingWentDown()) {
    idleTimer_ = 0;
    OnActive();
  }
  if (idleTimer_ > SecondsUntilIdle()) {
    OnIdle();
  }
}

void IdleManager::OnPause(bool paused) {
  if (paused) {
    OnIdle();
    ScheduleNotification();
  } else {
    GameNotifications::Clear();
    OnActive();
  }
}

void IdleManager::OnQuit() {
  OnIdle();
}

// While the player is here, the record of the game running follows every second of real time,
// also while a popup stops the game's own, and a save of its own keeps it within a few seconds of
// the truth on the disk, whatever stops the game: the time away counts from it. While idle it
// stays where the player left.
void IdleManager::RecordRunning() {
  constexpr TimeSpan kRecordEvery = TimeSpan::FromSeconds(1);
  if (currentState_ != TimerState::Active || Clock::Uptime() - recordedAt_ < kRecordEvery) {
    return;
  }
  recordedAt_ = Clock::Uptime();
  RealTime::Record();
  if (++recordsUnsaved_ >= kRecordsPerSave) {
    recordsUnsaved_ = 0;
    SaveDataManager::Save();
  }
}

void IdleManager::OnIdle() {
  if (currentState_ == TimerState::Active) {
    RealTime::Record();
    currentState_ = TimerState::Idle;
  }
}

void IdleManager::OnActive() {
  if (!QueueIsSetup() || currentState_ == TimerState::Active) {
    return;
  }
  // Real time away, from the last moment that the game recorded itself running with the player
  // here: a clock set back and forward again pays no more than the time really away, and a session
  // played and stopped by a kill pays nothing.
  const DateTime now = RealTime::UtcNow();
  const std::optional<DateTime> lastSeen = RealTime::LastRecorded();
  // Recorded before the reward is owed, so that the save that owes it also ends the absence: a
  // kill after it cannot pay the same time again.
  RealTime::Record();
  currentState_ = TimerState::Active;
  if (lastSeen) {
    GiveReward(now - *lastSeen);
  }
}

void IdleManager::GiveReward(TimeSpan span) {
  if (span.TotalMinutes() < GetParameter("minTimeInIdle", 5.0f, Ranges::kNonNegative)) {
    return;
  }
  lastBaseVcValue_ = GetBonusByTime(Truncate<int>(span.TotalMinutes()));
  lastOfflineTime_ = span;
  // Owed until the popup is claimed, added to what an unclaimed one still owes.
  SaveDataManager::SetInt(SaveKeys::kOwedWelcomeBackSeconds,
                          SaturatingAdd(OwedSeconds(), Truncate<int>(span.TotalSeconds())));
  OwedRewards::kWelcomeBack.Add(lastBaseVcValue_);
  OfferWelcomeBack();
}

void IdleManager::OfferWelcomeBack() {
  CancelCalls(kWelcomeBackCall);
  if (!TryShowWelcomeBack()) {
    CallEvery(kWelcomeBackCall, kWelcomeBackRetrySeconds, kWelcomeBackRetrySeconds,
              [this] { TryShowWelcomeBack(); });
  }
}

int IdleManager::OwedGold() {
  return OwedRewards::kWelcomeBack.Amount();
}

TimeSpan IdleManager::OwedTime() {
  return TimeSpan::FromSeconds(OwedSeconds());
}

void IdleManager::SettleReward(int gold, TimeSpan time) {
  OwedRewards::kWelcomeBack.Take(gold);
  const int seconds = OwedRewards::kWelcomeBack.Amount() > 0
                          ? std::max(OwedSeconds() - Truncate<int>(time.TotalSeconds()), 0)
                          : 0;
  SaveDataManager::SetInt(SaveKeys::kOwedWelcomeBackSeconds, seconds);
}

bool IdleManager::TryShowWelcomeBack() {
  if (GameManager::Instance().CurrentGameMode() != GameMode::Standard ||
      !DUDERUzurido::IsVideoAvailable(VideoVariant::WelcomeBack)) {
    return false;
  }
  CancelCalls(kWelcomeBackCall);
  GamePorts::navigation->ShowPopup(PopupId::WelcomeBack);
  return true;
}

int IdleManager::GetBonusByTime(int minutes) {
  const ShreddableObjectsManager& catalogue = ShreddableObjectsManager::Instance();
  const float perMinute =
      GetParameter("useAverageQueueValueWelcomeBack", true)
          ? GetParameter("baseVcPerMinuteModifierAverage", 0.09f, Ranges::kNonNegative) *
                static_cast<float>(catalogue.AvgQueueValue())
          : catalogue.GetQueueValue() *
                GetParameter("baseVcPerMinuteModifierQueue", 0.0006f, Ranges::kNonNegative);
  const int paidMinutes =
      std::min(minutes, GetParameter("minutesLimitForWelcomeBack", 720, Ranges::kNonNegative));
  const int gold = Truncate<int>(perMinute * static_cast<float>(paidMinutes));
  return std::max(gold / kRewardStep * kRewardStep, kRewardStep);
}

void IdleManager::ScheduleNotification() {
  GameNotifications::Clear();
  FreeUnlockController::Instance().ScheduleNotification();
  const int minutes =
      GetParameter("timeToNotificationWelcomeBackInMinutes", 720, Ranges::kNonNegative);
  GameNotifications::Schedule({
      .title = Localization::Current().Translate("Notifications/New Reward Title"),
      .body = WelcomeBackText(minutes),
      .delay = TimeSpan::FromMinutes(minutes),
      .largeIcon = "icon_coin",
  });
}

}  // namespace gb
