/*
 * Loads what each object pays and costs, and decides which one is spawned next. The constructor
 * fills two maps, Init lays the price tables over them and then builds a weighted, shuffled queue.
 * Outside challenges, GetRandomObject gives a key, a gold multiplier or a diamond its chance first
 * and otherwise takes the next entry of the queue. Counters and a chance kept in the save space
 * these special objects out. Prices must be loaded before the queue is built, because its average
 * value sets what a diamond pays.
 */
#include "game/catalogue/shreddable_objects_manager.h"

#include <algorithm>

#include "base/number.h"
#include "base/random.h"
#include "game/audio/game_audio.h"
#include "game/catalogue/catalogue_files.h"
#include "game/catalogue/game_extensions.h"
#include "game/loop/game_manager.h"
#include "game/ports/game_ports.h"
#include "game/progression/progression_manager.h"
#include "game/project_constants.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/sdk/duder_uzurido.h"
#include "game/tutorial/tutorial_manager.h"

namespace gb {
namespace {

using ProjectConstants::diamondId;
using ProjectConstants::goldMultiplierId;
using ProjectConstants::keyId;
using RemoteParameters::GetParameter;

/// Up to this many unlocked objects, all are queued equally often.
constexpr int kEvenQueueLimit = 6;
constexpr int kEvenQueueCopies = 5;
constexpr float kCopiesPerPosition = 0.75f;
constexpr int kDiamondValueStep = 50;

ProgressionManager& Progression() {
  return ProgressionManager::Instance();
}

// The place in the list sets the number of copies, not the id itself, so the ids must come in
// ascending order for later objects to turn up more often.
std::vector<int> WeightedQueue(const std::vector<int>& sortedIds) {
  const int count = static_cast<int>(sortedIds.size());
  std::vector<int> queue;
  for (int position = count - 1; position >= 0; --position) {
    // Six ids give five copies each, 30 entries. With seven, positions 0 to 6 get 1, 1, 2, 3, 4, 4
    // and 5 copies, 20 in all; the added 1 keeps the first ids from dropping out.
    const int copies = count <= kEvenQueueLimit
                           ? kEvenQueueCopies
                           : Truncate<int>(kCopiesPerPosition * static_cast<float>(position)) + 1;
    queue.insert(queue.end(), copies, sortedIds[position]);
  }
  return queue;
}

/// A brick is a dull thing to begin with.
void MoveBrickOffTheFront(std::vector<int>& queue) {
  const auto other = std::ranges::find_if(
      queue, [](int id) { return id != static_cast<int>(ShreddableObjectType::Brick); });
  if (other != queue.end()) {
    std::iter_swap(queue.begin(), other);
  }
}

}  // namespace

ShreddableObjectsManager::ShreddableObjectsManager() {
  std::map<int, ShreddingTraits> traits = LoadShreddingTraits();
  for (const int id : AllObjectIds()) {
    auto& objects = id < 0 ? specialObjects_ : availableObjects_;
    // An id without an entry gets default traits, since operator[] adds one. The flag set below
    // must be there before the tables are read, as InitObjectsData compares it with the list a row
    // came from.
    ShreddedObjectVariant& variant = objects.try_emplace(id, id, traits[id]).first->second;
    variant.GetCurrentVariantElement().isFromSlotsShop =
        id >= static_cast<int>(ShreddableSlotsObjectType::Robot);
  }
}

void ShreddableObjectsManager::Init() {
  SetupDataFromJson();
  SetupQueue(kNoForcedId);
  if (!DUDERUzurido::IsRemoteConfigReady()) {
    DUDERUzurido::onRemoteConfigFetched.Subscribe(this, &ShreddableObjectsManager::RefreshPrices);
  }
}

void ShreddableObjectsManager::SetupDataFromJson() {
  InitObjectsData(LoadObjectsData(), false);
  InitObjectsData(LoadSlotsObjectsData(), true);
  Progression().SetupUnlockedElements();
}

void ShreddableObjectsManager::InitObjectsData(const std::vector<ShreddableObjectData>& rows,
                                               bool fromSlotsShop) {
  for (const ShreddableObjectData& row : rows) {
    const auto found = availableObjects_.find(row.id);
    if (found == availableObjects_.end()) {
      continue;
    }
    // Each list prices its own shop, or the second could take the last free object away.
    ShreddableElement& element = found->second.GetCurrentVariantElement();
    if (element.isFromSlotsShop == fromSlotsShop) {
      element = {row.gold, static_cast<float>(row.hp), row.price, fromSlotsShop};
    }
  }
}

// The order matters: first the tables, then the progression's element data, and last the shop,
// which is handed that data.
void ShreddableObjectsManager::RefreshPrices() {
  SetupDataFromJson();
  Progression().SetupShreddableElementsData();
  GamePorts::shop->RefreshPrices(Progression().ShreddableElementsData());
}

const ShreddedObjectVariant* ShreddableObjectsManager::FindVariant(int id) const {
  const auto& objects = id < 0 ? specialObjects_ : availableObjects_;
  const auto found = objects.find(id);
  return found == objects.end() ? nullptr : &found->second;
}

const ShreddableElement* ShreddableObjectsManager::GetElementData(int id) const {
  // Special objects hold just the default element, whose 100 gold would pass for a real value, so
  // negative ids yield null here although FindVariant knows them.
  const ShreddedObjectVariant* variant = id < 0 ? nullptr : FindVariant(id);
  return variant ? &variant->GetCurrentVariantElement() : nullptr;
}

int ShreddableObjectsManager::GetElementValue(int id, bool adUsed,
                                              bool useGoldBonusMultiplier) const {
  // CalculateDiamondValue applies the gold multiplier whatever useGoldBonusMultiplier says. The
  // other special objects have no element data and are worth 0.
  if (id == diamondId) {
    return CalculateDiamondValue(adUsed);
  }
  const ShreddableElement* element = GetElementData(id);
  const int value = element ? element->goldValue : 0;
  if (useGoldBonusMultiplier && Progression().GoldBonusActive()) {
    return Truncate<int>(Progression().GoldBonusMultiplier() * static_cast<float>(value));
  }
  return value;
}

int ShreddableObjectsManager::CalculateDiamondValue(bool adUsed) const {
  const float multiplier =
      adUsed ? GameManager::DiamondValueAdMultiplier() : GameManager::DiamondValueMultiplier();
  const int value = Truncate<int>(Progression().GoldBonusMultiplier() *
                                  static_cast<float>(avgQueueValue_) * multiplier);
  // Integer division rounds down to a step of 50: an average of 133 with a multiplier of 5 and a
  // gold multiplier of 1 gives 665, which becomes 650.
  return value / kDiamondValueStep * kDiamondValueStep;
}

std::vector<int> ShreddableObjectsManager::IdsToQueue() const {
  if (!forceAllItemsAvailableToSpawn_) {
    return Progression().UnlockedElements();
  }
  std::vector<int> ids;
  ids.reserve(availableObjects_.size());
  for (const auto& [id, variant] : availableObjects_) {
    ids.push_back(id);
  }
  return ids;
}

void ShreddableObjectsManager::SetupQueue(int forcedFirstId) {
  std::vector<int> queue = WeightedQueue(IdsToQueue());
  GameExtensions::ShuffleWithoutSameElementsInARow(queue);
  MoveBrickOffTheFront(queue);
  // Works for kNoForcedId as long as no object has the id -1000. A special object can be forced
  // too.
  const bool forced = FindVariant(forcedFirstId) != nullptr;
  if (forced) {
    // Inserted after the shuffle and the brick's move, so neither can push it from the front; even
    // a forced brick stays first.
    queue.insert(queue.begin(), forcedFirstId);
  }
  queueElementsToSpawn_ = std::move(queue);
  currentElementIndex_ = 0;
  // SumOfQueueValues reads the member queue, so the new queue has to be stored before this. A
  // forced object counts in the average.
  avgQueueValue_ =
      Truncate<int>(SumOfQueueValues() / static_cast<float>(queueElementsToSpawn_.size()));
  if (forced) {
    OnQueueSetup.Raise();
  }
}

float ShreddableObjectsManager::SumOfQueueValues() const {
  std::int64_t sum = 0;
  for (const int id : queueElementsToSpawn_) {
    const ShreddableElement* element = GetElementData(id);
    sum += element ? element->goldValue : 0;
  }
  return static_cast<float>(sum);
}

float ShreddableObjectsManager::GetQueueValue() const {
  const float sum = SumOfQueueValues();
  // Each level adds a quarter by default: a sum of 10000 at level 2 becomes 15000 before the gold
  // multiplier.
  const float bonus = GetParameter("queueBonusOnMultipleShred", 0.25f, Ranges::kNonNegative) *
                      static_cast<float>(Progression().UpgradeMultipleShredLevel());
  return (sum + sum * bonus) * Progression().GoldBonusMultiplier();
}

const ShreddedObjectVariant& ShreddableObjectsManager::GetRandomObject(bool forceNoDiamond,
                                                                       bool forceNoBonus) {
  // Dereferenced without a check, so each id that DrawObjectId can return must be in the
  // catalogue. The reference stays valid over later draws, because nothing is erased from the
  // maps.
  return *FindVariant(DrawObjectId(forceNoDiamond, forceNoBonus));
}

int ShreddableObjectsManager::DrawObjectId(bool forceNoDiamond, bool forceNoBonus) {
  // A challenge draws from the base items and leaves the queue, the counters and the forced id
  // alone.
  if (GameManager::Instance().CurrentGameMode() == GameMode::Challenge) {
    return Random::Range(0, static_cast<int>(ShreddableObjectType::EndOfBaseItems));
  }
  if (forcedSpawnId_ && FindVariant(*forcedSpawnId_)) {
    return *forcedSpawnId_;
  }
  if (IsKeyDue()) {
    itemsAfterKey_ = 0;
    return keyId;
  }
  ++itemsAfterKey_;
  // forceNoBonus is tested first, so that no video is asked for when the coin is not allowed
  // anyway.
  if (!forceNoBonus && IsGoldBonusDue()) {
    itemsAfterGoldBonus_ = 0;
    GamePorts::bonusOffer->SetForceBonusItem(false);
    return goldMultiplierId;
  }
  if (IsDiamondDue(forceNoDiamond)) {
    minAmountOfItemsBetweenDiamondsCounter_ = 0;
    itemsAfterDiamond_ = 0;
    SaveDataManager::SetFloat(SaveKeys::kChanceToSpawnGoldModifier, 0);
    return diamondId;
  }
  return TakeNextQueued();
}

// Asking for a video has side effects, so each of these three asks last.

bool ShreddableObjectsManager::IsKeyDue() const {
  // With the default gap of 7 and a counter that starts at 0, the first key can come at the eighth
  // counted draw at the earliest.
  return GameManager::IsMiniGameKeysAvailable() &&
         GamePorts::navigation->CurrentScreen() == ScreenId::Game &&
         itemsAfterKey_ >= GetParameter("_GAME_MIN_ITEMS_BETWEEN_KEYS", 7, Ranges::kNonNegative) &&
         Random::Value() <= GameManager::ChanceToSpawnKey() &&
         DUDERUzurido::IsVideoAvailable(VideoVariant::Keys);
}

bool ShreddableObjectsManager::IsGoldBonusDue() const {
  // This counter starts at 10, above the default gap of 7, so the first coin need not wait for a
  // diamond.
  return itemsAfterDiamond_ >=
             GetParameter("_GAME_MIN_ITEMS_BETWEEN_DIAMOND_AND_GOLD", 7, Ranges::kNonNegative) &&
         GamePorts::bonusOffer->ForceBonusItem() &&
         DUDERUzurido::IsVideoAvailable(VideoVariant::Multiplier);
}

bool ShreddableObjectsManager::IsDiamondDue(bool forceNoDiamond) const {
  const int gap =
      Progression().GoldBonusActive()
          ? GetParameter("_GAME_MIN_ITEMS_BETWEEN_DIAMONDS_DURING_BONUS", 5, Ranges::kNonNegative)
          : GetParameter("_GAME_MIN_ITEMS_BETWEEN_DIAMONDS", 7, Ranges::kNonNegative);
  return Random::Value() <= GameManager::ChanceToSpawnDiamond() &&
         TutorialManager::IsUnlockTutorialFinished() &&
         itemsAfterGoldBonus_ >=
             GetParameter("_GAME_MIN_ITEMS_BETWEEN_GOLD_AND_DIAMOND", 3, Ranges::kNonNegative) &&
         minAmountOfItemsBetweenDiamondsCounter_ >= gap && !forceNoDiamond &&
         DUDERUzurido::IsVideoAvailable(VideoVariant::Diamond);
}

int ShreddableObjectsManager::TakeNextQueued() {
  // Keys, coins and diamonds do not get here, so they move neither these counters nor the saved
  // chance. At the default 0.005 each, twenty queued objects add 0.1.
  ++itemsAfterGoldBonus_;
  ++itemsAfterDiamond_;
  ++minAmountOfItemsBetweenDiamondsCounter_;
  SaveDataManager::SetFloat(SaveKeys::kChanceToSpawnGoldModifier,
                            SaveDataManager::GetFloat(SaveKeys::kChanceToSpawnGoldModifier) +
                                GameManager::IncreaseChanceToSpawnDiamondPerShreddedObject());
  // The same order repeats until SetupQueue builds a new queue. With an empty queue the index
  // stays 0 and at() throws.
  if (currentElementIndex_ >= queueElementsToSpawn_.size()) {
    currentElementIndex_ = 0;
  }
  return queueElementsToSpawn_.at(currentElementIndex_++);
}

void ShreddableObjectsManager::PlayRandomSfx(int id) const {
  const ShreddedObjectVariant* variant = FindVariant(id);
  if (variant && GameManager::Instance().ShreddingSfxEnabled()) {
    GameAudio::Play(variant->RandomCrushClip());
  }
}

void ShreddableObjectsManager::PlayGrinding(int id, int index) const {
  if (const ShreddedObjectVariant* variant = FindVariant(id)) {
    GameAudio::Instance().PlayGrinding(index, variant->GrindingAudioClip());
  }
}

Color ShreddableObjectsManager::GetParticleFragmentColor(int id) const {
  const ShreddedObjectVariant* variant = FindVariant(id);
  return variant ? variant->ColorFragmentedParticle() : kWhite;
}

}  // namespace gb
