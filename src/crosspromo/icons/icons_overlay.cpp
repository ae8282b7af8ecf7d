/*
 * Enabling collects the tagged images of the layout. A routine then waits until icons are
 * available, takes a batch, waits for their pictures to finish loading and switches the layout on
 * if at least one succeeded. Showing and hiding both stop the running routine first, so two never
 * overlap. The ads survive a hide and are used again by the next show, until they are unloaded or
 * the overlay is destroyed.
 */
#include "crosspromo/icons/icons_overlay.h"

#include <algorithm>

#include "crosspromo/cross_promo_service.h"
#include "crosspromo/icons/interactive_icon.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace gb::Vorlen::CrossPromo {
namespace {

constexpr float kMmInInch = 25.4f;

Handle<InteractiveIconsUiOverlay> lastCreated;

}  // namespace

InteractiveIconsUiOverlay* InteractiveIconsUiOverlay::Instance() {
  return lastCreated;
}

void InteractiveIconsUiOverlay::OnCreate() {
  lastCreated = this;
}

void InteractiveIconsUiOverlay::OnEnable() {
  icons_.clear();
  for (ui::Image* image : layout_.GetAllInChildren<ui::Image>()) {
    if (image->GetNode().Tag() != kIconClassname) {
      continue;
    }
    icons_.emplace_back(image);
    if (options_.overrideIconSizeInLayout) {
      // Millimetres become canvas units by way of inches: the defaults give 380 * (15 / 25.4),
      // about 224.
      image->Size(options_.referenceDpi * (options_.iconSizeInMm / kMmInInch));
    }
  }
  // Hiding comes before `Init`, so that a handler which calls `ShowAll` is not undone here.
  HideAll();
  Init.Raise();
  if (!ads_.empty()) {
    ShowAll();
  }
}

void InteractiveIconsUiOverlay::OnStart() {
  if (options_.showIconsOnStart && ads_.empty()) {
    ShowAll();
  }
}

void InteractiveIconsUiOverlay::ShowAll() {
  StopRoutines();
  StartRoutine(ShowWhenReady());
}

void InteractiveIconsUiOverlay::HideAll() {
  StopRoutines();
  layout_.SetActive(false);
}

void InteractiveIconsUiOverlay::UnloadAll() {
  HideAll();
  DestroyAds();
}

Task<> InteractiveIconsUiOverlay::ShowWhenReady() {
  if (ads_.empty()) {
    co_await Until(InteractiveIcon::IsAnyAvailable);
    PrepareAds();
  }
  // A failed picture also ends its loading, so one bad icon cannot hold up the rest.
  do {
    co_await NextFrame();
  } while (std::ranges::any_of(ads_, [](const auto& ad) { return ad && ad->IsLoading(); }));
  ShowLoadedIcons();
}

void InteractiveIconsUiOverlay::PrepareAds() {
  ads_ = CrossPromoService::Running()->GetAdsInBulk<InteractiveIcon>(icons_.size());
  for (const auto& ad : ads_) {
    if (ad) {
      ad->Show();
    }
  }
}

void InteractiveIconsUiOverlay::ShowLoadedIcons() {
  bool anyPicture = false;
  for (size_t i = 0; i < icons_.size(); ++i) {
    ui::Image* image = icons_[i];
    if (!image) {
      continue;
    }
    // The layout may have gained images since the ads were taken.
    InteractiveIcon* ad = i < ads_.size() ? ads_[i].get() : nullptr;
    image->Show(ad && ad->IsReady());
    if (image->IsShown()) {
      image->SetSprite(ad->Tex());
      Event<>& clicked = image->GetNode().GetOrAdd<ui::Button>().Clicked;
      // This runs on every show, and a subscription left from the last one would count a tap
      // twice.
      clicked.Clear();
      clicked.Subscribe(ad, &InteractiveIcon::Click);
      anyPicture = true;
    }
  }
  layout_.SetActive(anyPicture);
}

void InteractiveIconsUiOverlay::DestroyAds() {
  for (const auto& ad : std::exchange(ads_, {})) {
    if (ad) {
      ad->Destroy();
    }
  }
}

}  // namespace gb::Vorlen::CrossPromo
