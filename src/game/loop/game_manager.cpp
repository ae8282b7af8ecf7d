/*
 * Runs the shredding loop: it starts the other managers, keeps the objects in play in slots, pays
 * for what was shredded and counts sessions and play time. Init sizes the slots and spawns the
 * first object. From then on the objects' own events drive the loop: Watch connects them, a
 * finished object is paid for, its slot is emptied and the next one is spawned. Beside this,
 * CountGameTime runs once a second, feeds the ad pacing and opens further features.
 */
#include "game/loop/game_manager.h"

#include <algorithm>

#include "base/number.h"
#include "base/random.h"
#include "engine/localization/localization.h"
#include "engine/scene/node.h"
#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "game/catalogue/catalogue_files.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/machine/machine_effects.h"
#include "game/machine/shredder_controller.h"
#include "game/ports/game_ports.h"
#include "game/progression/kilo_format.h"
#include "game/progression/owed_rewards.h"
#include "game/progression/progression_manager.h"
#include "game/project_constants.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/scene/vibration.h"
#include "game/sdk/analytics.h"
#include "game/sdk/duder_uzurido.h"
#include "game/shredding/draggable_controller.h"
#include "game/shredding/object_builder.h"
#include "game/shredding/shredded_object.h"
#include "game/slots/slot_machine_manager.h"
#include "game/timers/auto_shredd_controller.h"
#include "game/timers/floating_gift_manager.h"
#include "game/timers/free_unlock_controller.h"
#include "game/timers/idle_manager.h"
#include "game/timers/real_time.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/device/device.h"

namespace gb {
namespace {

using ObjectState = ShreddedObject::ShreddedObjectState;
using RemoteParameters::GetParameter;

/// The belt's speed, in metres a second, when its remote speed is 1.
constexpr float kBeltUnitSpeed = 0.2f;
constexpr int kSecondsBetweenFeatureChecks = 10;
constexpr int kSessionsWithDragHint = 1;
/// A damaged save must not make the game allocate without end.
constexpr int kMaxExtraSlots = 7;

ProgressionManager& Progression() {
  return ProgressionManager::Instance();
}

ShreddableObjectsManager& Catalogue() {
  return ShreddableObjectsManager::Instance();
}

// An empty handle is passed over, so a stage may lack any of these nodes.
void SetActive(const Handle<Node>& node, bool active) {
  if (node) {
    node->SetActive(active);
  }
}

std::string ValueText(int id) {
  if (id == ProjectConstants::keyId) {
    return Localization::Current().Translate("Items/KeyItem");
  }
  if (id == ProjectConstants::goldMultiplierId) {
    return Localization::Current().Translate("Items/BonusItem");
  }
  // Asked for without the ad but with the gold bonus, as PayFor does, so the label follows the
  // payment.
  int value = Catalogue().GetElementValue(id, false, true);
  if (id == ProjectConstants::diamondId) {
    // The label shows the diamond's value as a video would multiply it: 650 reads as 3250 by
    // default. The multiplication saturates, so a large remote factor cannot overflow.
    value =
        SaturatingMultiply(value, GetParameter("adVcMultiplierDiamond", 5, Ranges::kNonNegative));
  }
  return KiloFormat(Progression().GetGoldWithBonus(value));
}

void OpenSlotMachineTutorial() {
  TutorialManager& tutorial = TutorialManager::Instance();
  // OpenFeaturesByPlayTime calls this again at each later check, so a tutorial that has left None
  // must not be set back to its first step.
  if (tutorial.CurrentSlotMachineStep() != TutorialManager::SlotMachine::None) {
    return;
  }
  tutorial.SetStepSlotMachine(TutorialManager::SlotMachine::EnterToSlots, false);
  if (GamePorts::navigation->IsOnGameScreen()) {
    GamePorts::gameScreen->TweenInButtonSlotMachine();
  }
}

}  // namespace

GameManager::GameManager(Stage stage) : stage_(std::move(stage)) {}

void GameManager::OnCreate() {
  // The scene before this one may have ended under a popup.
  isDragElementsEnabled_ = true;
  SetupBeltState();
  SetActive(stage_.groundMesh, false);
}

void GameManager::Init() {
  DUDERUzurido::onVideoWatched.Subscribe(this, [this] { ads_.OnVideoWatched(); });
  // Has to come before the slots and the first spawn: the number of slots depends on the saved
  // upgrade level, and the spawn draws from the catalogue's queue.
  InitManagers();

  // Without slots GetEmptySpot finds no place, and the spawn below would do nothing.
  SetupShreddingObjectsSize();
  SpawnNewObject();
  SetupUpgradeDataFromJson();
  ads_.SetupAmountOfObjectsToShowAd();
  ads_.ResetAdCounter(false);
  CallEvery("CountGameTime", 1, 1, [this] { CountGameTime(); });
  CountSession();

  SetActive(stage_.groundMesh, GetParameter("_GAME_GRAY_GROUND_ENABLED", false));
  // The chance depends on a remote parameter, so it is set now if the configuration is here and
  // otherwise when it arrives.
  if (DUDERUzurido::IsRemoteConfigReady()) {
    SetupInitialSpawnChance();
  } else {
    DUDERUzurido::onRemoteConfigFetched.Subscribe(this, &GameManager::SetupInitialSpawnChance);
  }
  currentGameMode_ = GameMode::Standard;
}

void GameManager::InitManagers() {
  PlaceRealTime();
  // The catalogue's Init already calls SetupUnlockedElements on the progression, ahead of the
  // progression's own Init, so that method must not rely on anything Init prepares.
  Catalogue().Init();
  Progression().Init();
  FreeUnlockController::Instance().LoadBonusTime();
  IdleManager::Instance().Init();
  TutorialManager::Instance().Init();
  GamePorts::bonusOffer->Init();
  AutoShreddController::Instance().Init();
  Slots::SlotMachineManager::Instance().Init();
  FloatingGiftManager::Instance().Init();
  GamePorts::challenges->Init();
}

void GameManager::PlaceRealTime() {
  constexpr SavedMoment kGameMoments[] = {
      {SaveKeys::kTimeToFreeUnlockEnd},
      {SaveKeys::kTimeToNextEnergy},
      {SaveKeys::kTimeToAdsRefill},
      {SaveKeys::kTimeToBonusEnd},
  };
  const std::span<const SavedMoment> challenges = GamePorts::challenges->SavedMoments();
  // The game's own moments and those of the challenges go to RealTime in a single list, before the
  // managers start. A new saved timer of the game belongs in the array above.
  std::vector<SavedMoment> moments(std::begin(kGameMoments), std::end(kGameMoments));
  moments.insert(moments.end(), challenges.begin(), challenges.end());
  RealTime::Begin(moments);
}

void GameManager::OnUpdate() {
  float progress = 0;
  int shredding = 0;
  for (const Handle<ShreddedObject>& object : slots_) {
    if (object && object->State() == ObjectState::Shredded) {
      progress += object->GetShreddingProgress();
      ++shredding;
    }
  }
  // The bar shows the mean of the objects being shredded: 0.2 and 0.6 give 0.4. With none, the
  // divisor of 1 makes it 0.
  GamePorts::gameScreen->SetShreddingProgress(progress /
                                              static_cast<float>(std::max(shredding, 1)));
}

void GameManager::OnPause(bool paused) {
  if (!paused &&
      GetParameter("_GAME_HIGH_CHANCE_TO_DIAMOND_AVAILABLE_BACK_FROM_BACKGROUND", false)) {
    SetHighChanceToSpawnDiamond(false);
  }
}

// Objects in play.

void GameManager::SetupShreddingObjectsSize() {
  // Level 0 gives one slot and each level one more, up to eight.
  slots_.resize(std::clamp(Progression().UpgradeMultipleShredLevel(), 0, kMaxExtraSlots) + 1);
}

// Finds a free slot, but gives -1 as soon as one object is in play that is not yet being shredded.
// This keeps a single object waiting at a time, however many slots are free.
int GameManager::GetEmptySpot() const {
  int spot = -1;
  for (int slot = 0; slot < std::ssize(slots_); ++slot) {
    if (!slots_[slot]) {
      spot = slot;
    } else if (slots_[slot]->State() != ObjectState::Shredded) {
      return -1;
    }
  }
  return spot;
}

// Prefers the slot of an object that is not in the shredder, then a free one. With all slots busy
// in the shredder it gives -1.
int GameManager::GetSpotToReplaceItem() const {
  int spot = -1;
  for (int slot = 0; slot < std::ssize(slots_); ++slot) {
    if (!slots_[slot]) {
      spot = slot;
    } else if (!slots_[slot]->IsInShredder()) {
      return slot;
    }
  }
  return spot;
}

void GameManager::SpawnNewObject(bool forceNoDiamond, bool forceNoBonus) {
  const int slot = GetEmptySpot();
  // Leaves before drawing, so a refused spawn uses up no entry of the queue and moves no counter.
  if (slot < 0) {
    return;
  }
  if (std::exchange(firstItemSpawn_, false)) {
    Analytics::OnSpawn();
  }
  GamePorts::gameScreen->SetShreddingProgress(0);

  const ShreddedObjectVariant& variant = Catalogue().GetRandomObject(forceNoDiamond, forceNoBonus);
  ShreddedObject& object = BuildShreddedObject(GetNode(), variant, stage_.spawnPosition, slot);
  slots_[slot] = object;
  // Must be set before ShowNextElementValue, which reads the value of this object.
  lastCreatedShreddedObject_ = object;
  Watch(object);
  ShowNextElementValue();
  if (ShreddingVibrationsEnabled()) {
    Vibration::VibrateIfEnabled();
  }
}

void GameManager::Watch(ShreddedObject& object) {
  const auto hideValue = [] { GamePorts::gameScreen->HideNextElementValue(); };
  object.onDraggingStarted.Subscribe(this, hideValue);
  object.onMovedOnBelt.Subscribe(this, hideValue);
  // The very first object is watched before CountSession has run, so the count is still 0 for it
  // and 1 for those that follow.
  if (CurrentSession() <= kSessionsWithDragHint) {
    object.onDraggingStarted.Subscribe(this, [] { GamePorts::gameScreen->DisableTutorialDrag(); });
  }
  object.onShreddingStarted.Subscribe(this, &GameManager::OnShreddingStarted);
  object.onShreddingFinished.Subscribe(this, [this, &object](bool result, int slot) {
    // EndShredding answers the BeginShredding of OnShreddingStarted, so an object that never
    // started must not call it.
    if (object.HasStarted()) {
      ShredderController::Instance().EndShredding();
    }
    OnShreddingFinished(object.ShreddableObjectId(), result, slot);
  });
}

void GameManager::RespawnNewObject() {
  const int slot = GetSpotToReplaceItem();
  if (slot < 0) {
    return;
  }
  // The slot is already empty while Discard runs, and it has to be empty for the spawn that
  // follows.
  if (ShreddedObject* waiting = std::exchange(slots_[slot], nullptr)) {
    waiting->Discard();
  }
  // Rules out a diamond and a coin as the replacement; a key can still come, as neither switch
  // covers it.
  SpawnNewObject(true, true);
}

ShreddedObject* GameManager::LastCreatedShreddedObject() const {
  return lastCreatedShreddedObject_;
}

void GameManager::ShowNextElementValue() {
  const ShreddedObject* object = lastCreatedShreddedObject_;
  // Once the object has left its intact state the label stays hidden, even if the value changes
  // meanwhile.
  if (object && object->State() == ObjectState::Intact) {
    GamePorts::gameScreen->SetNextItemValue(ValueText(object->ShreddableObjectId()));
  }
}

void GameManager::SetDragElementsEnabled(bool enabled) {
  // May be called without a manager in the scene; the flag is set all the same.
  ShreddedObject* object = FindInstance() ? Instance().LastCreatedShreddedObject() : nullptr;
  if (object && !enabled) {
    // Lets go of an object in the player's hand before dragging is turned off.
    object->Draggable().OnMouseUp();
  }
  isDragElementsEnabled_ = enabled;
}

void GameManager::OnShreddingStarted() {
  ShredderController::Instance().BeginShredding();
  // With the upgrade the next object appears as soon as one enters the shredder. Without it the
  // single slot stays taken until OnShreddingFinished empties it.
  if (Progression().UpgradeMultipleShredLevel() > 0) {
    SpawnNewObject();
  }
}

void GameManager::OnShreddingFinished(int id, bool result, int slot) {
  if (id == ProjectConstants::diamondId) {
    // Recorded as owed before the popup opens; the gold is not added here.
    OwedRewards::kDiamond.Add(
        Catalogue().GetElementValue(ProjectConstants::diamondId, false, true));
    GamePorts::navigation->ShowPopup(PopupId::DiamondReward);
  } else if (id == ProjectConstants::goldMultiplierId) {
    GamePorts::bonusOffer->CoinShredded();
  } else if (id == ProjectConstants::keyId) {
    Progression().AddKeys(1);
  } else if (result) {
    // Before the payment, whose save then holds the mark of the event too.
    if (std::exchange(firstItemShred_, false)) {
      Analytics::OnShred();
    }
    PayFor(id);
    HandleAfterObjectShredded();
  }
  // Emptied before the spawn, which would otherwise find the old object still in its place.
  slots_.at(slot) = nullptr;
  SpawnNewObject();
}

void GameManager::PayFor(int id) {
  // A challenge pays a point instead of gold and adds nothing to the level.
  if (currentGameMode_ == GameMode::Challenge) {
    GamePorts::challenges->AddGamePointPlayer();
    return;
  }
  Progression().OnItemShreddedForLevel();
  // The gold is added before the animation, which works its starting amount out from the new
  // total.
  Progression().AddGold(Catalogue().GetElementValue(id, false, true));
  PlayGoldAnimation(false, true, nullptr, false);
  MachineEffects::Instance().ShowPayout();
}

void GameManager::HandleAfterObjectShredded() {
  // Counted whatever the placement variant is, so the countdown is up to date if the variant
  // changes.
  ads_.CountShreddedObject();
  const InterstitialPlacementVariant variant = DUDERUzurido::GetInterstitialPlacementVariant();
  const bool afterShreds = variant == InterstitialPlacementVariant::OnShreddedObjects ||
                           variant == InterstitialPlacementVariant::OnShreddedAndVideoRejection;
  // If no interstitial is available the countdown stays at its end, and the next paid object tries
  // again.
  if (afterShreds && DUDERUzurido::IsInterstitialAvailable() && ads_.EnoughObjectsShredded()) {
    DUDERUzurido::ShowInterstitial();
    // Picks the length of the next stretch, which the reset then copies into the countdown.
    ads_.SetupAmountOfObjectsToShowAd();
    ads_.ResetAdCounter(false);
  }
}

// Auto-shred.

bool GameManager::IsAutoShredActive() {
  return FindInstance() && Instance().isAutoShredActive_;
}

void GameManager::ToggleAutoShred(bool value) {
  // The exchange stores the new value before the comparison result is used, so SetupBeltState
  // already sees it. Setting the same value again does nothing.
  if (value != std::exchange(isAutoShredActive_, value)) {
    SetupBeltState();
  }
}

void GameManager::SetupBeltState() {
  // At the default speed of 1.5 the belt moves 0.3 metres a second towards -z. The parameter is
  // read again at each switch.
  beltVector_ = {0, 0,
                 -kBeltUnitSpeed * GetParameter("_GAME_BELT_SPEED", 1.5f, Ranges::kNonNegative)};
  SetActive(stage_.belt, isAutoShredActive_);
  SetActive(stage_.table, !isAutoShredActive_);
}

// Sessions and what play time opens.

int GameManager::CurrentSession() {
  // This count lies in the save, while LocalCurrentSession reads one from the device's
  // preferences, so the two can differ.
  return SaveDataManager::GetInt(SaveKeys::kSessionCount);
}

int GameManager::LocalCurrentSession() {
  return platform::Prefs().GetInt(DeviceKeys::kLocalSessionCount);
}

int GameManager::TimeInGame() {
  return SaveDataManager::GetInt(SaveKeys::kTimeInGame);
}

void GameManager::CountSession() {
  SaveDataManager::SetInt(SaveKeys::kSessionCount, SaturatingAdd(CurrentSession(), 1));
  platform::Prefs().SetInt(DeviceKeys::kLocalSessionCount, SaturatingAdd(LocalCurrentSession(), 1));
  // Sent after both counts are raised, so the event belongs to the session that has just begun.
  Analytics::OnStartGame();
}

void GameManager::CountGameTime() {
  const int seconds = SaturatingAdd(TimeInGame(), 1);
  SaveDataManager::SetInt(SaveKeys::kTimeInGame, seconds);
  ads_.Tick();
  // The time grows by one per call, so the test for a multiple of ten misses no check. During a
  // challenge or the unlock tutorial the check is dropped, not put off.
  if (seconds % kSecondsBetweenFeatureChecks == 0 && TutorialManager::IsUnlockTutorialFinished() &&
      currentGameMode_ != GameMode::Challenge) {
    OpenFeaturesByPlayTime(seconds);
  }
}

void GameManager::OpenFeaturesByPlayTime(int seconds) {
  const int secondsForSlots = GetParameter("TimeInGameForSlots_v2", 240, Ranges::kNonNegative);
  // A limit of 0 keeps the slots from being opened here. The comparison is strict and checks come
  // every ten seconds, so the default of 240 opens them at 250.
  if (secondsForSlots != 0 && seconds > secondsForSlots) {
    isActiveSlotMachine_ = true;
    OpenSlotMachineTutorial();
  }
  // Once on, the challenges are not asked about again and stay on.
  if (!isActiveChallenges_) {
    isActiveChallenges_ = GamePorts::challenges->ChallengeIsEnabled();
  }
}

bool GameManager::IsMiniGameKeysAvailable() {
  return TutorialManager::IsUnlockTutorialFinished() &&
         GetParameter("_GAME_KEYS_MINIGAME_AVAILABLE", true);
}

// Upgrades.

float GameManager::Damage() {
  // Despite its name, the percent is added to the base and not multiplied with it; Speed does the
  // same.
  return ProjectConstants::defaultShredderDamage + Progression().GetUpgradeDamagePercent();
}

float GameManager::Speed() {
  return ProjectConstants::defaultShredderSpeed + Progression().GetUpgradeSpeedPercent();
}

int GameManager::MaxUpgradeLevel() {
  return GetParameter("_GAME_MAX_UPGRADE_LEVEL", 100, Ranges::kUpgradeLevel);
}

int GameManager::UpgradeMultipleShredPrice() {
  return GetParameter("_GAME_MULTIPLE_SHRED_UPGRADE_PRICE", 100000, Ranges::kNonNegative);
}

void GameManager::SetupUpgradeDataFromJson() {
  upgradesPrices_ = LoadUpgradePrices();
}

// Picks an upgrade to offer for a video: 0 for speed, 1 for damage, 2 for gold, or -1 for none.
// The order of the levels array fixes these numbers.
int GameManager::CheckUpgradeForVideo() {
  if (!DUDERUzurido::IsVideoAvailable(VideoVariant::Upgrade) ||
      Random::Value() > GetParameter("_GAME_UPGRADE_BY_VIDEO_CHANCE", 0.25f, Ranges::kChance)) {
    return -1;
  }
  const int levels[] = {Progression().UpgradeSpeedLevel(), Progression().UpgradeDamageLevel(),
                        Progression().UpgradeGoldLevel()};
  std::vector<int> candidates;
  for (int upgrade = 0; upgrade < std::ssize(levels); ++upgrade) {
    // Leaves out an upgrade one level short of the maximum: with 100, level 98 still qualifies and
    // 99 does not.
    if (levels[upgrade] < SaturatingSubtract(MaxUpgradeLevel(), 1)) {
      candidates.push_back(upgrade);
    }
  }
  return candidates.empty() ? -1 : Random::Pick(candidates);
}

// Special objects and popups.

float GameManager::ChanceToSpawnDiamond() {
  // The saved part grows with each queued object and falls to 0 with a diamond. At 0.1 the default
  // chance is 0.11, or 0.21 during a gold bonus.
  const float chance = SaveDataManager::GetFloat(SaveKeys::kChanceToSpawnGoldModifier) +
                       GetParameter("_GAME_DIAMOND_CHANCE", 0.01f, Ranges::kChance);
  return Progression().GoldBonusActive()
             ? chance + GetParameter("diamondChanceIncreasedDuringBonus", 0.1f, Ranges::kChance)
             : chance;
}

void GameManager::SetupInitialSpawnChance() {
  if (GetParameter("_GAME_FIRST_INTERSTITIAL_AND_HIGH_CHANCE_TO_DIAMOND_AVAILABLE_FROM_START",
                   false)) {
    SetHighChanceToSpawnDiamond(true);
  }
}

void GameManager::SetHighChanceToSpawnDiamond(bool firstSession) {
  constexpr float kHighChance = 0.4f;
  // With the default gap of 7, a diamond needs three more queued objects after 4 and five more
  // after 2.
  Catalogue().SetItemsSinceLastDiamond(firstSession ? 4 : 2);
  if (firstSession) {
    ads_.AllowInterstitialNow();
    // Replaces what has built up so far; with the default base the chance becomes 0.41.
    SaveDataManager::SetFloat(SaveKeys::kChanceToSpawnGoldModifier, kHighChance);
  }
}

float GameManager::ChanceToSpawnKey() {
  return GetParameter("_GAME_KEY_CHANCE", 0.1f, Ranges::kChance);
}

float GameManager::IncreaseChanceToSpawnDiamondPerShreddedObject() {
  return GetParameter("_GAME_DIAMOND_CHANCE_INCREMENTOR", 0.005f, Ranges::kChance);
}

float GameManager::DiamondValueMultiplier() {
  return GetParameter("_GAME_DIAMOND_VALUE_MULTIPLIER", 5.0f, Ranges::kNonNegative);
}

// Takes the place of DiamondValueMultiplier when an ad is used: by default an average of 100 then
// gives 2500 instead of 500, before the gold bonus.
float GameManager::DiamondValueAdMultiplier() {
  return GetParameter("_GAME_DIAMOND_AD_VALUE_MULTIPLIER", 25.0f, Ranges::kNonNegative);
}

float GameManager::DelayedShowClaim() {
  return GetParameter("_GAME_DELAYED_CLAIM_SECONDS", 2.0f, Ranges::kNonNegative);
}

// Sound and effects.

void GameManager::SetShreddingAudio(bool value) {
  shreddingEffectsEnabled_ = value;
  GameAudio::Instance().SetShreddingAudio(value);
}

void GameManager::PlayButtonClick() {
  GameAudio::Play(SoundClips::buttonClick);
}

void GameManager::PlayGoldAnimation(bool convertFromWorldPosition, bool useDefaultFromPoint,
                                    Node* tweenFrom, bool forceCurrencyObjectVisibility,
                                    float delay) {
  // The total already holds the payment, so the flight counts up from the total less the last
  // change: with 1000 gold and a change of 100 it runs from 900 to 1000.
  const std::int64_t total = Progression().Gold();
  GamePorts::currencyDisplay->PlayCurrencyFlight(
      {VirtualCurrencyType::Gold, convertFromWorldPosition, useDefaultFromPoint, tweenFrom,
       SaturatingSubtract(total, Progression().GoldAmountToChangeBy()), total,
       forceCurrencyObjectVisibility, delay});
}

void GameManager::PlayCrystalsAnimation(bool convertFromWorldPosition, bool useDefaultFromPoint,
                                        Node* tweenFrom, bool forceCurrencyObjectVisibility,
                                        float delay) {
  // Follows the same rule as the gold: the crystals must be added before this is called.
  const std::int64_t total = Progression().Crystals();
  GamePorts::currencyDisplay->PlayCurrencyFlight(
      {VirtualCurrencyType::Crystals, convertFromWorldPosition, useDefaultFromPoint, tweenFrom,
       total - Progression().CrystalsAmountToChangeBy(), total, forceCurrencyObjectVisibility,
       delay});
}

}  // namespace gb
