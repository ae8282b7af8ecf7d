/*
 * Loads the game's price lists and object traits from JSON and refuses data that the game could
 * not be played with. For objects and upgrades, `RemoteOrPackaged` tries a remote text first and
 * falls back to a packaged resource, passing both through the same reader. The readers report bad
 * data by throwing, which is what triggers the fallback. Traits and cosmetics come from packaged
 * files alone.
 */
#include "game/catalogue/catalogue_files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "base/diagnostics.h"
#include "base/number.h"
#include "game/catalogue/object_types.h"
#include "game/remote/remote_parameters.h"
#include "platform/device/device.h"

namespace gb {
namespace {

using Json = nlohmann::json;
using ObjectRows = std::vector<ShreddableObjectData>;

// The readers throw at whatever they cannot use.

int IntOf(const Json& row, const char* name) {
  // A missing field counts as 0, while a field that is not a number throws. Reading a double first
  // accepts 12.0 as well as 12.
  return Truncate<int>(row.value(name, 0.0));
}

const Json::array_t& ListOf(const Json& file, const char* name) {
  // Throws if the list is missing or is not an array. The reference points into `file`, which must
  // outlive the loop over it.
  return file.at(name).get_ref<const Json::array_t&>();
}

/// A price of -1 is an object that is never offered; a lower one, or a negative reward or hit
/// points, cannot be meant.
constexpr int kNeverOffered = -1;

int AmountOf(const Json& row, const char* name, int least = 0) {
  const int amount = IntOf(row, name);
  if (amount < least) {
    throw std::runtime_error(fmt::format("a {} of {} cannot be meant", name, amount));
  }
  return amount;
}

ObjectRows ReadObjects(const Json& file) {
  ObjectRows rows;
  for (const Json& row : ListOf(file, "objectsList")) {
    rows.push_back({IntOf(row, "id"), AmountOf(row, "gold"), AmountOf(row, "hp"),
                    AmountOf(row, "price", kNeverOffered)});
  }
  return rows;
}

ObjectRows ReadBaseObjects(const Json& file) {
  ObjectRows rows = ReadObjects(file);
  std::map<int, int> prices;
  for (const ShreddableObjectData& row : rows) {
    // Only ids 0 to 79 count, so a free prize with id 1000 does not satisfy the check below. If an
    // id is repeated, its last price decides.
    if (row.id >= 0 && row.id < static_cast<int>(ShreddableObjectType::EndOfBaseItems)) {
      prices[row.id] = row.price;
    }
  }
  // An empty map passes `none_of` too, so a list without base objects is refused as well.
  if (std::ranges::none_of(prices, [](const auto& entry) { return entry.second == 0; })) {
    throw std::runtime_error("no object is free");
  }
  return rows;
}

std::map<int, int> ReadUpgradePrices(const Json& file) {
  std::map<int, int> prices;
  for (const Json& row : ListOf(file, "upgradesList")) {
    if (!prices.emplace(IntOf(row, "level"), AmountOf(row, "price")).second) {
      throw std::runtime_error("a level is listed twice");
    }
  }
  // The keys are sorted and distinct, so the first and last prove there is no gap: levels 0, 1 and
  // 3 end at 3 where three entries must end at 2. Emptiness is tested first because the other
  // tests dereference an entry.
  if (prices.empty() || prices.begin()->first != 0 ||
      prices.rbegin()->first != std::ssize(prices) - 1) {
    throw std::runtime_error("a level is missing");
  }
  return prices;
}

std::vector<CustomizableObjectData> ReadCosmetics(const Json& file, const char* list) {
  std::vector<CustomizableObjectData> rows;
  for (const Json& row : ListOf(file, list)) {
    rows.push_back({IntOf(row, "id"), AmountOf(row, "price")});
  }
  return rows;
}

Json Packaged(std::string_view resource) {
  const std::optional<std::string> text = platform::Device::Current().LoadResource(resource);
  if (!text) {
    throw std::runtime_error(fmt::format("The resource {} is missing", resource));
  }
  return Json::parse(*text);
}

template <class Reader>
auto RemoteOrPackaged(std::string_view remoteKey, std::string_view resource, Reader read) {
  const std::string remote = RemoteParameters::GetParameterString(remoteKey);
  if (!remote.empty()) {
    try {
      // Parsing and checking both happen inside the `try`, so malformed text and unusable prices
      // alike lead to the packaged file.
      return read(Json::parse(remote));
    } catch (const std::exception& error) {
      LogWarning("The remote value {} is ignored: {}", remoteKey, error.what());
    }
  }
  // Outside the `try`: an error in the packaged file reaches the caller, as nothing is left to
  // fall back on.
  return read(Packaged(resource));
}

}  // namespace

ObjectRows LoadObjectsData() {
  // The flag only chooses between packaged files; a usable remote list wins over both.
  const bool cheaper = RemoteParameters::GetParameter("_GAME_IS_CHEAPER_JSON", true);
  return RemoteOrPackaged("_GAME_DATA_JSON", cheaper ? "json/dataCheaper" : "json/data",
                          ReadBaseObjects);
}

ObjectRows LoadSlotsObjectsData() {
  // Uses the plain reader, so this list need not contain a free object.
  return RemoteOrPackaged("_GAME_DATA_SLOTS_JSON", "json/dataSlotsItems", ReadObjects);
}

std::map<int, int> LoadUpgradePrices() {
  return RemoteOrPackaged("_GAME_UPGRADES_DATA_JSON", "json/upgradesData", ReadUpgradePrices);
}

std::map<int, ShreddingTraits> LoadShreddingTraits() {
  const Json file = Packaged("json/objectTraits");
  std::map<int, ShreddingTraits> traitsById;
  for (const Json& row : ListOf(file, "traitsList")) {
    ShreddingTraits& traits = traitsById[IntOf(row, "id")];
    // The field's present value serves as the default, so an absent entry leaves it as it was. A
    // repeated id therefore adds to its earlier row.
    const auto read = [&row](const char* name, auto& field) { field = row.value(name, field); };
    read("damagePercentToAdjecentFragments", traits.damagePercentToAdjecentFragments);
    read("maxHpCalculationMultiplier", traits.maxHpCalculationMultiplier);
    read("upgradeLevelRequiredToDestroy", traits.upgradeLevelRequiredToDestroy);
  }
  return traitsById;
}

CustomizablesObjectData LoadCustomizablesData() {
  const Json file = Packaged("json/dataCustomizables");
  return {ReadCosmetics(file, "gearsList"), ReadCosmetics(file, "stickersList"),
          ReadCosmetics(file, "shredderColorsList")};
}

}  // namespace gb
