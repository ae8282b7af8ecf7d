#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/system.h"
#include "engine/tween/tween.h"

namespace gb {

/// Owns and advances the tweens that are not part of a sequence.
class TweenSystem final : public System {
 public:
  static TweenSystem& Current();

  Tween& Add(std::unique_ptr<Tween> tween);
  /// Gives up a tween that has not started, so that a sequence can own it.
  std::unique_ptr<Tween> Release(Tween& tween);

  // The pointers last until the end of the next update.
  std::vector<Tween*> WithId(std::string_view id) const;
  std::vector<Tween*> OwnedBy(const Lifetime& owner) const;

  void Update() override;

 private:
  template <class Predicate>
  std::vector<Tween*> Matching(const Predicate& matches) const;

  /// A released tween leaves an empty place until the next update.
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace gb
