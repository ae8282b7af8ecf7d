#pragma once

#include <array>

#include "base/color.h"
#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "game/machine/cosmetics.h"
#include "game/machine/machine_parts.h"

namespace gb {

struct ShredderTypeHelper {
  ShredderType type;
  Color color;
};

/// The machine: its looks, which are saved as they change, and the space that it works in.
class ShredderController : public Component, public SceneInstance<ShredderController> {
 public:
  explicit ShredderController(MachineParts parts);

  // Cosmetics. A blade or colour that does not exist is ignored.

  GearType CurrentGearType() const { return currentGearType_; }
  void SetupGears(GearType type);
  ShredderType CurrentShredderType() const { return currentShredderType_; }
  void SetupShredder(ShredderType type);
  /// Null if there is no such colour.
  static const ShredderTypeHelper* GetShredderType(ShredderType type);
  const std::array<StickerType, 3>& Stickers() const { return stickers_; }
  void SetupStickers(StickerType sticker01, StickerType sticker02, StickerType sticker03);

  // The gold bonus tints the body and makes it sparkle.

  /// The colour that the player chose.
  Color DefaultShredderColor() const { return defaultShredderColor_; }
  Color BodyColor() const { return bodyColor_; }
  void SetBodyColor(Color color);
  void BonusEffectEnable();
  void BonusEffectDisable();

  /// The middle of the front apron in the world, where the drag hint is written.
  Vec3 TextPosition() const;

  // Shredding.

  void BeginShredding() { ++isWhileShredding_; }
  void EndShredding();
  bool IsInMouth(Vec3 position) const;
  /// Whether a fragment there can still be pushed through the rolls.
  bool IsInBoundingBox(Vec3 position) const;
  /// A point under the rolls, in the world.
  Vec3 GetRandomAttractor() const;

  void ApplyQuality();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetupCurrentShredderSkin();
  void ShowBlades(GearType type) const;

  MachineParts parts_;
  GearType currentGearType_ = GearType::Metal;
  ShredderType currentShredderType_ = ShredderType::DefaultBlue;
  std::array<StickerType, 3> stickers_{StickerType::Count, StickerType::Count, StickerType::Count};
  Color defaultShredderColor_;
  Color bodyColor_;
  int isWhileShredding_ = 0;
  bool shakeWhileShreeding_ = false;
  float timeBetweenShake_ = 0.2f;
};

}  // namespace gb
