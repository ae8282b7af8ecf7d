#pragma once

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb {

class ParticleSystem;
class Sequence;
class Tween;
enum class Ease;

enum class CurrencyObject { Coin, Crystal, Key };

namespace ReviviZi {

/// One pooled coin, crystal or key of a flight.
class UICurrencyAnimationObject : public ui::Widget {
 public:
  /// From the moment it leaves its place in the burst: when it arrives, and when it is gone.
  static constexpr float kArrivalTime = 0.5f;
  static constexpr float kEndTime = 0.9f;

  explicit UICurrencyAnimationObject(CurrencyObject currencyObject);

  /// It is taken from the pool for as long as its node is active.
  bool IsFree() const { return !GetNode().IsActive(); }

  /// Takes it, and adds to the sequence its burst out of `source`, which lasts `burstSeconds`, and
  /// its way to `destination`. Both are world positions.
  void Launch(Sequence& sequence, Vec3 source, Vec3 destination, float burstSeconds, bool visible);

 private:
  Tween& Spin(float degrees, float seconds, Ease ease);

  ParticleSystem* psSpawn_;
  ParticleSystem* psFinish_;
  ui::Image* model_;
  ui::Group* visibility_;
};

/// A random offset of at most one world unit in the plane of the interface.
Vec3 RandomInsideUnitCircle();

}  // namespace ReviviZi
}  // namespace gb
