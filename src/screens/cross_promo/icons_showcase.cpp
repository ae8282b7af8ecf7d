/*
 * Builds the icon panel anew at each opening and destroys it on closing, rather than hiding it. A
 * static handle to the root node keeps a second one from opening, and both the close button and
 * the back key end by destroying that node. The component on the root takes over the back key for
 * exactly as long as the node lives.
 */
#include "screens/cross_promo/icons_showcase.h"

#include "crosspromo/icons/icon_slot.h"
#include "crosspromo/icons/icons_overlay.h"
#include "crosspromo/icons/safe_area.h"
#include "engine/input/input.h"
#include "interface/navigation/back_button_controller.h"
#include "interface/navigation/panels.h"
#include "interface/text/script_localization.h"
#include "interface/theme/theme.h"

namespace gb {
namespace {

using namespace Vorlen::CrossPromo;

constexpr float kIconSide = 228;
// Leaves a gap of 34 between icons. Three of them span 2 * 262 + 228 = 752, which fits the well's
// 840.
constexpr float kIconStep = 262;

/// The back key closes the showcase, which the navigation's popups do not know, so the game
/// behind it does not hear the key meanwhile. Made after the game's own listener, it runs after it
/// in the frame of the key too.
class ClosesOnBack final : public Component {
 public:
  ClosesOnBack() : previous_(BackButtonController::Instance().CurrentBackState()) {
    BackButtonController::Instance().SetCurrentBackState(BackButtonController::BackState::Disabled);
  }

 private:
  void OnUpdate() override {
    if (Input::Current().KeyPressed(Key::Back)) {
      GetNode().Destroy();
    }
  }

  void OnDestroy() override {
    // Runs however the showcase is closed, so the saved state is put back after the close button
    // too. The controller may already be gone, hence the lookup that can find none.
    if (auto* listener = BackButtonController::FindInstance()) {
      listener->SetCurrentBackState(previous_);
    }
  }

  BackButtonController::BackState previous_;
};

void AddOverlayIcons(ui::Image& well) {
  ui::Box& layout = ui::AddBox(well, "iconLayout");
  for (int i = 0; i < 2; ++i) {
    ui::Image& icon = ui::AddFill(layout, "icon" + std::to_string(i + 1));
    // The two icons lie at -262 and 0; `AddSlot` fills the third place at 262.
    icon.Size(kIconSide).At(kIconStep * static_cast<float>(i - 1), 0);
    icon.GetNode().SetTag(InteractiveIconsUiOverlay::kIconClassname);
  }
  well.With<InteractiveIconsUiOverlay>(layout.GetNode(),
                                       IconsOverlayOptions{.showIconsOnStart = true});
}

void AddSlot(ui::Image& well) {
  ui::Group& container = ui::AddGroup(well, "iconContainer").Size(kIconSide).At(kIconStep, 0);
  ui::Group& slot = ui::AddGroup(container, "slot");
  slot.With<InteractiveIconsUiSingleDisplay>(ui::AddFill(slot, "iconSlot"), slot);
  container.With<IconContainer>(container);
}

}  // namespace

void ShowIconsShowcase() {
  // Outlives the call, and relies on the handle turning false once its node is destroyed;
  // otherwise the showcase would open just once.
  static Handle<Node> open;
  if (open) {
    return;
  }
  ui::Box& showcase = ui::AddBox(Panels::Layer(InterfaceLayer::Popups), "icons");
  open = showcase.GetNode();
  showcase.GetNode().Add<ClosesOnBack>();
  theme::AddDimmer(showcase);
  auto& safeArea = ui::AddBox(showcase, "safeArea").With<Vorlen::CrossPromo::SafeArea>();
  ui::Box& panel = theme::AddPanel(safeArea, "panel", 980, 520);
  theme::AddRibbon(panel).Term(ScriptTerms::Game::MoreGames);
  theme::AddRoundButton(panel, "buttonClose", "close", theme::kRed)
      .At(ui::kBottom, 0, -10)
      .OnClick(showcase, [] { open->Destroy(); });

  ui::Image& well = theme::AddWell(panel, "well", 840, 300).At(0, -10);
  AddOverlayIcons(well);
  AddSlot(well);
}

}  // namespace gb
