#pragma once

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb {

/// Works out what the machine earned while the player was away or did not touch the game, and has
/// the welcome-back popup pay it.
class IdleManager : public Component, public SceneInstance<IdleManager> {
 public:
  enum class TimerState : int { Active, Idle };

  void Init();

  /// The length and the gold of the last absence that earned anything.
  TimeSpan LastOfflineTime() const { return lastOfflineTime_; }
  int LastBaseVcValue() const { return lastBaseVcValue_; }
  /// The gold of the absences that no popup has paid yet, in this run or an earlier one, and
  /// their length.
  static int OwedGold();
  static TimeSpan OwedTime();
  /// Takes what the popup paid, and the time it showed, off what is owed. The payment's save
  /// follows.
  static void SettleReward(int gold, TimeSpan time);

  TimerState CurrentState() const { return currentState_; }
  void OnActive();
  void OnIdle();
  void GiveReward(TimeSpan span);
  static int GetBonusByTime(int minutes);

 protected:
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  void RecordRunning();
  /// Shows the popup now, or as soon as it may be shown.
  void OfferWelcomeBack();
  bool TryShowWelcomeBack();
  void ScheduleNotification();

  TimerState currentState_ = TimerState::Idle;
  TimeSpan recordedAt_;
  int recordsUnsaved_ = 0;
  float idleTimer_ = 0;
  TimeSpan lastOfflineTime_;
  int lastBaseVcValue_ = 0;
};

}  // namespace gb
