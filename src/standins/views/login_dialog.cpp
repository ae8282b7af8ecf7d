/*
 * Builds the login question without a component: the handlers of the two buttons carry what they
 * need, and either one closes the overlay before it passes the answer on.
 */
#include "standins/views/login_dialog.h"

#include "standins/views/look.h"

namespace gb::standins {

void ShowLoginDialog(const std::string& userName, std::function<void(bool)> answered) {
  Node& overlay = look::AddOverlay("loginDialog", look::Depth::Dialog).GetNode();
  ui::Image& card = look::AddCard(overlay, 760, "TEST LOGIN", userName);
  look::AddBadge(card, look::Symbol::Person, look::kAccent, 170).At(ui::kTop, 0, -170);
  look::AddBody(card, "message",
                "Log in with this test account?\nThe game will see its name and picture.", 38)
      .At(ui::kTop, 0, -450)
      .Size(840, 130);

  // Makes the handler for one answer. `answered` is copied into it because the click comes after
  // this function has returned; `overlay` refers to the node itself, not to a local.
  const auto answerWith = [&overlay, answered](bool confirmed) {
    return [&overlay, answered, confirmed] {
      look::Dismiss(overlay);
      answered(confirmed);
    };
  };
  look::AddButton(card, "loginCancel", "Cancel", look::Emphasis::Secondary, 408)
      .Dock(ui::kBottomLeft, 60, 56)
      .Clicked.Subscribe(overlay, answerWith(false));
  look::AddButton(card, "loginConfirm", "Log in", look::Emphasis::Primary, 408)
      .Dock(ui::kBottomRight, -60, 56)
      .Clicked.Subscribe(overlay, answerWith(true));
}

}  // namespace gb::standins
