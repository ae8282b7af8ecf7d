#pragma once

#include "base/event.h"
#include "engine/ui/ui.h"

namespace gb {

class ParticleSystem;
class Portrait;
struct Player;

namespace theme {
class Button;
}

namespace ReviviZi {
class UILoadingDotsController;
}

/// The show of looking for an opponent who is chosen already: a few faces go by, then the right
/// one stays. After that it offers Play, and soon counts down to the match by itself.
class UIOpponentSearch : public ui::Widget {
 public:
  UIOpponentSearch();

  /// Switches the section on and starts the show. Switching it off ends it.
  void TweenShowSearch(const Player& opponent);
  /// Calls off the automatic start.
  void ChallengeStarted() { autostart_.Reset(); }

  Event<> Found;
  /// The Play button was pressed, or the countdown has run out.
  Event<> Play;

 private:
  void OnDisable() override;
  void AddAvatar();
  void AddTexts();
  void AddAutostart();

  void PrepareSearch();
  void ShowSearchingText();
  void ShowSearchDot();
  void TweenChangeAvatar();
  void SpinSearchDot();
  void ChangeAvatar();
  void CheckForOpponent();
  void OpponentFound();
  void OpponentFoundFinished();
  void TweenAutostart();

  ui::Box* containerAvatar_;
  Portrait* portrait_;
  ui::Image* imageOpponentAvatarMask_;
  ui::Gradient* gradientOpponentAvatarMask_;
  ui::Gradient* gradientOpponentAvatarBorder_;
  ui::Box* containerSearchDot_;
  ui::Image* imageSearchDot_;
  ui::Gradient* gradientSearchDot_;
  ui::Group* rays_;
  ParticleSystem* psCirclesFrameInwards_;
  ParticleSystem* psCirclesBurst_;
  ParticleSystem* psSearchDotFollowers_;

  ReviviZi::UILoadingDotsController* loadingDotsController_;
  ui::Label* textOpponentSearching_;
  ui::Label* textOpponentFound_;
  ui::Label* textOpponentNickname_;
  ui::Group* containerAutostart_;
  ui::Label* textAutostartCountdown_;
  ui::Image* imageAutostartProgress_;
  theme::Button* buttonPlay_;

  const Player* opponent_ = nullptr;
  int iterationsSearch_ = 0;
  int iterationsSearchToOpponent_ = 0;
  // The owners of the tweens.
  LifetimeScope search_;
  LifetimeScope autostart_;
};

}  // namespace gb
