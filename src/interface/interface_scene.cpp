/*
 * Assembles the interface's node tree under one canvas. BuildInterface creates and registers the
 * layers first, since Panels::Add looks its layer up there, then adds the controllers, and then
 * fills the layers with screens, counters, the tutorial hint and overlays. Panels added this way
 * start inactive; the intro and the currency animation container are shown at once, and the intro
 * later sets the game going.
 */
#include "interface/interface_scene.h"

#include "engine/ui/performance_overlay.h"
#include "game/settings/settings_manager.h"
#include "game/tutorial/tutorial_hint.h"
#include "interface/bonus/bonus_button_controller.h"
#include "interface/currency/ui_currency_animation_controller.h"
#include "interface/currency/ui_virtual_currency_gold.h"
#include "interface/developer/ui_screen_debug_settings.h"
#include "interface/developer/ui_screen_debug_settings_custom_physics.h"
#include "interface/game_screen/ui_free_item_shortcut.h"
#include "interface/game_screen/ui_screen_game.h"
#include "interface/game_screen/ui_screen_intro.h"
#include "interface/navigation/back_button_controller.h"
#include "interface/navigation/cameras_controller.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/overlays/ui_notification_controller.h"
#include "interface/overlays/ui_overlay_loading.h"
#include "interface/overlays/ui_save_warning.h"
#include "interface/overlays/ui_touch_blocker.h"
#include "interface/settings/ui_screen_languages.h"
#include "interface/settings/ui_screen_settings.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_shitty_ploxa_helper.h"
#include "interface/widgets/ui_tutorial_element.h"

namespace gb {
namespace {

using namespace ReviviZi;
using enum InterfaceLayer;

// The first three layers share order 0 and rely on the order in which their boxes are added, so
// the table has to run from back to front, as InterfaceLayer does.
void AddLayers(ui::Canvas& canvas) {
  struct Layer {
    InterfaceLayer id;
    const char* name;
    int sortingOrder;
  };
  constexpr Layer kLayers[] = {
      {Hud, "hud", 0},           {Screens, "screens", 0},
      {Counters, "counters", 0}, {Tutorial, "tutorial", UITutorialElement::kDimmerSortingOrder},
      {Popups, "popups", 20},    {Effects, "effects", 30},
      {Overlays, "overlays", 40}};
  for (const Layer& layer : kLayers) {
    ui::Box& box = ui::AddBox(canvas, layer.name);
    box.SetSortingOrder(layer.sortingOrder);
    Panels::Register(layer.id, box.GetNode());
  }
}

/// At the top of its pulse the hand is 1.4 times as large; on a shop card it must then still end
/// above the tray's title below the row.
constexpr float kHandSide = 156;

// The dimmer is added first so that the hand lies over it. The hint component sits on the layer's
// own node and receives the nodes built here.
void AddTutorialHint(Node& layer) {
  auto& dimmer = theme::AddDimmer(layer);
  auto& hand = ui::AddBox(layer, "containerIndicatorHand").Size(0);
  auto& pulse = ui::AddBox(hand, "containerIndicatorHandLoopTarget");
  // The pivot is the fingertip, placed at the pulse's origin, so scaling the pulse grows the hand
  // around the fingertip and the point it shows stays put.
  auto& button =
      ui::AddBox(pulse, "buttonIndicatorHand").Size(kHandSide).Pivot(theme::kFingertip).At(0, 0);
  button.With<ui::Button>();
  auto& picture = ui::AddImage(button, "imageIndicatorHand", "hand").Stretch();
  TutorialManager::Instance().SetHint(
      layer.Add<TutorialHint>(TutorialHint::Parts{dimmer.GetNode(), hand.GetNode(), pulse.GetNode(),
                                                  button.GetNode(), picture.GetNode(), layer}));
}

// Panels that other code addresses directly get a handle in Panels; the language and debug screens
// get none and are reached by id.
void AddScreens() {
  Panels::game = Panels::Add<UIScreenGame>(Hud, "game");
  // Stays inactive, like the helper below, until the intro's PreapreUiComponents activates it.
  Panels::freeItemShortcut = Panels::Add<UIFreeItemShortcut>(Hud, "freeItemShortcut");
  Panels::shittyPloxaHelper = Panels::Add<UIShittyPloxaHelper>(Hud, "shittyPloxaHelper");
  Panels::shittyPloxaHelper->GetBox().Size(0).At(ui::kBottomLeft, 180, 380);
  Panels::settings = Panels::Add<UIScreenSettings>(Screens, "settings");
  Panels::Add<UIScreenLanguages>(Screens, "languages");
  Panels::Add<UIScreenDebugSettings>(Screens, "debugSettings");
  Panels::Add<UIScreenDebugSettingsCustomPhysics>(Screens, "debugSettingsCustomPhysics");
}

// The intro prepares both counters through these handles, so they have to be set before the scene
// runs.
void AddCurrencies() {
  Panels::vcCurrencyCrystals =
      Panels::Add<UIVirtualCurrencyCrystals>(Counters, "vcCurrencyCrystals");
  Panels::vcCurrencyGold = Panels::Add<UIVirtualCurrencyGold>(Counters, "vcCurrencyGold");
  Panels::Add<UICurrencyAnimationController>(Effects, "Container - Currency Animation")
      .GetBox()
      .Show();
}

void AddOverlays() {
  Panels::notificationController =
      Panels::Add<UINotificationController>(Effects, "notificationController");
  Panels::Add<UISaveWarning>(Effects, "saveWarning");
  Panels::touchBlocker = Panels::Add<UITouchBlocker>(Overlays, "touchBlocker");
  Panels::overlayLoading = Panels::Add<UIOverlayLoading>(Overlays, "overlayLoading");
  // Added last to the frontmost layer, so that the logo covers the touch blocker and the loading
  // overlay too. It has to be shown here, because its OnStart leads to the start of the game.
  Panels::intro = Panels::Add<UIScreenIntro>(Overlays, "intro");
  Panels::intro->GetBox().Show();
}

}  // namespace

void BuildInterface(Node& root) {
  ui::Canvas& canvas = ui::AddCanvas(root, "canvasUi");
  canvas.GetNode().SetTag(ProjectConstants::tagCameraUi);
  canvas.GetNode().SetLayer(ProjectConstants::layerUi);
  AddLayers(canvas);

  // The controllers come before the panels, so that the navigation is already there for them.
  Node& controllers = root.AddChild("ReviviZI");
  controllers.Add<PanelsManager>();
  controllers.Add<BackButtonController>();
  controllers.Add<CamerasController>(canvas);
  controllers.Add<BonusButtonController>();

  AddScreens();
  AddCurrencies();
  AddTutorialHint(Panels::Layer(Tutorial));
  AddOverlays();

  // Hangs on the root beside the canvas, outside the layers; the settings manager is given the
  // node itself.
  Node& fpsOverlay = root.AddChild("fpsOverlay");
  fpsOverlay.Add<ui::PerformanceOverlay>();
  SettingsManager::Instance().SetFpsOverlay(fpsOverlay);
}

}  // namespace gb
