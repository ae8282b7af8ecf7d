/*
 * Runs the floating gift as a cycle: a random wait, the flight, then a new wait once OnConsumeGift
 * or OnMissOutGift reports how it ended. A saved stage, moved on by each miss and left alone
 * otherwise, sets the multiplier on offer. Every wait goes through ScheduleGift, and the bounds of
 * the random ones are remote parameters.
 */
#include "game/timers/floating_gift_manager.h"

#include "base/number.h"
#include "base/random.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/loop/game_manager.h"
#include "game/ports/game_ports.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/tutorial/tutorial_manager.h"

namespace gb {
namespace {

using RemoteParameters::GetParameter;

constexpr std::string_view kSpawnCall = "SpawnFloatingGift";
constexpr int kRetrySeconds = 2;

int MaxFreeStage() {
  return GetParameter("maxFreeFloatingGiftStage", 2, Ranges::kNonNegative);
}

}  // namespace

void FloatingGiftManager::Init() {
  if (TutorialManager::IsUnlockTutorialFinished()) {
    ResetOnTutorial();
  }
}

void FloatingGiftManager::ResetOnTutorial() {
  ScheduleGift(Random::Range(
      GetParameter("minTimeToShowFloatingGiftInSecondsFirstTime", 30, Ranges::kNonNegative),
      GetParameter("maxTimeToShowFloatingGiftInSecondsFirstTime", 40, Ranges::kNonNegative)));
}

void FloatingGiftManager::OnConsumeGift() {
  ScheduleGift(
      Random::Range(GetParameter("minTimeToShowFloatingGiftInSeconds", 110, Ranges::kNonNegative),
                    GetParameter("maxTimeToShowFloatingGiftInSeconds", 130, Ranges::kNonNegative)));
}

void FloatingGiftManager::OnMissOutGift() {
  const int stage = SaturatingAdd(CurrentStage(), 1);
  // With the defaults, misses take the stage from 0 through 1, 2 and 3 to 4, and the next one sets
  // it back to 2, not 0, so the stages that offer no multiplier do not return.
  SaveDataManager::SetInt(SaveKeys::kFloatingGiftStage,
                          stage >= GetParameter("maxFloatingGiftStage", 5, Ranges::kNonNegative)
                              ? MaxFreeStage()
                              : stage);
  OnConsumeGift();
}

int FloatingGiftManager::CurrentStage() {
  return SaveDataManager::GetInt(SaveKeys::kFloatingGiftStage);
}

int FloatingGiftManager::GiftGold() {
  return SaturatingMultiply(ShreddableObjectsManager::Instance().AvgQueueValue(),
                            GetParameter("floatingGiftGoldModifier", 5, Ranges::kNonNegative));
}

int FloatingGiftManager::GetCurrentGifMultiplier() {
  const int beyondFree = SaturatingSubtract(CurrentStage(), MaxFreeStage());
  // With 2 free stages, stages 0 and 1 give 1, stage 2 gives 2 and stage 4 gives 4.
  return beyondFree < 0 ? 1 : SaturatingAdd(beyondFree, 2);
}

void FloatingGiftManager::ScheduleGift(int seconds) {
  // A new wait replaces the pending one, so that two gifts are never due at once.
  CancelCalls(kSpawnCall);
  CallAfter(kSpawnCall, static_cast<float>(seconds), [this] { SpawnFloatingGift(); });
}

void FloatingGiftManager::SpawnFloatingGift() {
  if (GameManager::Instance().CurrentGameMode() == GameMode::Challenge) {
    // A gift due during a challenge is put off, not dropped: the mode is looked at again every 2
    // seconds.
    ScheduleGift(kRetrySeconds);
    return;
  }
  GamePorts::floatingGift->TweenGift();
}

}  // namespace gb
