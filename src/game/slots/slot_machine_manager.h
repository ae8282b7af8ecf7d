#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "game/save/save_keys.h"
#include "game/slots/reward_table.h"
#include "game/timers/countdown.h"

namespace gb::Slots {

/// The rules of the slot machine: its energy, what a spin wins, and where the reels stop for it.
class SlotMachineManager : public Component, public SceneInstance<SlotMachineManager> {
 public:
  /// A reel's symbols, each with its position.
  using ReelStrip = std::vector<std::pair<SlotContentType, int>>;

  /// Every second while the energy is below its limit, with the time to the next refill.
  static inline Event<TimeSpan> OnTimeChange;
  static inline Event<> OnAdsLimitChange;

  void Init();

  /// Spins held. Rewards may lift it above the limit.
  static int Energy();
  static void SetEnergy(int value);
  /// One more spin, shown on the screen at once.
  static void AddEnergy();
  static int EnergyLimit();
  static int EnergyRefilledByTime();
  static int EnergyRefillByAd();
  TimeSpan TimeToNextEnergyLeft() const;

  /// How many more videos may be watched for spins.
  static int AdsLimit();
  static void SetAdsLimit(int value);
  TimeSpan TimeToNextAdsLeft() const;
  void OnVideoSuccess();

  /// The symbols to build the reels from, as values of `SlotContentType`.
  static std::vector<int> GetSlotContent();
  /// Spends one energy, unchecked, and draws a reward. Returns where each of the three reels stops.
  std::vector<int> Spin(const ReelStrip& trackReelContent);
  /// Pays the reward of the last spin, and returns what was really paid.
  std::optional<Reward> GiveReward();
  const std::optional<Reward>& LastReward() const { return lastReward_; }

  /// Works the gold rewards out again from the spawn queue.
  void SetMachineRewards() { rewards_ = RewardTable::Load(); }

 protected:
  void OnPause(bool paused) override;

 private:
  void LoadTime();
  void StartEnergyCountdown();
  void RefreshRefillEnergyTimeLeft();
  void CollectEnergy();
  void GiveEnergy();
  void LoadMoreSpinAdsTime();
  void StartAdsCountdown();
  void RefreshMoreSpinAdsTimeLeft();

  Countdown timeToNextEnergy_{SaveKeys::kTimeToNextEnergy};
  Countdown timeToNextAds_{SaveKeys::kTimeToAdsRefill};
  RewardTable rewards_;
  std::optional<Reward> lastReward_;
  bool isStarted_ = false;
};

}  // namespace gb::Slots
