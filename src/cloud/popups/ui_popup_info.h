#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "engine/ui/fwd.h"
#include "game/ports/game_ports.h"
#include "interface/text/script_localization.h"
#include "interface/theme/button.h"

namespace gb {

class Tween;

/// A message or a question of the cloud save. It stands outside the navigation, over any scene.
class UIPopupInfo final : public Component,
                          public SceneInstance<UIPopupInfo>,
                          public InfoPopupPort {
 public:
  struct Content {
    std::string titleTerm;
    std::string bodyTerm;
    /// The name of a sprite.
    std::string picture = "cloud";
    /// Fill the {NAME}s of the body.
    std::vector<std::pair<std::string, std::string>> bodyParameters;
    std::string okTerm = ScriptTerms::Labels::Ok;
    std::string cancelTerm = ScriptTerms::Labels::Cancel;
    Action confirmation;
    /// Without it there is no Cancel button.
    Action cancel;
    /// Runs once the popup has gone.
    Action hide;
  };

  /// On an inactive node under a canvas.
  UIPopupInfo();

  /// Takes the place of whatever is up, whose actions are dropped. If that was already leaving, its
  /// `hide` runs first.
  void AnimateIn(Content content, bool ignoreAnimations = false);
  /// Ignored while the popup moves.
  void DismissPopup();

  /// From the call that shows it until it has gone.
  bool IsShowing(const std::string& titleTerm) const;
  /// The title's term of what is up, from the call that shows it until it has gone; else null.
  const std::string* ShownTitleTerm() const {
    return state_ != State::Hidden ? &content_.titleTerm : nullptr;
  }
  bool IsDragElementsDisabled() const override { return state_ != State::Hidden; }

 private:
  enum class State { Hidden, Showing, Shown, Hiding };

  void Press(Action action);
  void Fill();
  /// Makes the panel taller when the body needs more room than it has.
  void FitBody();
  void StopAnimation();
  void AnimateOutFinished();

  ui::Image& imageBackgroundDimmer_;
  ui::Group& containerContent_;
  /// Where the content rests: above the middle when it is tall.
  float restY_ = 0;
  ui::Box* panel_ = nullptr;
  ui::Label* textTitle_ = nullptr;
  ui::Image* picture_ = nullptr;
  ui::Label* textBody_ = nullptr;
  theme::Button* buttonOk_ = nullptr;
  theme::Button* buttonCancel_ = nullptr;

  Content content_;
  State state_ = State::Hidden;
  bool isPressedWhileShowing_ = false;
  Handle<Tween> animation_;
};

}  // namespace gb
