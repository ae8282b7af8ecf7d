#pragma once

#include <map>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "game/loop/ad_pacing.h"

namespace gb {

class ShreddedObject;

enum class GameMode : int { Standard, Challenge };

constexpr std::string_view ToString(GameMode mode) {
  return mode == GameMode::Standard ? "Standard" : "Challenge";
}

/// The hub of the game scene. It starts the other managers, keeps the objects in play, pays for
/// each one that is shredded and counts the time played.
class GameManager : public Component, public SceneInstance<GameManager> {
 public:
  /// The parts of the scene that the manager switches or spawns at. Any node may be missing.
  struct Stage {
    Vec3 spawnPosition{};
    Handle<Node> table;
    Handle<Node> belt;
    Handle<Node> groundMesh;
  };

  explicit GameManager(Stage stage);

  /// Starts the game. Called once, when the intro has ended.
  void Init();

  GameMode CurrentGameMode() const { return currentGameMode_; }
  void SetCurrentGameMode(GameMode mode) { currentGameMode_ = mode; }

  // Objects in play.

  /// Spawns only while a slot is free and every object in play is already being shredded.
  void SpawnNewObject(bool forceNoDiamond = false, bool forceNoBonus = false);
  /// Swaps the waiting object for a fresh, ordinary one.
  void RespawnNewObject();
  int GetEmptySpot() const;
  int GetSpotToReplaceItem() const;
  void SetupShreddingObjectsSize();
  const std::vector<Handle<ShreddedObject>>& CurrentlyActiveObjects() const { return slots_; }
  ShreddedObject* LastCreatedShreddedObject() const;
  /// Tells the game screen what the waiting object is worth.
  void ShowNextElementValue();

  static bool IsDragElementsEnabled() { return isDragElementsEnabled_; }
  /// Switching it off lets go of the object being held.
  static void SetDragElementsEnabled(bool enabled);

  // Auto-shred.

  static bool IsAutoShredActive();
  void ToggleAutoShred(bool value);
  Vec3 BeltSpeed() const { return beltVector_; }
  /// While another screen hides the machine, auto-shred pays by the clock.
  bool SimulateAutoShred() const { return simulateAutoShred_; }
  void SetSimulateAutoShred(bool value) { simulateAutoShred_ = value; }

  // Sessions and what play time opens.

  static int CurrentSession();
  static int LocalCurrentSession();
  /// Seconds played over all sessions.
  static int TimeInGame();
  bool IsActiveSlotMachine() const { return isActiveSlotMachine_; }
  void SetActiveSlotMachine(bool active) { isActiveSlotMachine_ = active; }
  bool IsActiveChallenges() const { return isActiveChallenges_; }
  void SetActiveChallenges(bool active) { isActiveChallenges_ = active; }
  static bool IsMiniGameKeysAvailable();

  AdPacing& Ads() { return ads_; }
  /// The player has played long enough to be shown ads.
  bool AdsAvailable() { return ads_.AdsAvailable(); }

  // Upgrades.

  /// What one hit of a knife deals.
  static float Damage();
  static float Speed();
  static int MaxUpgradeLevel();
  static int UpgradeMultipleShredPrice();
  /// The gold price of an upgrade, by its present level. Not empty after `Init`.
  const std::map<int, int>& UpgradesPrices() const { return upgradesPrices_; }
  /// The upgrade to offer for a video: 0 speed, 1 damage, 2 gold, or -1 for none.
  static int CheckUpgradeForVideo();

  // Special objects and popups.

  static float ChanceToSpawnDiamond();
  static float ChanceToSpawnKey();
  static float IncreaseChanceToSpawnDiamondPerShreddedObject();
  static float DiamondValueMultiplier();
  static float DiamondValueAdMultiplier();
  /// Seconds that a popup holds back its plain claim button.
  static float DelayedShowClaim();

  // Sound and effects.

  void SetShreddingAudio(bool value);
  bool ShreddingSfxEnabled() const { return shreddingEffectsEnabled_; }
  bool ShreddingVibrationsEnabled() const { return shreddingEffectsEnabled_; }
  static void PlayButtonClick();

  /// Flies the last change of the balance to its counter, leaving after `delay`. Call it after the
  /// change.
  static void PlayGoldAnimation(bool convertFromWorldPosition, bool useDefaultFromPoint,
                                Node* tweenFrom, bool forceCurrencyObjectVisibility,
                                float delay = 0);
  static void PlayCrystalsAnimation(bool convertFromWorldPosition, bool useDefaultFromPoint,
                                    Node* tweenFrom, bool forceCurrencyObjectVisibility,
                                    float delay = 0);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

 private:
  void InitManagers();
  /// Places now and the saved moments, before any of the managers reads them.
  static void PlaceRealTime();
  void CountSession();
  void CountGameTime();
  void OpenFeaturesByPlayTime(int seconds);
  void SetupUpgradeDataFromJson();
  void SetupInitialSpawnChance();
  void SetHighChanceToSpawnDiamond(bool firstSession);
  void SetupBeltState();
  void Watch(ShreddedObject& object);
  void OnShreddingStarted();
  void OnShreddingFinished(int id, bool result, int slot);
  void PayFor(int id);
  void HandleAfterObjectShredded();

  static inline bool isDragElementsEnabled_ = true;

  Stage stage_;
  GameMode currentGameMode_ = GameMode::Standard;
  std::vector<Handle<ShreddedObject>> slots_;
  Handle<ShreddedObject> lastCreatedShreddedObject_;
  std::map<int, int> upgradesPrices_;
  AdPacing ads_;
  Vec3 beltVector_{};
  bool isAutoShredActive_ = false;
  bool simulateAutoShred_ = false;
  bool isActiveSlotMachine_ = false;
  bool isActiveChallenges_ = false;
  bool shreddingEffectsEnabled_ = true;
  bool firstItemSpawn_ = true;
  bool firstItemShred_ = true;
};

}  // namespace gb
