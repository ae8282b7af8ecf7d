/*
 * Builds the ad's frame, masked video window and "AD" tag inside a hidden container, and gives
 * container and video to the player on the host. Whenever the container is enabled, its
 * `SquareAdFrame` sets size, place and sorting order anew.
 */
#include "screens/cross_promo/square_ad.h"

#include "crosspromo/square/embedded_square_ad_player.h"
#include "game/sdk/duder_uzurido.h"
#include "interface/navigation/panels.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_shitty_ploxa_helper.h"

namespace gb {
namespace {

constexpr float kPopupSide = 380;
constexpr float kMenuSide = 280;
// Leaves a video window of 340 in the popup size and 240 in the menu size.
constexpr float kRim = 20;
/// Just over the popups, whose dimmer would otherwise take its taps.
constexpr int kPopupSortingOrder = 25;

/// The variant is a remote value, so the place is chosen each time the frame appears.
class SquareAdFrame final : public ui::Widget {
  void OnEnable() override {
    ui::Box& box = GetBox();
    if (DUDERUzurido::CurrentVariant() == PloxaVariant::Popup) {
      box.Size(kPopupSide).At(ui::kBottom, 0, theme::kBannerHeight + kPopupSide / 2);
      box.SetSortingOrder(kPopupSortingOrder);
    } else {
      const Vec2 place =
          Panels::shittyPloxaHelper->RtShittyPloxaReferencePoint().AnchoredPosition();
      box.Size(kMenuSide).At(ui::kBottomLeft, place.x, place.y);
      // Clears the order that an earlier showing over the popups may have left.
      box.SetSortingOrder(std::nullopt);
    }
  }
};

}  // namespace

void AddSquareAd() {
  ui::Box& host = ui::AddBox(Panels::Layer(InterfaceLayer::Hud), "ploxaVideo");
  // Hidden before the frame widget is attached, so that `OnEnable`, which reads
  // `Panels::shittyPloxaHelper`, waits until the ad is shown.
  ui::Box& container = ui::AddBox(host, "container").Hide();
  container.With<SquareAdFrame>();
  theme::AddCard(container, "frame", 0, 0, theme::kYellow).image.Inset(0, 0, 0, -12);
  ui::Image& video =
      ui::AddFill(ui::AddBox(container, "window").Inset(kRim).Masked(24), "rawImage");

  ui::Image& tag =
      theme::AddWell(container, "tag", 76, 48).Dock(ui::kBottomLeft, kRim + 6, kRim + 6);
  ui::AddLabel(tag, "textAd", theme::Lettering(28), "AD");
  host.With<Vorlen::CrossPromo::EmbeddedSquareAdPlayer>(container.GetNode(), video);
}

}  // namespace gb
