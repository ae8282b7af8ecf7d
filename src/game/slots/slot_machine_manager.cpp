/*
 * Runs the energy that spins cost, the countdowns that refill energy and video offers, and the
 * spin itself. Init loads both countdowns and starts a check of each that repeats every second,
 * while a resume or a late check pays the energy periods that were missed. Spin takes energy,
 * draws a reward and returns reel positions; GiveReward then pays the reward that Spin left in
 * lastReward_. Energy and the video count live in the save data and are read from there on each
 * use.
 */
#include "game/slots/slot_machine_manager.h"

#include <algorithm>

#include "base/diagnostics.h"
#include "base/number.h"
#include "base/random.h"
#include "game/ports/game_ports.h"
#include "game/progression/owed_rewards.h"
#include "game/progression/progression_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/slots/reel_symbols.h"

namespace gb::Slots {
namespace {

using RemoteParameters::GetParameter;

constexpr int kDefaultRefillMinutes = 60;

int EnergyRefillMinutes() {
  const int minutes = GetParameter("energyRefillTime", kDefaultRefillMinutes, Ranges::kNonNegative);
  // Zero lies within the accepted range, yet GiveEnergy divides by this value.
  return minutes > 0 ? minutes : kDefaultRefillMinutes;
}

TimeSpan EnergyRefillLength() {
  return TimeSpan::FromMinutes(EnergyRefillMinutes());
}

TimeSpan AdsRefillLength() {
  return TimeSpan::FromMinutes(GetParameter("timeToNextAdsRefill", 240.0f, Ranges::kNonNegative));
}

int FullAdsLimit() {
  return GetParameter("adsLimitMoreSpin", 5, Ranges::kNonNegative);
}

void ChangeEnergy(int amount) {
  // Applies no EnergyLimit: with the default numbers, a video watched at 55 of 60 leads to 65.
  SlotMachineManager::SetEnergy(SaturatingAdd(SlotMachineManager::Energy(), amount));
}

void RefreshScreen() {
  GamePorts::slotMachineScreen->RefreshEnergy(true, false);
}

int RandomPositionOf(SlotContentType symbol, const SlotMachineManager::ReelStrip& strip) {
  std::vector<int> positions;
  for (const auto& [shown, position] : strip) {
    if (shown == symbol) {
      positions.push_back(position);
    }
  }
  // A symbol that is not on the strip gives position 0.
  return positions.empty() ? 0 : Random::Pick(positions);
}

/// With no object left to give, an object reward turns into a lesser one.
void SubstituteMissingObject(Reward& reward, const ProgressionManager& progression) {
  // Kept from before any change, as it also sets the size of the crystal pack: by default 30 in
  // place of an epic object and 10 in place of a normal one.
  const bool epic = reward.rewardType == RewardType::itemEpic;
  if ((!epic && reward.rewardType != RewardType::itemNormal) ||
      (epic && progression.EpicItemToUnlock())) {
    return;
  }
  // Also covers a normal reward that can be given, which simply stays as it is.
  if (progression.NextItemToUnlock()) {
    reward.rewardType = RewardType::itemNormal;
    return;
  }
  reward.rewardType = RewardType::specialVC;
  reward.quantity =
      epic ? GetParameter("slotsSpecialVcQuantityForEpicItem", 30, Ranges::kNonNegative)
           : GetParameter("slotsSpecialVcQuantityForNormalItem", 10, Ranges::kNonNegative);
}

/// Its popup waits for the reels to stop; the unlock's save records that it is still to be shown.
void UnlockItem(int id, ProgressionManager& progression) {
  OwedRewardsOffer::OweUnlockedItemPopup(id);
  progression.UnlockElement(id, false, true);
}

void Pay(const Reward& reward, ProgressionManager& progression) {
  switch (reward.rewardType) {
    case RewardType::VC:
      return progression.AddGold(reward.quantity);
    case RewardType::specialVC:
      return progression.AddCrystals(reward.quantity);
    case RewardType::energy:
      return ChangeEnergy(reward.quantity);
    case RewardType::upgradeDamage:
      return progression.UpgradeDamage(true);
    case RewardType::upgradeSpeed:
      return progression.UpgradeSpeed(true);
    case RewardType::upgradeGold:
      return progression.UpgradeGold(true);
    case RewardType::itemNormal:
      // SubstituteMissingObject must have run first: it leaves an object reward only while there
      // is such an object to unlock, so the result can be dereferenced.
      return UnlockItem(progression.NextItemToUnlock()->Id(), progression);
    case RewardType::itemEpic:
      return UnlockItem(progression.EpicItemToUnlock()->Id(), progression);
  }
  LogError("Unknown reward type");
}

}  // namespace

void SlotMachineManager::Init() {
  LoadTime();
  SetMachineRewards();
  LoadMoreSpinAdsTime();
  // Set last, since OnPause needs a loaded countdown to reckon from.
  isStarted_ = true;
}

void SlotMachineManager::OnPause(bool paused) {
  if (!paused && isStarted_) {
    GiveEnergy();
  }
}

// Energy.

int SlotMachineManager::Energy() {
  return SaveDataManager::GetInt(SaveKeys::kCurrentEnergy,
                                 GetParameter("initialEnergy", 20, Ranges::kNonNegative));
}

void SlotMachineManager::SetEnergy(int value) {
  SaveDataManager::SetInt(SaveKeys::kCurrentEnergy, value);
}

void SlotMachineManager::AddEnergy() {
  ChangeEnergy(1);
  RefreshScreen();
}

int SlotMachineManager::EnergyLimit() {
  return GetParameter("energyLimit", 60, Ranges::kNonNegative);
}

int SlotMachineManager::EnergyRefilledByTime() {
  return GetParameter("energyRefilledByTime", 5, Ranges::kNonNegative);
}

int SlotMachineManager::EnergyRefillByAd() {
  return GetParameter("energyRefillByAd", 10, Ranges::kNonNegative);
}

TimeSpan SlotMachineManager::TimeToNextEnergyLeft() const {
  return timeToNextEnergy_.Left();
}

void SlotMachineManager::LoadTime() {
  if (!timeToNextEnergy_.Load(EnergyRefillLength())) {
    StartEnergyCountdown();
    RefreshRefillEnergyTimeLeft();
  } else {
    // The refills that fell due while the game was closed count as after a pause.
    GiveEnergy();
  }
  CallEvery("RefreshRefillEnergyTimeLeft", 0, 1, [this] { RefreshRefillEnergyTimeLeft(); });
}

void SlotMachineManager::StartEnergyCountdown() {
  timeToNextEnergy_.Start(EnergyRefillLength());
}

void SlotMachineManager::RefreshRefillEnergyTimeLeft() {
  // At the limit the countdown is neither paid out nor announced, and may run out unnoticed; Spin
  // starts it afresh.
  if (Energy() >= EnergyLimit()) {
    return;
  }
  // The machine slept with the game running: the periods that fell due count as after a pause.
  if (TimeToNextEnergyLeft() <= TimeSpan{} - EnergyRefillLength()) {
    // Needed because CollectEnergy pays a single period, however late it comes.
    GiveEnergy();
    if (Energy() >= EnergyLimit()) {
      return;
    }
  }
  if (TimeToNextEnergyLeft().TotalSeconds() <= 1) {
    CollectEnergy();
  }
  OnTimeChange.Raise(TimeToNextEnergyLeft());
}

void SlotMachineManager::CollectEnergy() {
  StartEnergyCountdown();
  ChangeEnergy(EnergyRefilledByTime());
  RefreshScreen();
}

void SlotMachineManager::GiveEnergy() {
  const TimeSpan overdue = TimeSpan{} - TimeToNextEnergyLeft();
  if (overdue > TimeSpan{} && Energy() < EnergyLimit()) {
    // With periods of 60 minutes and 150 minutes overdue, this counts 2. Three deadlines have
    // passed by then, at 150, 120 and 30 minutes ago, and the third is the one left to
    // CollectEnergy. At 5 energy each, 10 are paid here and 5 there.
    const int periods = Truncate<int>(overdue.TotalMinutes()) / EnergyRefillMinutes();
    const int refill = SaturatingMultiply(periods, EnergyRefilledByTime());
    // Cannot lower a balance above the limit, since this branch is entered only below it.
    SetEnergy(std::min(SaturatingAdd(Energy(), refill), EnergyLimit()));
    // The refill that fell due last is left to the next second's check. Moving the deadline up to
    // it keeps a second resume within that second from paying the same periods again.
    if (Energy() < EnergyLimit()) {
      timeToNextEnergy_.Start(TimeSpan{});
    }
  }
  RefreshScreen();
}

// Videos for more spins.

int SlotMachineManager::AdsLimit() {
  return SaveDataManager::GetInt(SaveKeys::kAdsLimitMoreSpin, FullAdsLimit());
}

void SlotMachineManager::SetAdsLimit(int value) {
  SaveDataManager::SetInt(SaveKeys::kAdsLimitMoreSpin, value);
  OnAdsLimitChange.Raise();
}

TimeSpan SlotMachineManager::TimeToNextAdsLeft() const {
  return timeToNextAds_.Left();
}

void SlotMachineManager::OnVideoSuccess() {
  SetAdsLimit(SaturatingSubtract(AdsLimit(), 1));
  ChangeEnergy(EnergyRefillByAd());
  // The video has been watched: what it earned is kept whatever ends the game next.
  SaveDataManager::Save();
  RefreshScreen();
}

void SlotMachineManager::LoadMoreSpinAdsTime() {
  if (!timeToNextAds_.Load(AdsRefillLength())) {
    StartAdsCountdown();
  }
  CallEvery("RefreshMoreSpinAdsTimeLeft", 0, 1, [this] { RefreshMoreSpinAdsTimeLeft(); });
}

void SlotMachineManager::StartAdsCountdown() {
  timeToNextAds_.Start(AdsRefillLength());
}

void SlotMachineManager::RefreshMoreSpinAdsTimeLeft() {
  if (TimeToNextAdsLeft() <= TimeSpan{}) {
    // Restarted before the count is set, so that listeners of OnAdsLimitChange find the new
    // countdown running. However many periods have passed, one refill is enough, as the count is
    // set to full and not added to.
    StartAdsCountdown();
    SetAdsLimit(FullAdsLimit());
  }
}

// Spinning.

std::vector<int> SlotMachineManager::GetSlotContent() {
  return ReelSymbols::Available(Instance().rewards_.Rows());
}

std::vector<int> SlotMachineManager::Spin(const ReelStrip& trackReelContent) {
  // The countdown matters only below the limit, so it starts with the spin that leaves the limit.
  // From 61 of 60, one spin leads to 60 and starts nothing; the next leads to 59 and starts a full
  // period.
  if (Energy() == EnergyLimit()) {
    StartEnergyCountdown();
  }
  ChangeEnergy(-1);
  lastReward_ = rewards_.GetReward();
  // With what the spin pays, which the same frame gives.
  SaveDataManager::Save();

  std::vector<int> positions;
  for (const SlotContentType symbol : ReelSymbols::Showing(*lastReward_, GetSlotContent())) {
    positions.push_back(RandomPositionOf(symbol, trackReelContent));
  }
  return positions;
}

std::optional<Reward> SlotMachineManager::GiveReward() {
  // Empty before the first spin, when nothing is paid. The reward stays set after it is paid, so
  // call this once for each Spin.
  if (lastReward_) {
    ProgressionManager& progression = ProgressionManager::Instance();
    // Changes lastReward_ itself, so that the caller gets back the reward as paid.
    SubstituteMissingObject(*lastReward_, progression);
    Pay(*lastReward_, progression);
  }
  return lastReward_;
}

}  // namespace gb::Slots
