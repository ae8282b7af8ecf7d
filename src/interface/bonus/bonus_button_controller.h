#pragma once

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "game/ports/game_ports.h"

namespace gb {

enum class Ease;

namespace ReviviZi {
class UIBonusButton;
}

/// Decides when the timed gold bonus is offered, and shows its state on the machine. An offer is a
/// special object in the spawn queue or, by a remote switch, the badge on the gold counter.
class BonusButtonController : public Component,
                              public SceneInstance<BonusButtonController>,
                              public BonusOfferPort {
 public:
  enum class ButtonState {
    /// The bonus runs.
    Active,
    /// An offer is out.
    Passive,
    /// The next offer is scheduled.
    Disabled,
  };

  BonusButtonController();

  void Init() override;
  bool ForceBonusItem() const override;
  void SetForceBonusItem(bool force) override { forceBonusItem_ = force; }
  void CoinShredded() override;

  // The player's answer to the offer's popup.
  void ActivateBonus();
  void OnMissOutBonus() { SetButtonInState(ButtonState::Disabled); }
  /// The unlock tutorial has just been finished: the first offer is scheduled.
  void ResetOnTutorial();

  ButtonState CurrentButtonState() const { return currentButtonState_; }
  void SetButtonInState(ButtonState state);

 private:
  void OnTimeLoad();
  void OnBonusFinish();
  void OnBadgeClicked();
  void EnterDisabled();
  void EnterPassive();
  void EnterActive(ButtonState before);
  void ScheduleOffer(bool isFirst);
  void TintMachine(Color color, float seconds, Ease ease);

  Handle<ReviviZi::UIBonusButton> bonusButton_;
  ButtonState currentButtonState_ = ButtonState::Disabled;
  LifetimeScope tint_;
  bool forceBonusItem_ = false;
  bool firstTime_ = true;
};

}  // namespace gb
