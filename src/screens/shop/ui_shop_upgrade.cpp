/*
 * Shows one upgrade as a tile and carries out its purchase, for gold or for a video. SetUpgrade
 * works out price_ from the stored progress, and SetUpgradeButton turns it into one of three
 * foots: a price button, a video button or a note that nothing is left to buy. Both ways of paying
 * end in Upgrade, after which the tile has to be set again. Tiles with levels also listen to the
 * shop's event, because a purchase by video can move the offer to another tile.
 */
#include "screens/shop/ui_shop_upgrade.h"

#include "game/loop/game_manager.h"
#include "game/progression/progression_manager.h"
#include "game/sdk/analytics.h"
#include "game/sdk/duder_uzurido.h"
#include "interface/widgets/ui_button_vc_amount_listener.h"
#include "screens/shop/price.h"
#include "screens/shop/ui_screen_shop.h"

namespace gb {
namespace {

constexpr float kWidth = 262;
constexpr float kHeight = 524;
constexpr float kFootWidth = kWidth - 20;
constexpr float kFootY = 84;
constexpr const char* kEffectId = "UpgradeEffect";

struct Look {
  const char* icon;
  const char* term;
  theme::Tone tone;
};

Look LookOf(UpgradeType type) {
  using namespace ScriptTerms::Upgrades;
  switch (type) {
    case UpgradeType::Damage:
      return {"reel_UpgradeDamage", Power, theme::kRed};
    case UpgradeType::Speed:
      return {"reel_UpgradeSpeed", Speed, theme::kBlue};
    case UpgradeType::Gold:
      return {"reel_UpgradeGold", Gold, theme::kYellow};
    default:
      return {"multiple", Shred_Multiple_Objects, theme::kViolet};
  }
}

/// An upgrade with levels, as it stands now.
struct Standing {
  // The stored level, which is one less than the level on the tile.
  int level;
  float gainPerLevel;
  Analytics::AdSource adSource;
};

// Only for upgrades with levels: MultipleShred would fall into the default and be reported as
// Gold. SetUpgrade keeps it out by testing IsOneTimePurchase first, and the shop does not offer it
// for a video.
Standing StandingOf(UpgradeType type) {
  const ProgressionManager& progression = ProgressionManager::Instance();
  switch (type) {
    case UpgradeType::Damage:
      return {progression.UpgradeDamageLevel(), progression.GetDamageBonusUpgradeValue(),
              Analytics::AdSource::upgrade_power};
    case UpgradeType::Speed:
      return {progression.UpgradeSpeedLevel(), progression.GetSpeedBonusUpgradeValue(),
              Analytics::AdSource::upgrade_speed};
    default:
      return {progression.UpgradeGoldLevel(), progression.GetGoldBonusUpgradeValue(),
              Analytics::AdSource::upgrade_gold};
  }
}

Tween& FadeWhite(Tweenable<Color> color, float alpha, float seconds) {
  return TweenTo(std::move(color), kWhite.WithAlpha(alpha), seconds).SetEase(Ease::Linear);
}

}  // namespace

UIShopUpgrade::UIShopUpgrade(UIScreenShop& shop, UpgradeType type)
    : shop_(shop), currentUpgradeType_(type) {
  const Look look = LookOf(type);
  theme::AddCard(Size(kWidth, kHeight), "card", kWidth, kHeight, look.tone);
  ui::AddImage(this, "glow", "glow").Tint(kWhite.WithAlpha(0.6f)).Size(250).At(0, 150);
  ui::AddImage(this, "imageIcon", look.icon).Size(180).At(0, 150);
  textHeaderUpgrade_ = &ui::AddLabel(this, "textHeaderUpgrade", theme::Lettering(42))
                            .Term(look.term)
                            .Size(kWidth - 30, IsOneTimePurchase() ? 136 : 104)
                            .At(0, IsOneTimePurchase() ? -22 : -42);
  // A one-time purchase has no badge, so textCurrentLevel_ stays null and SetLevelledUpgrade must
  // not run for it.
  if (!IsOneTimePurchase()) {
    auto& badge = ui::AddImage(this, "badge", "rounded_small").Tint(theme::kInk);
    textCurrentLevel_ = &ui::AddLabel(badge.Size(196, 46).At(0, 42), "textCurrentLevel",
                                      theme::Lettering(34, ProjectConstants::colorGold))
                             .Term(ScriptTerms::Game::Level)
                             .SingleLine()
                             .Inset(10, 0);
    // The type in the event is ignored on purpose: the tile that loses the offer and the one that
    // gains it both have to change their buttons.
    shop.onShredderUpgradeVideoAd.Subscribe(this, [this](UpgradeType) { SetUpgrade(); });
  }
  BuildFoot();
  gradientEffectUpgrade_ =
      &ui::AddImage(this, "gradientEffectUpgrade", "card").Stretch().Hide().With<ui::Gradient>();
  gradientEffectUpgrade_->angle = 180;
}

void UIShopUpgrade::BuildFoot() {
  // Both buttons and the well below are placed at the same spot, which works because
  // SetUpgradeButton shows just one of them.
  const auto addButton = [this](const char* name, theme::Tone tone) {
    return &theme::AddButton(this, name, tone)
                .Size(kFootWidth, theme::kSmallButtonHeight)
                .At(ui::kBottom, 0, kFootY);
  };
  buttonUpgrade_ = addButton("buttonUpgrade", theme::kGreen);
  buttonUpgrade_->LabelName("textUpgradePrice")
      .OnClick(this, [this] { TryToUpgrade(); })
      .Label()
      .FontSize(46)
      .Inset(14, 8, 14, 24);  // Room for a price such as "29.65k" at the size of its row.
  buttonVcAmountListener_ = &buttonUpgrade_->AddPriceListener(VirtualCurrencyType::Gold);
  buttonUpgradeVideoAd_ = addButton("buttonUpgradeVideoAd", theme::kViolet);
  buttonUpgradeVideoAd_->Icon("video").OnClick(this, [this] { TryToUpgradeVideoAd(); });
  buttonUpgradeVideoAd_->Term(ScriptTerms::Labels::Free).Label().FontSize(42);

  containerUpgraded_ =
      &theme::AddWell(this, "containerUpgraded", kFootWidth, 100).At(ui::kBottom, 0, kFootY);
  ui::AddImage(containerUpgraded_, "icon", IsOneTimePurchase() ? "check" : "crown")
      .Size(64)
      .Dock(ui::kMiddleLeft, 8, 0);
  ui::AddLabel(containerUpgraded_, "textUpgraded", theme::Lettering(36))
      .Term(IsOneTimePurchase() ? ScriptTerms::Game::StatusActive
                                : ScriptTerms::Game::Max_Level_Reached)
      .Inset(72, 10, 14, 12);
}

void UIShopUpgrade::TryToUpgrade() {
  // The tutorial cannot end without the gold that it has counted on.
  if (price_ && !shop_.IsInTutorial() && CheckFunds(*price_, VirtualCurrencyType::Gold)) {
    // The payment has to come before SetUpgrade, which replaces price_ with the price of the next
    // level or empties it.
    PayGold(*price_);
    Upgrade();
    SetUpgrade();
  }
}

void UIShopUpgrade::TryToUpgradeVideoAd() {
  const auto onEnd = [this](bool success) {
    if (success) {
      OnVideoSuccess();
    }
  };
  DUDERUzurido::WatchVideo(Guard(this, onEnd), VideoVariant::Upgrade);
}

// The offer is drawn again before the event is raised, since the listening tiles ask for it while
// they handle the event. This tile is one of them, which is why there is no call to SetUpgrade
// here.
void UIShopUpgrade::OnVideoSuccess() {
  Upgrade();
  Analytics::OnAdShow(StandingOf(currentUpgradeType_).adSource);
  shop_.RefreshUpgradeVideo();
  shop_.onShredderUpgradeVideoAd.Raise(currentUpgradeType_);
}

void UIShopUpgrade::SetUpgrade() {
  if (!IsOneTimePurchase()) {
    SetLevelledUpgrade();
  } else if (ProgressionManager::Instance().UpgradeMultipleShredLevel() > 0) {
    // An empty price is what marks the upgrade as bought, and SetUpgradeButton then shows the
    // note.
    price_.reset();
  } else {
    price_ = GameManager::UpgradeMultipleShredPrice();
  }
  SetUpgradeButton();
}

void UIShopUpgrade::SetLevelledUpgrade() {
  const Standing standing = StandingOf(currentUpgradeType_);
  // The tile speaks of the level that the purchase leads to: a stored 4 is shown as 5, and the
  // gain and the price are taken for 5 too. The addition stops at the largest value instead of
  // overflowing.
  const int level = SaturatingAdd(standing.level, 1);
  textCurrentLevel_->SetParameter("LEVEL", std::to_string(level));
  // The gain has a line of its own, in every language.
  textHeaderUpgrade_->SetParameter(
      "VALUE", "\n" + UpgradeGainText(currentUpgradeType_, standing.gainPerLevel, level));
  // The limit is compared with the level shown. If it were 10, a stored 8 would give level 9 and a
  // price, while a stored 9 would give level 10 and no price. UpgradePrice returns an optional as
  // well, so an empty result from it also ends the sale.
  price_ = level < GameManager::MaxUpgradeLevel()
               ? UpgradePrice(GameManager::Instance().UpgradesPrices(), level)
               : std::nullopt;
}

void UIShopUpgrade::SetUpgradeButton() {
  // With a price, either the gold button or the video button is shown; without one, only the well.
  // The availability of a video is looked up at this moment and not followed afterwards.
  const bool forVideo = price_ && shop_.CheckUpgradeVideoAd(currentUpgradeType_);
  buttonUpgrade_->Show(price_ && !forVideo);
  buttonUpgradeVideoAd_->Show(forVideo);
  containerUpgraded_->Show(!price_);
  if (price_) {
    // The price is also written while the video button is in front, so the hidden gold button
    // stays up to date.
    buttonUpgrade_->Text(PriceText(*price_, VirtualCurrencyType::Gold));
    buttonVcAmountListener_->SetupVcNeeded(*price_);
  }
}

void UIShopUpgrade::Upgrade() {
  ProgressionManager& progression = ProgressionManager::Instance();
  switch (currentUpgradeType_) {
    case UpgradeType::MultipleShred:
      progression.UpgradeMultipleShred();
      break;
    case UpgradeType::Damage:
      progression.UpgradeDamage();
      break;
    case UpgradeType::Speed:
      progression.UpgradeSpeed();
      break;
    case UpgradeType::Gold:
      progression.UpgradeGold();
      // Only the gold upgrade has the object cards set up their values again.
      shop_.SetupAllItemsValue();
      break;
  }
  UpgradeEffect();
}

void UIShopUpgrade::UpgradeEffect() {
  // The id is shared by all tiles, so a new purchase cuts off a flash that is still running on any
  // of them. Killing it runs its OnKill, which fades that flash out.
  KillTweens(kEffectId);
  ui::Gradient& flash = *gradientEffectUpgrade_;
  // The flash that was just cut off may have been this tile's own, and would now fade this one.
  KillTweensOf(&flash);
  // Both colours start from clear white, because a flash that was cut off may have left them
  // partly opaque.
  flash.SetColors(kWhite.WithAlpha(0), kWhite.WithAlpha(0));
  flash.GetBox().Show();
  // The two ends of the gradient are moved one after the other, so the white sweeps across the
  // tile: the first rises from 0 to 0.1 and falls from 0.16 to 0.26, the second rises from 0.07 to
  // 0.17 and falls from 0.25 to 0.35.
  NewSequence(this)
      .Insert(0, FadeWhite(ui::Color1Of(flash), 1, 0.1f))
      .Insert(0.07f, FadeWhite(ui::Color2Of(flash), 1, 0.1f))
      .Insert(0.16f, FadeWhite(ui::Color1Of(flash), 0, 0.1f))
      .Insert(0.25f, FadeWhite(ui::Color2Of(flash), 0, 0.1f))
      .SetId(kEffectId)
      .OnKill([&flash] {
        // Starts from whatever alpha the flash had reached, so one that is cut short fades out
        // instead of vanishing. The box is hidden only when this fade completes. The sequence
        // belongs to the flash and does not carry kEffectId, so the next purchase on another tile
        // does not stop it.
        NewSequence(&flash)
            .Join(FadeWhite(ui::Color1Of(flash), 0, 0.08f))
            .Join(FadeWhite(ui::Color2Of(flash), 0, 0.08f))
            .OnComplete([&flash] { flash.GetBox().Hide(); });
      });
}

}  // namespace gb
