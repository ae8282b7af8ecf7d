#include "crosspromo/icons/icon_slot.h"

#include <algorithm>
#include <map>

#include "crosspromo/cross_promo_service.h"
#include "crosspromo/icons/interactive_icon.h"
#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"

namespace gb::Vorlen::CrossPromo {
namespace {

using Slot = InteractiveIconsUiSingleDisplay;

/// The slots that wait for their first icon, by priority and then in the order they came.
std::multimap<int, Handle<Slot>> initQueue;

void ShowGroup(ui::Group& group, bool visible) {
  group.SetAlpha(visible ? 1 : 0);
  group.SetInteractable(visible);
}

}  // namespace

InteractiveIconsUiSingleDisplay::InteractiveIconsUiSingleDisplay(ui::Image& image,
                                                                 ui::Group& canvasGroup,
                                                                 IconSlotOptions options)
    : image_(image), canvasGroup_(canvasGroup), options_(options) {
  image.With<ui::Button>().Clicked.Subscribe(this, &Slot::OnImageClicked);
}

void Slot::OnStart() {
  SetVisible(false);
  if (options_.loadAdAtStart) {
    initQueue.emplace(options_.priority, this);
    StartRoutine(TakeTurn());
  }
}

/// Whichever slot first finds icons available loads all that are waiting. It lets a frame pass so
/// that those which start together have all joined.
Task<> Slot::TakeTurn() {
  co_await NextFrame();
  co_await Until(InteractiveIcon::IsAnyAvailable);
  for (const auto& [priority, slot] : std::exchange(initQueue, {})) {
    if (slot && !slot->ad_) {
      slot->NextAd();
    }
  }
}

void Slot::Show() {
  forceHide_ = false;
  if (ad_ && ad_->IsVisible()) {
    SetVisible(true);
  } else {
    NextAd();
  }
}

void Slot::Hide() {
  forceHide_ = true;
  SetVisible(false);
}

void Slot::NextAd() {
  // The new icon is taken while the old one lives, so that it is another game's.
  CrossPromoService* service = CrossPromoService::Running();
  const auto old = std::exchange(ad_, service ? service->GetAd<InteractiveIcon>() : nullptr);
  if (old) {
    old->Destroy();
  }
  SetVisible(false);
  if (ad_) {
    ad_->Shown.Subscribe(this, [this] {
      image_.SetSprite(ad_->Tex());
      SetVisible(true);
    });
    ad_->Show();
  }
}

void Slot::Unload() {
  StopRoutines();
  std::erase_if(initQueue, [this](const auto& waiting) { return waiting.second == this; });
  if (const auto ad = std::exchange(ad_, nullptr)) {
    ad->Destroy();
  }
}

void Slot::OnImageClicked() {
  if (ad_) {
    ad_->Click();
  }
  NextAd();
}

void Slot::SetVisible(bool visible) {
  isVisible_ = visible && !forceHide_;
  ShowGroup(canvasGroup_, isVisible_);
  (isVisible_ ? Shown : Hidden).Raise(*this);
}

void IconContainer::OnCreate() {
  for (Slot* slot : GetNode().GetAllInChildren<Slot>()) {
    icons_.emplace_back(slot);
  }
}

void IconContainer::OnEnable() {
  for (Slot* slot : icons_) {
    if (slot) {
      slot->Shown.Subscribe(listening_, [this](Slot&) { Refresh(); });
      slot->Hidden.Subscribe(listening_, [this](Slot&) { Refresh(); });
    }
  }
}

void IconContainer::Refresh() {
  ShowGroup(canvasGroup_,
            std::ranges::any_of(icons_, [](Slot* slot) { return slot && slot->IsVisible(); }));
}

}  // namespace gb::Vorlen::CrossPromo
