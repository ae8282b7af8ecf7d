#include "standins/views/test_ads.h"

#include "base/clock.h"
#include "engine/scene/scheduler.h"
#include "standins/views/look.h"

namespace gb::standins {
namespace {

using look::Symbol;

constexpr float kBannerHeight = 130;
constexpr float kDialSize = 460;
constexpr float kDialY = 190;
constexpr Color kDusk = Color::Hex(0x134E4A);
constexpr Color kMist = Color::Hex(0xA7C4C9);

/// Gives the label under the title.
ui::Label& BuildFullScreenAd(Node& overlay, std::string title, const std::string& placement,
                             const Action& closed) {
  ui::AddFill(overlay, "backdrop").Shaded(look::kNight, kDusk).Blocking();
  look::AddTestTag(overlay, "TEST AD", 220).Dock(ui::kTopLeft, 48, -76);
  look::AddHeading(overlay, "title", std::move(title), 84, kWhite).At(0, -170).Size(1000, 120);
  look::AddBody(overlay, "placement", "Placement: " + placement, 34, kMist.WithAlpha(0.7f))
      .At(ui::kBottom, 0, 110)
      .Size(1000, 60);

  ui::Image& close = look::AddBadge(overlay, Symbol::Cross, kWhite.WithAlpha(0.18f), 120)
                         .Dock(ui::kTopRight, -48, -48);
  close.GetNode().SetName("adClose");
  // The action is copied into the handler, because the reference ends with the call that shows the
  // ad, while the tap comes later.
  close.With<ui::Button>().Clicked.Subscribe(overlay, [&overlay, closed] {
    look::Dismiss(overlay);
    CallIfSet(closed);
  });
  return look::AddBody(overlay, "message", "", 44, kMist).At(0, -300).Size(900, 130);
}

/// Counts the seconds down on a dial.
class Countdown final : public Component {
 public:
  Countdown(ui::Label& message, Action completed)
      : message_(message), completed_(std::move(completed)) {
    // The faint ring is the track of the dial. The sweep, the number and the check mark are its
    // children, so they move with it.
    ui::Image& dial = look::AddSymbol(this, Symbol::Ring, kWhite.WithAlpha(0.14f), kDialSize);
    dial.At(0, kDialY);
    sweep_ = &look::AddSymbol(dial, Symbol::Ring, look::kAmber, kDialSize)
                  .Filled(ui::Image::Fill::Clockwise, 0);
    seconds_ =
        &look::AddHeading(dial, "adCountdown", std::to_string(kTestVideoSeconds), 220, kWhite);
    done_ = &look::AddBadge(dial, Symbol::Check, look::kAccent, kDialSize - 110).Hide();
    message_.SetText("Watch to the end to earn the reward.");
  }

 private:
  void OnUpdate() override {
    const double played = Clock::RealTime() - startedAt_;
    // The share of the time that has passed: after 2 of 5 seconds, the ring is filled to 0.4.
    sweep_->SetFillAmount(static_cast<float>(played / kTestVideoSeconds));
    // Rounded up, so that the dial does not read 0 while time is left: at 4.2 seconds played, 0.8
    // remain and it shows 1.
    seconds_->SetText(std::to_string(CeilToInt(kTestVideoSeconds - played)));
    if (Scheduler::IsDue(kTestVideoSeconds, played)) {
      Complete();
    }
  }

  void Complete() {
    // Switched off first, so that no later update writes over the finished dial.
    SetEnabled(false);
    sweep_->SetFillAmount(1);
    seconds_->Hide();
    done_->Show();
    message_.SetText("Reward earned.\nClose the ad to collect it.");
    // Last, so that the view already shows the reward when the callback runs.
    CallOnce(completed_);
  }

  ui::Label& message_;
  Action completed_;
  ui::Image* sweep_;
  ui::Label* seconds_;
  ui::Image* done_;
  // Set when the component is made, so the time runs from the showing of the ad and not from the
  // first update.
  double startedAt_ = Clock::RealTime();
};

}  // namespace

void ShowTestVideo(const std::string& placement, TestAdCallbacks callbacks) {
  Node& overlay = look::AddOverlay("testVideo", look::Depth::FullScreenAd).GetNode();
  ui::Label& message = BuildFullScreenAd(overlay, "Rewarded video", placement, callbacks.closed);
  overlay.Add<Countdown>(message, std::move(callbacks.completed));
}

void ShowTestInterstitial(const std::string& placement, TestAdCallbacks callbacks) {
  Node& overlay = look::AddOverlay("testInterstitial", look::Depth::FullScreenAd).GetNode();
  BuildFullScreenAd(overlay, "Interstitial", placement, callbacks.closed)
      .SetText("A real ad would be here.\nClose it whenever you like.");
  look::AddBadge(overlay, Symbol::Megaphone, look::kAccent, kDialSize).At(0, kDialY);
  // A tap only reports the click. The ad stays until its close button is used.
  look::AddButton(overlay, "adAction", "Test a click", look::Emphasis::Secondary, 520)
      .At(0, -490)
      .Clicked.Subscribe(overlay, [clicked = callbacks.clicked] { CallIfSet(clicked); });
}

Node& ShowTestBanner(Action clicked) {
  Node& overlay = look::AddOverlay("testBanner", look::Depth::Banner).GetNode();
  ui::Image& strip = ui::AddFill(overlay, "adBanner")
                         .Shaded(look::kNight, kDusk, 90)
                         .Dock(ui::kBottom)
                         .Size(0, kBannerHeight)
                         .StretchX();
  strip.With<ui::Button>().Clicked.Subscribe(overlay, std::move(clicked));
  look::AddBadge(strip, Symbol::Megaphone, look::kAccent, 88).Dock(ui::kMiddleLeft, 36, 0);
  // The insets keep the text clear of its neighbours: the badge ends at 36 + 88 = 124 from the
  // left, and the tag at 36 + 220 = 256 from the right.
  look::AddHeading(strip, "title", "A banner ad would be here", 42, kWhite)
      .Align(TextAlign::Left)
      .Inset(152, 20, 280, 20);
  look::AddTestTag(strip, "TEST AD", 220).Dock(ui::kMiddleRight, -36, 0);
  return overlay;
}

}  // namespace gb::standins
