/*
 * Builds and animates the counter of one currency: an icon, the shown amount and a "+N" for gains
 * on their way. The shown amount is kept apart from the real one, which Amount reads from
 * ProgressionManager, so that it can lag and catch up by counting. AddIncoming raises the sum
 * behind "+N", and SettleIncoming takes the gain off again when it lands. Tweens that must not
 * overlap carry ids built from a name and this widget, by which a new run stops an old one or
 * yields to it.
 */
#include "interface/currency/ui_virtual_currency.h"

#include <algorithm>

#include "game/progression/kilo_format.h"
#include "game/progression/progression_manager.h"
#include "interface/currency/amount_count.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_particles_pool.h"
#include "interface/widgets/ui_pop_in.h"

namespace gb {
namespace {

using ProjectConstants::tweenTimeIn;
using ProjectConstants::tweenTimeOut;
using ReviviZi::UIParticlesPool;
using ReviviZi::UIPopIn;

constexpr float kHiddenY = 208;
constexpr float kTextAddedStartY = -212;
constexpr float kTextAddedY = -162;
constexpr float kIconSide = 128;

constexpr std::string_view kCount = "VirtualCurrency";
constexpr std::string_view kTouch = "ButtonVcTouchEffect";
constexpr std::string_view kBump = "BumpVcIcon";
constexpr std::string_view kLastBump = "BumpVcIconFinished";
constexpr std::string_view kTextAdded = "textVcAdded";

}  // namespace

UIVirtualCurrency::UIVirtualCurrency(VirtualCurrencyType currency, float x) : currency_(currency) {
  const bool isGold = currency == VirtualCurrencyType::Gold;
  // Gold parts get names such as "textVcGold", where the crystal part is plain "textVc".
  const std::string suffix = isGold ? "Gold" : "";
  const std::string icon = isGold ? "coin" : "crystal";
  const Color glitter = isGold ? theme::kSunlight : Color::Hex(0xFFB0F0);

  popIn_ = &GetBox()
                .Size(350, kIconSide)
                .At(ui::kTopRight, x, kShownY)
                .With<UIPopIn>(UIPopIn::Slide{1, kHiddenY, kShownY});
  buttonVc_ = &ui::AddButton(this, "buttonVc" + suffix);
  ui::AddImage(buttonVc_, "plate", "bar_track").DetailScale(1.4f).Inset(40, 19, 0, 19);
  textVc_ = &ui::AddLabel(buttonVc_, "textVc" + suffix, theme::kButtonText)
                 .SingleLine()
                 .Inset(kIconSide, 24, 26, 24);

  auto& iconPlace = ui::AddBox(buttonVc_, "iconPlace").Size(kIconSide).Dock(ui::kMiddleLeft);
  particlesPoolRipple_ = &ui::AddBox(iconPlace, "particlesPoolRipple")
                              .With<UIParticlesPool>(theme::Ripple(240, glitter));
  containerVcIcon_ =
      &ui::AddImage(iconPlace, "containerVc" + suffix + "Icon", icon).Stretch().GetBox();
  gradientVcIconMask_ =
      &ui::AddImage(containerVcIcon_, isGold ? "gradientVcGoldMask" : "gradientVcIconMask",
                    icon + "_mask")
           .Stretch()
           .With<ui::Gradient>(kWhite, glitter);
  particlesPoolTouch_ = &ui::AddBox(iconPlace, "particlesPoolTouch")
                             .With<UIParticlesPool>(theme::StarBurst(130, 6, glitter));

  auto& addedPlace = ui::AddBox(this, "addedPlace").Size(0).At(0, 64);
  textVcAdded_ = &ui::AddLabel(addedPlace, "textVc" + suffix + "Added", theme::kButtonText)
                      .Tint(glitter)
                      .SingleLine()
                      .Size(230, 80);
}

void UIVirtualCurrency::Refresh(bool useTween) {
  // A count still running would write over the value set below.
  KillTweens(Id(kCount));
  if (useTween) {
    CountFrom(SaturatingAdd(Amount(), PendingChange()));
  } else {
    ShowValue(Amount());
  }
}

void UIVirtualCurrency::Prepare(bool ignoreAnimations) {
  slide_.Reset();
  isPrepared_ = true;
  popIn_->Set(ignoreAnimations);
  textVc_->SetAlpha(ignoreAnimations ? 1 : 0);
  // A counter that will slide in starts from the number last shown, so TweenInButtonVc can count
  // up from there.
  textVc_->SetText(KiloFormat(ignoreAnimations ? Amount() : shownValue_));
  gradientVcIconMask_->intensity = 0;
  textVcAdded_->Hide();
  GetNode().SetActive(true);
}

Sequence& UIVirtualCurrency::TweenInButtonVc() {
  if (!isPrepared_ || !GetNode().IsActive()) {
    Prepare(false);
  }
  // Drops a slide-out under way, whose last step would deactivate the node.
  slide_.Reset();
  // The smaller start keeps the count from running downwards: shown 50 with 80 owned counts 50 to
  // 80, while shown 80 with 50 owned begins at 50.
  Sequence& sequence = NewSequence(slide_)
                           .Join(popIn_->TweenIn())
                           .Join(ui::FadeTo(*textVc_, 1, tweenTimeIn, Ease::InSine))
                           .Join(CountFrom(std::min(shownValue_, Amount())));
  return sequence.AppendCallback([this] { isPrepared_ = false; });
}

Sequence& UIVirtualCurrency::TweenOutButtonVc() {
  slide_.Reset();
  isPrepared_ = false;
  return NewSequence(slide_)
      .Join(popIn_->TweenOut())
      .Join(ui::FadeTo(*textVc_, 0, tweenTimeOut, Ease::InSine))
      .AppendCallback([this] { GetNode().SetActive(false); });
}

void UIVirtualCurrency::PrepareCurrencyAnimation() {
  containerVcIcon_->Scaled(1);
  gradientVcIconMask_->intensity = 0;
  RaiseTextAdded();
}

void UIVirtualCurrency::PlayParticleRipple() {
  particlesPoolRipple_->TryToPlayParticleEffect();
}

void UIVirtualCurrency::BumpVcIcon() {
  // A bump lasts 0.07 + 0.07 = 0.14 s, and objects may land closer together than that, so some
  // landings share one.
  if (IsTweening(Id(kBump)) || IsTweening(Id(kLastBump))) {
    return;
  }
  NewSequence(this)
      .Insert(0, Flash(0.5f, 0.05f, Ease::OutQuart))
      .Insert(0.07f, Flash(0, 0.02f, Ease::OutCirc))
      .Insert(0.07f, PunchIcon(0.1f, 0.07f))
      .SetId(Id(kBump));
}

void UIVirtualCurrency::BumpVcIconFinished() {
  NewSequence(this)
      .Insert(0, PunchIcon(0.15f, 0.5f))
      .Insert(0, Flash(0.7f, 0.2f, Ease::OutQuart))
      .Insert(0.2f, Flash(0, 0.4f, Ease::OutCirc))
      .SetId(Id(kLastBump));
}

// With nothing else incoming and a gain of 50, the label rises as "+50", holds for tweenTimeIn
// while it reaches its place, and then runs down to 0.
void UIVirtualCurrency::ShowTextVcAdded() {
  const int gain = PendingChange();
  AddIncoming(gain);
  RaiseTextAdded();
  SettleIncoming(gain, tweenTimeIn);
}

void UIVirtualCurrency::AddIncoming(std::int64_t amount) {
  // A loss is taken as 0, since "+N" shows gains only.
  incoming_ = SaturatingAdd(incoming_, std::max<std::int64_t>(amount, 0));
}

// With flights of 30 and 20 under way, the first landing runs the label from 50 to 20 and leaves
// it up; the second takes it to 0 and away.
void UIVirtualCurrency::SettleIncoming(std::int64_t amount, float delay) {
  incoming_ = std::max<std::int64_t>(SaturatingSubtract(incoming_, amount), 0);
  KillTweens(Id(kTextAdded));
  const auto show = [this](std::int64_t left) { ShowIncoming(left); };
  // Without a delay, the run-down keeps step with the count of the amount.
  Sequence& sequence = NewSequence(this);
  if (delay > 0) {
    sequence.AppendInterval(delay);
  }
  // It starts from the number in view, so a run-down that was cut short goes on without a jump.
  sequence.Append(CountAmount(this, shownIncoming_, incoming_, show));
  if (incoming_ == 0) {
    sequence.Append(ui::FadeTo(*textVcAdded_, 0, 0.3f, Ease::InOutSine)).AppendCallback([this] {
      textVcAdded_->Hide();
    });
  }
  sequence.SetId(Id(kTextAdded));
}

std::int64_t UIVirtualCurrency::Amount() const {
  const ProgressionManager& progression = ProgressionManager::Instance();
  return currency_ == VirtualCurrencyType::Gold ? progression.Gold() : progression.Crystals();
}

void UIVirtualCurrency::ShowValue(std::int64_t value) {
  shownValue_ = value;
  textVc_->SetText(KiloFormat(value));
}

void UIVirtualCurrency::PlayTouchEffect() {
  particlesPoolTouch_->TryToPlayParticleEffect();
  // Each touch asks for particles, but a punch under way is left to finish.
  if (IsTweening(Id(kTouch))) {
    return;
  }
  NewSequence(this)
      .Insert(0, PunchIcon(0.1f, 0.2f))
      .Insert(0, Flash(0.5f, 0.15f, Ease::OutQuart))
      .Insert(0.15f, Flash(0, 0.05f, Ease::OutCirc))
      .SetId(Id(kTouch));
}

int UIVirtualCurrency::PendingChange() const {
  const ProgressionManager& progression = ProgressionManager::Instance();
  return currency_ == VirtualCurrencyType::Gold ? progression.GoldAmountToChangeBy()
                                                : progression.CrystalsAmountToChangeBy();
}

// With the widget in the id, killing the gold counter's tweens leaves the crystal counter's
// running.
std::string UIVirtualCurrency::Id(std::string_view name) const {
  return TweenId(name, *this);
}

Tween& UIVirtualCurrency::CountFrom(std::int64_t from) {
  // The target is fixed at the start, so the completion reads the amount again: a count from 100
  // to 150 with 20 spent on the way ends on 130.
  return CountAmount(this, from, Amount(), [this](std::int64_t value) { ShowValue(value); })
      .SetId(Id(kCount))
      .OnComplete([this] { ShowValue(Amount()); });
}

// Overlapping punches would each return to a scale that the other had disturbed.
Tween& UIVirtualCurrency::PunchIcon(float strength, float seconds) {
  constexpr int kVibrato = 6;
  constexpr float kElasticity = 3;
  Tweenable<Vec3> scale = ScaleOf(containerVcIcon_->GetNode());
  // The punch takes 1 as its base in place of the current scale, which another punch may have
  // moved.
  scale.get = [] { return Vec3(1); };
  return TweenPunch(scale, {strength, strength, 0}, seconds, kVibrato, kElasticity)
      .SetEase(Ease::OutSine);
}

Tween& UIVirtualCurrency::Flash(float intensity, float seconds, Ease ease) {
  return TweenTo(ui::IntensityOf(*gradientVcIconMask_), intensity, seconds).SetEase(ease);
}

// A run-down towards an older sum would write over the new one. Already up, "+N" only takes the new
// sum.
Sequence& UIVirtualCurrency::RaiseTextAdded() {
  KillTweens(Id(kTextAdded));
  if (!textVcAdded_->IsShown()) {
    // It starts 50 units short of its place, at -212 against -162, and fades in on the way.
    textVcAdded_->Show().At(0, kTextAddedStartY).SetAlpha(0);
  }
  ShowIncoming(incoming_);
  // This sequence is given no id, so the KillTweens in SettleIncoming does not cut the rise short.
  return NewSequence(this)
      .Join(ui::MoveYTo(textVcAdded_, kTextAddedY, tweenTimeIn, Ease::InOutSine))
      .Join(ui::FadeTo(*textVcAdded_, 1, tweenTimeIn, Ease::InSine));
}

// Nothing left to count is no gain to show.
void UIVirtualCurrency::ShowIncoming(std::int64_t amount) {
  // SettleIncoming starts its next run-down from this number.
  shownIncoming_ = amount;
  textVcAdded_->SetText("+" + KiloFormat(amount));
  if (amount <= 0) {
    textVcAdded_->Hide();
  }
}

}  // namespace gb
