#pragma once

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "game/ports/game_ports.h"

namespace gb::ReviviZi {

/// What to do along the way of a screen change. Each runs at most once.
struct ScreenChangeCallbacks {
  /// Right after the old screen was told to leave.
  Action onScreenAnimateOut;
  /// Between the old screen's exit and the new one's entrance.
  Action onScreenAnimateOutFinished;
  Action onScreenAnimateInFinished;
};

/// The one owner of what the interface shows: one screen, perhaps another in front of it, at most
/// one popup, and one more waiting. While any of them moves, the view is `Tweening`.
///
/// A request that does not fit the state is ignored, and so is one for a screen or popup that the
/// scene does not hold.
class PanelsManager : public Component, public SceneInstance<PanelsManager>, public NavigationPort {
 public:
  using ViewType = gb::ViewType;
  using Screen = ScreenId;
  using Popup = PopupId;

  PanelsManager();

  ViewType CurrentViewType() const override { return currentViewType_; }
  Screen CurrentScreen() const override { return currentScreen_; }
  Screen NextScreen() const override { return nextScreen_; }
  Screen PreviousScreen() const { return previousScreen_; }
  Popup CurrentPopup() const override { return currentPopup_; }
  bool IsTweening() const { return currentViewType_ == ViewType::Tweening; }

  /// For an animation outside the navigation during which nothing may navigate.
  void SetCurrentViewType(ViewType viewType) { currentViewType_ = viewType; }

  /// Opens the popup now, or queues it in place of the one that was waiting.
  void ShowPopup(Popup popup) override;

  /// A popup that is up closes first, and the change then goes ahead without the callbacks.
  void ChangeScreen(Screen nextScreen, bool ignoreAnimations = false,
                    ScreenChangeCallbacks callbacks = {});

  /// Shows a screen over the current one, which stays where it is.
  void ShowScreenOnFront(Screen screen, bool ignoreAnimations = false,
                         ScreenChangeCallbacks callbacks = {});
  /// The action runs once the screen beneath is current again.
  void HideScreenOnFront(bool ignoreAnimations = false, Action actionOnAnimateOutFinished = {});

  // How screens and popups report the end of their animations; their base classes do it for them.
  void SetCurrentPanelData(ViewType viewType, Screen screen);
  void SetCurrentPanelData(ViewType viewType, Popup popup);
  void ScreenAnimateInFinished();
  void ScreenAnimateOutFinished();
  void PopupAnimateOutFinished();

 private:
  void BeginRequest(Screen shownInLog, bool ignoreAnimations, ScreenChangeCallbacks callbacks);
  void HidePopupAndChangeScreen(Popup popup);
  void HidePopupAndShowScreenOnFront(Popup popup);
  void AnimateCurrentScreenOut(bool ignoreAnimations);
  void ShowQueuedPopup();
  void DisableDrag();
  void EnableDragSoon();

  ViewType currentViewType_ = ViewType::Unspecified;
  Screen currentScreen_ = Screen::None;
  Screen nextScreen_ = Screen::None;
  Screen previousScreen_ = Screen::None;
  Popup currentPopup_ = Popup::None;
  Popup nextPopupToShow_ = Popup::None;
  bool isHidingPopupWithScreenChange_ = false;
  bool isHidingPopupWithShowScreenOnFront_ = false;
  bool ignoreAnimations_ = false;
  bool screenOnFrontActive_ = false;
  ScreenChangeCallbacks callbacks_;
  Action actionOnFrontScreenHidden_;
};

}  // namespace gb::ReviviZi

namespace gb {
using ReviviZi::PanelsManager;
}
