/*
 * Runs the navigation as a state machine over the current view type. A request that fits the state
 * starts an animation; the panels later report its end through SetCurrentPanelData and the methods
 * ending in Finished, which carry the request on from the next screen, the callbacks and the
 * hiding flags stored here. Dragging goes off when a request begins and comes back shortly after
 * the game screen is free again.
 */
#include "interface/navigation/panels_manager.h"

#include "game/loop/game_manager.h"
#include "game/sdk/analytics.h"
#include "game/trace.h"
#include "interface/currency/ui_currency_animation_controller.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/ui_popup.h"
#include "interface/navigation/ui_screen.h"

namespace gb::ReviviZi {
namespace {

constexpr std::string_view kEnableDrag = "EnableDrag";
constexpr float kEnableDragDelay = 0.3f;

}  // namespace

PanelsManager::PanelsManager() {
  GamePorts::navigation.Connect(this);
}

void PanelsManager::ShowPopup(Popup popup) {
  Trace("SHREDDER: ShowPopup | popup:{}", ToString(popup));
  UIPopup* panel = Panels::Find(popup);
  if (!panel) {
    return;
  }
  // ScreenAnimateInFinished or PopupAnimateOutFinished later takes up the popup that waits here.
  if (currentViewType_ != ViewType::Screen || currentScreen_ == Screen::Intro) {
    nextPopupToShow_ = popup;
    return;
  }
  DisableDrag();
  // Rewards still flying would cross the popup's panel.
  if (auto* flights = UICurrencyAnimationController::FindInstance()) {
    flights->DrawFlightsUnderPopups();
  }
  panel->AnimateIn(false);
  currentViewType_ = ViewType::Tweening;
}

void PanelsManager::ChangeScreen(Screen nextScreen, bool ignoreAnimations,
                                 ScreenChangeCallbacks callbacks) {
  // None has no panel but is let through: it sends the current screen away without a successor.
  if (nextScreen != Screen::None && !Panels::Find(nextScreen)) {
    return;
  }
  BeginRequest(nextScreen, ignoreAnimations, std::move(callbacks));
  if (currentViewType_ == ViewType::Popup) {
    // Kept for PopupAnimateOutFinished, which makes the request again once the popup is gone.
    nextScreen_ = nextScreen;
    HidePopupAndChangeScreen(currentPopup_);
  } else if (currentViewType_ == ViewType::Screen && nextScreen != currentScreen_) {
    nextScreen_ = nextScreen;
    // With None no screen comes in to end the tweening, so the view stays at Screen.
    currentViewType_ = nextScreen == Screen::None ? ViewType::Screen : ViewType::Tweening;
    AnimateCurrentScreenOut(ignoreAnimations);
  }
}

void PanelsManager::ShowScreenOnFront(Screen screen, bool ignoreAnimations,
                                      ScreenChangeCallbacks callbacks) {
  UIScreen* panel = Panels::Find(screen);
  if (IsTweening() || !panel) {
    return;
  }
  BeginRequest(nextScreen_, ignoreAnimations, std::move(callbacks));
  if (currentViewType_ == ViewType::Popup) {
    nextScreen_ = screen;
    HidePopupAndShowScreenOnFront(currentPopup_);
  } else if (currentViewType_ == ViewType::Screen) {
    // The covered screen is not told to leave. Once the new one is reported through
    // SetCurrentPanelData, the covered one is previousScreen_, and ScreenAnimateOutFinished
    // restores it from there.
    screenOnFrontActive_ = true;
    currentViewType_ = ViewType::Tweening;
    panel->GetNode().SetAsLastSibling();
    panel->AnimateIn(ignoreAnimations);
  }
}

void PanelsManager::HideScreenOnFront(bool ignoreAnimations, Action actionOnAnimateOutFinished) {
  if (!screenOnFrontActive_) {
    return;
  }
  currentViewType_ = ViewType::Tweening;
  actionOnFrontScreenHidden_ = std::move(actionOnAnimateOutFinished);
  // The screen in front is the current one by now, so this moves it and not the one beneath.
  AnimateCurrentScreenOut(ignoreAnimations);
}

void PanelsManager::SetCurrentPanelData(ViewType viewType, Screen screen) {
  previousScreen_ = std::exchange(currentScreen_, screen);
  currentViewType_ = viewType;
  Trace("SHREDDER: SetCurrentPanelData | viewType:{} screen: {}", ToString(viewType),
        ToString(screen));
}

void PanelsManager::SetCurrentPanelData(ViewType viewType, Popup popup) {
  currentViewType_ = viewType;
  currentPopup_ = popup;
  Analytics::OnPopupView(popup);
  Trace("SHREDDER: SetCurrentPanelData | viewType:{} popup: {}", ToString(viewType),
        ToString(popup));
}

void PanelsManager::ScreenAnimateInFinished() {
  Trace("SHREDDER: ScreenAnimateInFinished");
  Trace("SHREDDER: nextPopupToShow {}", ToString(nextPopupToShow_));
  if (IsOnGameScreen() && currentPopup_ == Popup::None) {
    EnableDragSoon();
  }
  nextScreen_ = Screen::None;
  ignoreAnimations_ = false;
  CallOnce(callbacks_.onScreenAnimateInFinished);
  Analytics::OnScreenView(currentScreen_);
  // Has to follow EnableDragSoon, because ShowPopup cancels that delayed call. In the other order
  // dragging would come back 0.3 seconds later, under the popup.
  ShowQueuedPopup();
}

void PanelsManager::ScreenAnimateOutFinished() {
  Trace("SHREDDER: ScreenAnimateOutFinished | nextScreen:{}", ToString(nextScreen_));
  CallOnce(callbacks_.onScreenAnimateOutFinished);
  // With Settings in front of Game, previousScreen_ is Game, which becomes current again without
  // an entrance of its own.
  if (std::exchange(screenOnFrontActive_, false)) {
    currentViewType_ = ViewType::Screen;
    currentScreen_ = previousScreen_;
    CallOnce(actionOnFrontScreenHidden_);
    return;
  }
  if (UIScreen* next = Panels::Find(nextScreen_); next && nextScreen_ != Screen::Intro) {
    next->AnimateIn(ignoreAnimations_);
  }
}

void PanelsManager::PopupAnimateOutFinished() {
  Trace("SHREDDER: PopupAnimateOutFinished");
  // Set before the calls below, because ChangeScreen and ShowScreenOnFront start no animation
  // while the view is Tweening.
  currentViewType_ = ViewType::Screen;
  currentPopup_ = Popup::None;
  // The flag is cleared as it is read, so the next popup to close does not repeat the change.
  if (std::exchange(isHidingPopupWithScreenChange_, false)) {
    ChangeScreen(nextScreen_);
    return;
  }
  if (std::exchange(isHidingPopupWithShowScreenOnFront_, false)) {
    ShowScreenOnFront(nextScreen_);
    return;
  }
  if (currentScreen_ == Screen::Game &&
      GameManager::Instance().CurrentGameMode() == GameMode::Standard) {
    EnableDragSoon();
  }
  ShowQueuedPopup();
}

// The callbacks of the request before are replaced, so those that have not run yet are dropped.
void PanelsManager::BeginRequest(Screen shownInLog, bool ignoreAnimations,
                                 ScreenChangeCallbacks callbacks) {
  ignoreAnimations_ = ignoreAnimations;
  callbacks_ = std::move(callbacks);
  DisableDrag();
  Trace("SHREDDER: ChangeScreen | nextScreen:{} ignoreAnimations: {}", ToString(shownInLog),
        ignoreAnimations ? "True" : "False");
  Trace("SHREDDER: currentViewType: {}", ToString(currentViewType_));
}

void PanelsManager::HidePopupAndChangeScreen(Popup popup) {
  Trace("SHREDDER: HidePopupAndChangeScreen | popup:{}", ToString(popup));
  Panels::Find(popup)->DismissPopup();
  isHidingPopupWithScreenChange_ = true;
  currentViewType_ = ViewType::Tweening;
}

void PanelsManager::HidePopupAndShowScreenOnFront(Popup popup) {
  Trace("SHREDDER: HidePopupAndShowScreenOnTop | popup:{}", ToString(popup));
  Panels::Find(popup)->DismissPopup();
  isHidingPopupWithShowScreenOnFront_ = true;
  currentViewType_ = ViewType::Tweening;
}

void PanelsManager::AnimateCurrentScreenOut(bool ignoreAnimations) {
  if (UIScreen* current = Panels::Find(currentScreen_)) {
    current->AnimateOut(ignoreAnimations);
  }
  CallOnce(callbacks_.onScreenAnimateOut);
}

void PanelsManager::ShowQueuedPopup() {
  if (nextPopupToShow_ != Popup::None) {
    // The slot is emptied before the call, so ShowPopup can queue the popup again if the view
    // still does not allow it.
    ShowPopup(std::exchange(nextPopupToShow_, Popup::None));
  }
}

void PanelsManager::DisableDrag() {
  GameManager::SetDragElementsEnabled(false);
  // A switch-on that is still pending has to go too, or it would undo the line above up to 0.3
  // seconds later.
  CancelCalls(kEnableDrag);
}

void PanelsManager::EnableDragSoon() {
  CallAfter(kEnableDrag, kEnableDragDelay, [] { GameManager::SetDragElementsEnabled(true); });
}

}  // namespace gb::ReviviZi
