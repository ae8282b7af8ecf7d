#pragma once

#include <string>
#include <utility>

#include "base/event.h"
#include "engine/scene/node.h"
#include "game/ports/navigation_ids.h"
#include "game/ports/port.h"

namespace gb {

class UIPopup;
class UIScreen;
class UIScreenGame;
class UIScreenIntro;
class UIScreenSettings;
class UIOverlayLoading;
class UIVirtualCurrencyCrystals;
class UIVirtualCurrencyGold;

/// The interface from back to front.
enum class InterfaceLayer {
  /// The game screen and what floats over the machine.
  Hud,
  Screens,
  Counters,
  /// The tutorial's dimmer, over which it lifts single elements of the layers before.
  Tutorial,
  Popups,
  /// Flying rewards and toasts.
  Effects,
  Overlays,
};

/// What the game screen's challenges button needs of the challenges popup.
class ChallengesEntryPort : public virtual Trackable {
 public:
  /// Picks the view that the popup is about to open with.
  virtual void ChooseViewMode() {}
};

namespace ReviviZi {

class UIFreeItemShortcut;
class UINotificationController;
class UIShittyPloxaHelper;
class UITouchBlocker;

/// The registry of the scene's interface. Everything in it empties with the scene. The screens and
/// popups of higher layers are reached through `Find`, or by making them a `SceneInstance`.
struct Panels {
  static inline Handle<UIScreenIntro> intro;
  static inline Handle<UIScreenGame> game;
  static inline Handle<UIScreenSettings> settings;
  static inline Handle<UIVirtualCurrencyGold> vcCurrencyGold;
  static inline Handle<UIVirtualCurrencyCrystals> vcCurrencyCrystals;
  static inline Handle<UINotificationController> notificationController;
  static inline Handle<UIFreeItemShortcut> freeItemShortcut;
  static inline Handle<UIOverlayLoading> overlayLoading;
  static inline Handle<UITouchBlocker> touchBlocker;
  static inline Handle<UIShittyPloxaHelper> shittyPloxaHelper;

  static inline Port<ChallengesEntryPort> challengesEntry;

  /// The intro begins to leave: what lives beside the screens readies and activates itself.
  static inline Event<> onPrepareUiComponents;
  /// The intro is over: whatever covered the boot may go.
  static inline Event<> onIntroFinished;

  /// Null when the scene has none.
  static UIScreen* Find(ScreenId id);
  static UIPopup* Find(PopupId id);

  /// Builds a screen, popup or widget on a new node of the layer: inactive, and filling it.
  template <class T, class... Args>
  static T& Add(InterfaceLayer layer, std::string name, Args&&... args) {
    return Layer(layer).AddInactiveChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
  }

  /// A box at least 1152 units wide and 2048 high.
  static Node& Layer(InterfaceLayer layer);

  static void Register(ScreenId id, UIScreen& screen);
  static void Register(PopupId id, UIPopup& popup);
  static void Register(InterfaceLayer layer, Node& node);
};

}  // namespace ReviviZi

using ReviviZi::Panels;

}  // namespace gb
