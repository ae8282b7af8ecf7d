/*
 * Dresses claim buttons with a second line for the amount, in a plain form and in one with a
 * multiplier seal. The Make functions build the labels once, and the setters on MultipliedClaim
 * then fill them as often as needed.
 */
#include "screens/popups/claim_buttons.h"

#include <fmt/core.h>

#include "base/number.h"
#include "game/progression/kilo_format.h"
#include "game/progression/progression_manager.h"
#include "interface/theme/theme.h"

namespace gb {
namespace {

/// Moves the button's own label up, and adds an amount under it.
ui::Label& AddAmountLine(theme::Button& button, std::string name, float size) {
  // The caption is a little smaller than the amount: a size of 68 gives it 57.8.
  button.Label().FontSize(size * 0.85f).Inset(24, 20, 24, 112);
  return ui::AddLabel(button.Face(), std::move(name), theme::Lettering(size))
      .SingleLine()
      .Inset(22, 88, 22, 34);
}

}  // namespace

std::string GoldText(int amount) {
  return fmt::format("{}{}", KiloFormat(ProgressionManager::Instance().GetGoldWithBonus(amount)),
                     ProjectConstants::fontSpriteCoin);
}

ui::Label& MakePlainClaim(theme::Button& button) {
  return AddAmountLine(button.Term(ScriptTerms::Game::Claim), "textClaimValue", 54);
}

MultipliedClaim MultipliedClaim::Make(theme::Button& button, std::string valueName,
                                      std::string multiplierName) {
  ui::Label& value = AddAmountLine(button, std::move(valueName), 68);
  // Has to follow AddAmountLine, which sets side insets of 24. The wider 112 keeps the caption
  // clear of the seal in the top left corner, and is used on both sides so the text stays centred.
  button.Label().Inset(112, 20, 112, 112);
  button.Notification().useGradientColorFromRemoteParameter = true;

  auto& rim = ui::AddImage(button.Face(), "multiplier", "burst").Tint(theme::kInk);
  rim.Size(136).At(ui::kTopLeft, 52, -10).Turned(12);
  ui::AddImage(rim, "seal", "burst").Shaded(theme::kRed.top, theme::kRed.bottom).Inset(7);
  auto& multiplier = ui::AddLabel(rim, std::move(multiplierName), theme::kButtonText);
  return {&button, &value, &multiplier.SingleLine().Inset(20)};
}

void MultipliedClaim::SetAmount(int baseValue, int multiplier) const {
  // The product stops at the limit of int instead of overflowing. The gold bonus is applied
  // afterwards, to the multiplied amount: 200 times 3 goes into GoldText as 600.
  textValue->SetText(GoldText(SaturatingMultiply(baseValue, multiplier)));
  textMultiplier->SetText(fmt::format("x{}", multiplier));
}

void MultipliedClaim::SetVideoCaption() const {
  button->Text(
      fmt::format("{}{}", ProjectConstants::fontSpriteVideoAd, ScriptLocalization::Game::Claim()));
}

ui::Label& AddWatchAdHint(ui::NodeRef parent, std::string name) {
  return ui::AddLabel(parent, std::move(name), theme::Lettering(38, theme::kPaleBlue))
      .Term(ScriptTerms::Game::WatchAd)
      .Size(460, 52)
      .At(ui::kBottom, 0, -28);
}

}  // namespace gb
