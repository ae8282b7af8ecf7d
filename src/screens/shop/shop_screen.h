#pragma once

#include <string>

#include "engine/ui/fwd.h"
#include "interface/navigation/ui_screen.h"
#include "screens/unlock/unlock_host.h"

namespace gb {

namespace theme {
struct Tone;
}

class ObjectScroll;

/// What the two shops share: a row of objects under a header that counts them, a tray below it,
/// and the way back to the game once an object has been unlocked.
class ShopScreen : public UIScreen, public UnlockHost {
 public:
  void AnimateIn(bool ignoreAnimations) override;
  void AnimateInFinished() override;
  void AnimateOut(bool ignoreAnimations) override;
  void OnBackKey() override { GoBack(false); }
  virtual void GoBack(bool ignoreAnimations) = 0;

  void OnUnlockPopupLeaving() override;
  void OnUnlockPopupGone() override;

 protected:
  ShopScreen(ScreenId id, std::string headerTerm, theme::Tone backdrop);

  /// A constructor calls this once.
  template <class Scroll>
  Scroll& AddObjectScroll(std::string name) {
    Scroll& scroll = AddScrollBox(std::move(name)).With<Scroll>();
    objects_ = &scroll;
    return scroll;
  }

  /// A plate under a titled ribbon, from that far below the top to beyond the bottom edge.
  ui::Box& AddTray(std::string name, float top, std::string titleTerm);

  /// Brings the object cards and their count up to date, if they have been built.
  void RefreshObjects();
  /// At every opening, after the objects and before the screen is activated.
  virtual void PrepareOpening() = 0;
  /// Leaves at once, to show the object that was just unlocked.
  virtual void GoToGame() = 0;

 private:
  ui::Box& AddScrollBox(std::string name);
  void SetItemsHeader();
  void SetCoversMachine(bool covers);

  std::string headerTerm_;
  ui::Group& canvasGroupScreen_;
  ui::Box* backdrop_ = nullptr;
  ui::Label* textHeaderItems_ = nullptr;
  ObjectScroll* objects_ = nullptr;
};

}  // namespace gb
