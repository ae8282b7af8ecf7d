#pragma once

#include <string_view>

#include "engine/ui/ui.h"

namespace gb {

class ParticleSystem;
class Portrait;
struct Player;

/// One contender's half of the challenge bar: portrait, name and score.
class UIChallengeBarSide : public ui::Widget {
 public:
  explicit UIChallengeBarSide(bool isPlayer);

  /// With no points yet.
  void Setup(const Player& player);
  /// Counts up to it, and cheers if it has risen.
  void SetScore(int score);

 private:
  void ResetAvatar();
  void BumpAvatar();

  Color flashColor_;
  std::string_view pointSound_;
  ParticleSystem* psPointsBurst_;
  Portrait* portrait_;
  ui::Label* textNickname_;
  ui::Label* textScore_;
  int currentScore_ = 0;
  LifetimeScope count_;
  LifetimeScope bump_;
};

}  // namespace gb
