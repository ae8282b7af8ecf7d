/*
 * Gives popups a common opening, titled body and dismiss area, all built on the animator that the
 * constructor adds to the popup's own node.
 */
#include "screens/popups/prompt_popup.h"

#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "game/sdk/duder_uzurido.h"
#include "interface/theme/theme.h"

namespace gb {

PromptPopup::PromptPopup(PopupId id, PopupAnimator::DimmerExit dimmerExit)
    : UIPopup(id), tweensController_(GetNode().Add<PopupAnimator>(dimmerExit)) {}

void PromptPopup::AnimateIn(bool ignoreAnimations) {
  // The contents are set before the entrance begins, so no frame of it shows the last opening's
  // values.
  SetParameters();
  SetOpen(true);
  UIPopup::AnimateIn(ignoreAnimations);
}

ui::Box& PromptPopup::AddTitledPanel(std::string titleTerm, float height, ui::Box* parent) {
  ui::Box& holder = parent ? *parent : Animator().Content().GetBox();
  auto& panel = theme::AddPanel(holder, "panel", theme::kPanelWidth, height).At(0, kPanelY);
  // Made before the ribbon, so that the ribbon stays in front of whatever is later put in the
  // body.
  auto& body = ui::AddBox(panel, "body");
  theme::AddRibbon(panel).Term(std::move(titleTerm));
  return body;
}

ui::Button& PromptPopup::AddDismissArea(std::string name) {
  // The button sits on the dimmer, which lies behind the content, so taps on the body do not reach
  // it.
  ui::Button& button = ui::AddButton(Animator().Dimmer(), std::move(name));
  button.Clicked.Subscribe(this, &UIPopup::DismissPopup);
  return button;
}

void PromptPopup::Announce() {
  GameAudio::Play(SoundClips::congratulationsPopup);
  DUDERUzurido::HidePloxa(true, PloxaVariant::Menu);
}

}  // namespace gb
