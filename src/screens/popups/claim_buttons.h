#pragma once

#include <string>

#include "engine/ui/fwd.h"
#include "engine/ui/placeable.h"

// What every claim of gold is made of, in whichever popup it stands.
namespace gb {

namespace theme {
class Button;
}

/// What `AddGold` will pay for that amount, with a coin.
std::string GoldText(int amount);

/// Makes the button read "Claim" over an amount, and returns the amount's label.
ui::Label& MakePlainClaim(theme::Button& button);

/// A button with a multiplied amount, and a seal that tells the multiplier.
struct MultipliedClaim {
  /// Adds the amount and the seal, under those names, to the button.
  static MultipliedClaim Make(theme::Button& button, std::string valueName,
                              std::string multiplierName);

  void SetAmount(int baseValue, int multiplier) const;
  /// Makes it read "Claim" after the video icon, in the current language.
  void SetVideoCaption() const;

  theme::Button* button = nullptr;
  ui::Label* textValue = nullptr;
  ui::Label* textMultiplier = nullptr;
};

/// "Watch an ad", under an offer's button.
ui::Label& AddWatchAdHint(ui::NodeRef parent, std::string name);

}  // namespace gb
