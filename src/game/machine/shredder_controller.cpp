/*
 * Dresses the machine, shakes it while it shreds and tells whether a point lies in its mouth. The
 * constructor shows default looks, then the start reads the saved ones and passes them through the
 * same setters that later changes use. Those setters both show and save a look. The shake depends
 * on a count of running shreddings, not a flag, so it lasts until the last one ends.
 */
#include "game/machine/shredder_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/clock.h"
#include "base/diagnostics.h"
#include "base/files.h"
#include "base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "game/machine/machine_layout.h"
#include "game/machine/shredder_rotators.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/scene/model_loading.h"
#include "game/settings/quality_controller.h"

namespace gb {
namespace {

// Looked up by type, so the order is free except for the first entry, whose colour the body wears
// until the saved one is applied.
constexpr ShredderTypeHelper kShredderTypes[] = {
    {ShredderType::DefaultBlue, {0, 0.34f, 0.75f, 1}},
    {ShredderType::Green, Color::Hex(0x2FA84F)},
    {ShredderType::Red, Color::Hex(0xD9322B)},
    {ShredderType::Purple, Color::Hex(0x7D42D1)},
    {ShredderType::Gray, Color::Hex(0x8791A1)},
    {ShredderType::Pink, Color::Hex(0xFF7FB0)},
    {ShredderType::Black, Color::Hex(0x30333F)},
    {ShredderType::LightBlue, Color::Hex(0x52BDF5)},
    {ShredderType::Orange, Color::Hex(0xFF8519)},
};

/// Under the nip, from the machine's position.
constexpr Vec3 kAttractors[] = {{-0.15f, 0, 0}, {-0.05f, 0, 0}, {0.05f, 0, 0}, {0.15f, 0, 0}};
constexpr Vec3 kTextOffset{0, 0.27f, 0.26f};

// In degrees.
constexpr float shakeStrengthX = 0.2f;
constexpr float shakeStrengthZ = 0.1f;
constexpr float kSecondsBetweenShakes = 0.01f;

// Needs an enum that starts at 0 and ends in `Count`. It turns away `Count`, negatives and saved
// numbers beyond the range.
template <class Enum>
bool Exists(Enum value) {
  return value >= Enum{} && value < Enum::Count;
}

void ShowSticker(MeshRenderer& place, StickerType sticker) {
  // Hidden first, so that an empty place or a picture that fails to load shows nothing instead of
  // the previous sticker.
  place.SetEnabled(false);
  if (!Exists(sticker)) {
    return;
  }
  const Result<TexturePtr> picture = Texture::Load(
      AssetPath(fmt::format("sprites/sticker_{}.png", ToString(sticker))), {.mipmaps = true});
  if (!picture) {
    LogError("{}", picture.GetError().message);
    return;
  }
  place.GetMaterial()->texture = *picture;
  place.SetEnabled(true);
}

// A key without a value yields -1, which becomes `Count`, an empty place. Other numbers pass
// unchecked, and `ShowSticker` sorts them out.
StickerType SavedSticker(const NumberKey& key) {
  const int saved = SaveDataManager::GetInt(key, -1);
  return saved == -1 ? StickerType::Count : StickerType{saved};
}

}  // namespace

ShredderController::ShredderController(MachineParts parts)
    : parts_(std::move(parts)), defaultShredderColor_(kShredderTypes[0].color) {
  SetBodyColor(defaultShredderColor_);
  // Goes round `SetupGears`, which would skip the meshes of the type already current and overwrite
  // the saved type before `OnStart` reads it.
  ShowBlades(currentGearType_);
}

void ShredderController::OnStart() {
  parts_.rotators->StartRotators();
  ApplyQuality();
  shakeWhileShreeding_ = RemoteParameters::GetParameter("_GAME_SHAKE_WHILE_SHREDDING", false);
  SetupCurrentShredderSkin();
}

void ShredderController::OnUpdate() {
  if (isWhileShredding_ == 0 || !shakeWhileShreeding_) {
    return;
  }
  // The timer restarts in full after each shake, so at most one comes per frame. Frames of 4 ms
  // give a shake every third frame, and frames longer than 10 ms give one each.
  timeBetweenShake_ -= Clock::DeltaTime();
  if (timeBetweenShake_ <= 0) {
    const float x = Random::Range(-shakeStrengthX, shakeStrengthX);
    const float z = Random::Range(-shakeStrengthZ, shakeStrengthZ);
    // This replaces the whole rotation, so the heading must be given again. Each tilt starts from
    // upright, and the shakes cannot add up to a drift.
    GetNode().SetLocalEuler({x, MachineLayout::kHeading, z});
    timeBetweenShake_ = kSecondsBetweenShakes;
  }
}

void ShredderController::ApplyQuality() {
  const bool shadows =
      QualityController::Instance().CurrentPhysicsQualityData().useShadowsOnShredder;
  for (MeshRenderer* roll : parts_.rolls) {
    roll->SetCastsShadow(shadows);
    roll->SetReceivesShadow(shadows);
  }
}

// Cosmetics.

void ShredderController::SetupCurrentShredderSkin() {
  // The casts accept any saved number. For one outside the enum the setters return early, and the
  // constructor's look stays.
  SetupGears(GearType{SaveDataManager::GetInt(SaveKeys::kGearType)});
  SetupShredder(ShredderType{SaveDataManager::GetInt(SaveKeys::kShredderType)});
  SetupStickers(SavedSticker(SaveKeys::kStickers[0]), SavedSticker(SaveKeys::kStickers[1]),
                SavedSticker(SaveKeys::kStickers[2]));
}

void ShredderController::SetupGears(GearType type) {
  if (!Exists(type)) {
    return;
  }
  // Spares loading the model again when the type is unchanged. The save is written either way.
  if (type != currentGearType_) {
    ShowBlades(type);
  }
  currentGearType_ = type;
  SaveDataManager::SetInt(SaveKeys::kGearType, static_cast<int>(type));
}

void ShredderController::ShowBlades(GearType type) const {
  const Model blades = LoadModel(fmt::format("Blades{}", ToString(type)));
  const MeshPtr rollMesh = MeshOfPart(blades, "roll");
  const MeshPtr gearMesh = MeshOfPart(blades, "gear");
  for (MeshRenderer* roll : parts_.rolls) {
    roll->SetMesh(rollMesh);
  }
  for (MeshRenderer* gear : parts_.gears) {
    gear->SetMesh(gearMesh);
  }
}

// Null for a type without an entry, `Count` included. `SetupShredder` then leaves both the colour
// and the save alone.
const ShredderTypeHelper* ShredderController::GetShredderType(ShredderType type) {
  const auto found = std::ranges::find(kShredderTypes, type, &ShredderTypeHelper::type);
  return found == std::end(kShredderTypes) ? nullptr : found;
}

void ShredderController::SetupShredder(ShredderType type) {
  const ShredderTypeHelper* entry = GetShredderType(type);
  if (!entry) {
    return;
  }
  defaultShredderColor_ = entry->color;
  SetBodyColor(entry->color);
  currentShredderType_ = type;
  SaveDataManager::SetInt(SaveKeys::kShredderType, static_cast<int>(type));
}

// Sets all three places at once, so a caller changing one must pass the other two as they are.
// Empty places are saved too, which clears an earlier sticker.
void ShredderController::SetupStickers(StickerType sticker01, StickerType sticker02,
                                       StickerType sticker03) {
  stickers_ = {sticker01, sticker02, sticker03};
  for (std::size_t place = 0; place < stickers_.size(); ++place) {
    ShowSticker(*parts_.stickers[place], stickers_[place]);
    SaveDataManager::SetInt(SaveKeys::kStickers[place], static_cast<int>(stickers_[place]));
  }
}

void ShredderController::SetBodyColor(Color color) {
  bodyColor_ = color;
  parts_.body->GetMaterial()->color = color;
}

void ShredderController::BonusEffectEnable() {
  if (!parts_.bonusSparks->IsPlaying()) {
    // Undoes the double speed that `BonusEffectDisable` leaves behind.
    parts_.bonusSparks->Settings().simulationSpeed = 1;
    parts_.bonusSparks->Play();
  }
}

void ShredderController::BonusEffectDisable() {
  if (parts_.bonusSparks->IsPlaying()) {
    parts_.bonusSparks->Settings().simulationSpeed = 2;
    parts_.bonusSparks->Stop();
  }
}

// Shredding.

Vec3 ShredderController::TextPosition() const {
  return GetNode().Position() + kTextOffset;
}

void ShredderController::EndShredding() {
  // Stops at zero, because a negative count would pass the test in `OnUpdate` and keep the machine
  // shaking.
  isWhileShredding_ = std::max(isWhileShredding_ - 1, 0);
}

// The limits run along the world's axes: an offset of 0.27 is inside in z but outside in x. There
// is no lower limit on height, so a point beneath the rolls still counts.
bool ShredderController::IsInMouth(Vec3 position) const {
  const Vec3 offset = glm::abs(position - GetNode().Position());
  return offset.x <= MachineLayout::kMouthHalfWidth && offset.z <= MachineLayout::kMouthHalfDepth &&
         position.y <= MachineLayout::kRimHeight;
}

bool ShredderController::IsInBoundingBox(Vec3 position) const {
  // Adds the floor that `IsInMouth` lacks, at the machine's own height, 0.1 below the axes of the
  // rolls.
  return IsInMouth(position) && position.y >= GetNode().Position().y;
}

Vec3 ShredderController::GetRandomAttractor() const {
  // The points are spread along the length of the rolls, so repeated calls do not all give the
  // same spot.
  return GetNode().Position() + Random::Pick(kAttractors);
}

}  // namespace gb
