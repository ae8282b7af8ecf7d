/*
 * Shows the energy of SlotMachineManager as a bar with a number, and keeps the countdown and the
 * refill button in step with it. RefreshEnergy is the centre: it runs on enabling and whenever a
 * caller asks through the port, and it updates every part together. Between those calls the
 * manager's time event changes the countdown text alone.
 */
#include "screens/slot_machine/energy_display.h"

#include <fmt/core.h>

#include "base/number.h"
#include "game/remote/remote_parameters.h"
#include "game/slots/slot_machine_manager.h"
#include "interface/widgets/ui_button_scale.h"
#include "interface/widgets/ui_progress_bar.h"
#include "screens/popups/duration_texts.h"

namespace gb {
namespace {

using Slots::SlotMachineManager;

constexpr float kBarWidth = 680;
constexpr float kBarY = 36;
constexpr float kDeepPress = -15;
constexpr float kShallowPress = -7;

}  // namespace

EnergyDisplay::EnergyDisplay()
    : progressBarEnergyLeft_(
          theme::AddBar(this, "progressBarEnergyLeft", kBarWidth, 96, theme::kBlue).At(0, kBarY)),
      textCurrentEnergy_(
          ui::AddLabel(progressBarEnergyLeft_, "textCurrentEnergy", theme::kButtonText)),
      textRefreshEnergy_(ui::AddLabel(this, "textRefreshEnergy", theme::Lettering(46))),
      containerRefill_(ui::AddBox(this, "containerRefill").Size(theme::kIconButtonSide)),
      buttonRefill_(
          theme::AddRoundButton(containerRefill_, "buttonRefill", "plus", theme::kGreen)) {
  GamePorts::slotMachineScreen.Connect(this);
  ui::AddImage(this, "icon", "reel_Energy").Size(164).At(-kBarWidth / 2 - 30, kBarY);
  textRefreshEnergy_.Term(ScriptTerms::Game::SpinsInTime).SingleLine().Size(640, 64).At(0, -52);

  containerRefill_.At(kBarWidth / 2 + 36, kBarY);
  buttonRefill_.Press().tweenType = ReviviZi::UIButtonScale::TweenType::Position;
  buttonRefill_.Press().duration = 0.12f;
  // The greyed button can still be pressed and moves a little, so the flag is tested here and a
  // release at full energy raises nothing.
  buttonRefill_.Control().Released.Subscribe(this, [this] {
    if (isRefillActive_) {
      onRefillAsked.Raise();
    }
  });
}

void EnergyDisplay::OnEnable() {
  textRefreshEnergy_.SetParameter("SPINS",
                                  std::to_string(SlotMachineManager::EnergyRefilledByTime()));
  // Forced, so that the bar travels from where it last rested, 0 on the first visit, to the
  // present energy.
  RefreshEnergy(true, true);
  containerRefill_.Show(RemoteParameters::GetParameter("refillSlotsButtonEnabled", true));
  SlotMachineManager::OnTimeChange.Subscribe(subscription_,
                                             [this](TimeSpan time) { SetTimeLeft(time); });
}

void EnergyDisplay::RefreshEnergy(bool useTween, bool force) {
  const int energy = SlotMachineManager::Energy();
  const int limit = SlotMachineManager::EnergyLimit();
  // lastEnergy_ changes at rest, not during the motion. A refresh that interrupts a move from 10
  // to 9 therefore starts from 10 again.
  const auto settle = [this, energy, limit] {
    ShowEnergy(static_cast<float>(energy), limit);
    lastEnergy_ = energy;
  };
  // A bar that is under way is heading for a number that no longer holds.
  barMotion_.Reset();
  // Energy 9 after a rest at 10 moves the bar for half a second. An unchanged energy without force
  // goes straight to settle, which still picks up a changed limit.
  if (useTween && (force || lastEnergy_ != energy)) {
    TweenValue(barMotion_, static_cast<float>(lastEnergy_), static_cast<float>(energy), 0.5f,
               [this, limit](float shown) { ShowEnergy(shown, limit); })
        .SetEase(Ease::InSine)
        .OnComplete(settle);
  } else {
    settle();
  }
  SetupRefillButton(energy < limit);
  textRefreshEnergy_.Show(energy < limit);
  SetTimeLeft(SlotMachineManager::Instance().TimeToNextEnergyLeft());
}

void EnergyDisplay::ShowEnergy(float energy, int limit) {
  // The moving value is cut to a whole number: going from 9 to 10 the text reads 9 until the end,
  // going from 10 to 9 it drops at once.
  textCurrentEnergy_.SetText(
      fmt::format("{}/{}{}", Truncate<int>(energy), limit, ProjectConstants::fontSpriteEnergy));
  // A limit of 0 empties the bar instead of dividing by zero.
  progressBarEnergyLeft_.SetCurrentValue(limit > 0 ? energy / static_cast<float>(limit) : 0);
}

void EnergyDisplay::SetTimeLeft(TimeSpan time) {
  textRefreshEnergy_.SetParameter("TIME", RefillTimeText(time));
}

void EnergyDisplay::SetupRefillButton(bool isActive) {
  isRefillActive_ = isActive;
  buttonRefill_.SetTone(isActive ? theme::kGreen : theme::kGrey);
  buttonRefill_.IconImage().GetNode().SetName(isActive ? "imageButtonRefillActive"
                                                       : "imageButtonRefillInactive");
  buttonRefill_.Press().SetPressedPosY(isActive ? kDeepPress : kShallowPress, 0, false);
}

}  // namespace gb
