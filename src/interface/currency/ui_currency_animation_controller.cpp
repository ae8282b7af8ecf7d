/*
 * Runs flights of pooled objects from a source to a counter and then counts the shown number to
 * its new value. StartAnimation registers a flight and, after its delay, TweenObject launches ten
 * objects in a chain, each starting the next. Their callbacks lead to OnObjectEnd, and the last
 * one to Complete, which settles the counter's incoming sum, starts the count and drops the
 * flight. Callbacks hold the flight by shared pointer, so it outlives its removal from the list.
 * Each kind has its own pool and its own number of flights under way.
 */
#include "interface/currency/ui_currency_animation_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "game/progression/kilo_format.h"
#include "game/progression/progression_manager.h"
#include "game/project_constants.h"
#include "interface/currency/amount_count.h"
#include "interface/currency/ui_virtual_currency_gold.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/navigation/ui_popup.h"

namespace gb::ReviviZi {
namespace {

// Enough for three full flights of one kind at once: 30 / 10 = 3.
constexpr int kQtyTotalPool = 30;
constexpr int kQtySpawnedObjects = 10;
constexpr float kFirstBurstSeconds = 0.2f;
constexpr float kDelayStepNextObject = 0.04f;
constexpr float kTextFlashSeconds = 0.1f;
// Indexed by CurrencyObject, so the order must follow the enum.
constexpr const char* kKindNames[] = {"Coin", "Crystal", "Key"};

/// Keys have none.
UIVirtualCurrency* CounterOf(CurrencyObject kind) {
  if (kind == CurrencyObject::Coin) {
    return Panels::vcCurrencyGold.Get();
  }
  return kind == CurrencyObject::Crystal ? Panels::vcCurrencyCrystals.Get() : nullptr;
}

/// The counter whose number a flight counts on, if any.
UIVirtualCurrency* CountingCounter(const CurrencyAnimation& flight) {
  return flight.textDestinationValue ? CounterOf(flight.currencyObject) : nullptr;
}

// valueAdded is the number the count starts from, not the gain: from 100 to a total of 150 the
// gain is 50.
std::int64_t Gain(const CurrencyAnimation& flight) {
  return SaturatingSubtract(flight.valueTotal, flight.valueAdded);
}

void ShopsAffordabilityCheck(CurrencyObject kind) {
  if (kind == CurrencyObject::Coin) {
    ProgressionManager::Instance().CheckIfCanAffordShopItems(true);
  } else if (kind == CurrencyObject::Crystal) {
    ProgressionManager::Instance().CheckIfCanAffordSpecialShopItems(true);
  }
}

/// Just under the popups, over everything before them.
int UnderPopupsSortingOrder() {
  // A popup layer at order 100 gives 99, and one without an order gives -1.
  return Panels::Layer(InterfaceLayer::Popups).Get<ui::Box>()->SortingOrder().value_or(0) - 1;
}

/// Opening, open or closing.
bool IsAPopupInFront() {
  const auto& panels = Panels::Layer(InterfaceLayer::Popups).Children();
  return std::ranges::any_of(panels, [](const auto& panel) {
    return panel->IsActive() && panel->template Get<UIPopup>();
  });
}

bool IsGameScreenInView() {
  const PanelsManager& navigation = PanelsManager::Instance();
  return navigation.CurrentScreen() == ScreenId::Game &&
         navigation.CurrentViewType() != ViewType::Popup;
}

}  // namespace

// A flight's ends are fixed when it is requested, so all its objects share them even if the nodes
// move during the delay.
struct UICurrencyAnimationController::Flight : CurrencyAnimation {
  Vec3 source;
  Vec3 destination;
  /// A popup has opened since it started.
  bool isUnderPopups = false;
};

UICurrencyAnimationController::UICurrencyAnimationController()
    : tAltFromPosition_(ui::AddBox(this, "tAltFromPosition").Size(0).At(0, -340).GetNode()) {
  GamePorts::currencyDisplay.Connect(this);
  for (const auto kind : {CurrencyObject::Coin, CurrencyObject::Crystal, CurrencyObject::Key}) {
    const char* name = kKindNames[static_cast<int>(kind)];
    Node& parent = ui::AddBox(this, name).GetNode();
    // The nodes start inactive, which is what marks an object as free.
    for (int i = 0; i < kQtyTotalPool; ++i) {
      Node& node = parent.AddInactiveChild(fmt::format("{} - {}", name, i));
      PoolOf(kind).objects.push_back(&node.Add<UICurrencyAnimationObject>(kind));
    }
  }
}

void UICurrencyAnimationController::StartAnimation(CurrencyAnimation animation) {
  // Both places are read before the animation is moved from. tweenTo must be set, as it is used
  // without a check.
  const Vec3 source = SourceOf(animation);
  const Vec3 destination = animation.tweenTo->Position();
  const auto flight = std::make_shared<Flight>(Flight{std::move(animation), source, destination});
  // What the play pays while a popup is in front goes under it, as a flight under way when it
  // opened does. The rewards of popups and screens themselves are forced into sight, over it.
  flight->isUnderPopups = !flight->forceCurrencyObjectVisibility && IsAPopupInFront();
  // Counted before the delay, so a waiting flight also keeps an earlier one from being the last in
  // Complete.
  ++PoolOf(flight->currencyObject).flightsUnderWay;
  flights_.push_back(flight);
  if (UIVirtualCurrency* counter = CountingCounter(*flight)) {
    // Complete settles this same gain, so the two calls must stay paired.
    counter->AddIncoming(Gain(*flight));
  }
  GameAudio::Play(SoundClips::coinsAppear);
  CallAfter("InitiateAnimation", flight->delay, [this, flight] { TweenObject(flight, 0); });
}

void UICurrencyAnimationController::PlayCurrencyFlight(const CurrencyFlight& flight) {
  const CurrencyObject kind =
      flight.currency == VirtualCurrencyType::Gold ? CurrencyObject::Coin : CurrencyObject::Crystal;
  UIVirtualCurrency* counter = CounterOf(kind);
  // The counter's "+N" rises when the first object starts, by which time StartAnimation has added
  // the gain to it.
  StartAnimation({.currencyObject = kind,
                  .convertFromWorldPosition = flight.convertFromWorldPosition,
                  .useDefaultFromPoint = flight.useDefaultFromPoint,
                  .tweenFrom = flight.tweenFrom,
                  .tweenTo = &counter->FlightTarget(),
                  .valueAdded = flight.startValue,
                  .valueTotal = flight.total,
                  .delay = flight.delay,
                  .textDestinationValue = counter->TextVc(),
                  .actionOnAnimationStart = [counter] { counter->PrepareCurrencyAnimation(); },
                  .forceCurrencyObjectVisibility = flight.forceCurrencyObjectVisibility});
}

void UICurrencyAnimationController::AnimateText(CurrencyObject currencyObject,
                                                ui::Label& textDestinationValue,
                                                std::int64_t valueAdded, std::int64_t valueTotal) {
  Panels::vcCurrencyGold->ShowTextVcAdded();
  TextDestinationValueStart(textDestinationValue);
  TextDestinationValueFinish(textDestinationValue, valueAdded, valueTotal, currencyObject);
}

void UICurrencyAnimationController::DrawFlightsUnderPopups() {
  for (const FlightPtr& flight : flights_) {
    // Objects not yet launched need the flag: Launch clears the sorting order, so a flight with
    // three of its ten in the air would send the other seven over the popup.
    flight->isUnderPopups = true;
  }
  for (Pool& pool : pools_) {
    for (UICurrencyAnimationObject* object : pool.objects) {
      if (!object->IsFree()) {
        object->GetBox().SetSortingOrder(UnderPopupsSortingOrder());
      }
    }
  }
}

UICurrencyAnimationObject* UICurrencyAnimationController::GetInactiveObj(CurrencyObject kind) {
  const auto& objects = PoolOf(kind).objects;
  const auto free = std::ranges::find_if(objects, &UICurrencyAnimationObject::IsFree);
  return free == objects.end() ? nullptr : *free;
}

Vec3 UICurrencyAnimationController::SourceOf(const CurrencyAnimation& animation) const {
  if (animation.useDefaultFromPoint || !animation.tweenFrom) {
    return tAltFromPosition_.Position() + RandomInsideUnitCircle();
  }
  const Vec3 position = animation.tweenFrom->Position();
  // Flights move on the interface canvas, so a point in the world goes through the screen to get
  // there. Without a main camera it is used unconverted.
  if (animation.convertFromWorldPosition && Camera::Main()) {
    return ui::Canvas::ScreenToWorld(Camera::Main()->WorldToScreen(position));
  }
  return position;
}

// With the pool empty there is nothing to see, but the steps keep their times.
void UICurrencyAnimationController::TweenObject(const FlightPtr& flight, int index) {
  // Index 0 bursts for 0.2 s and index 9 for 0.2 + 0.04 * 9 = 0.56 s, so the objects leave the
  // burst one by one, and the last to start is also the last to end.
  const float burstSeconds = kFirstBurstSeconds + kDelayStepNextObject * index;
  Sequence& sequence = NewSequence(this);
  if (UICurrencyAnimationObject* object = GetInactiveObj(flight->currencyObject)) {
    // Visibility is judged for each object as it launches, so leaving the game screen midway hides
    // only those still to come.
    object->Launch(sequence, flight->source, flight->destination, burstSeconds,
                   flight->forceCurrencyObjectVisibility || IsGameScreenInView());
    // This must follow Launch, which clears the order.
    if (flight->isUnderPopups) {
      object->GetBox().SetSortingOrder(UnderPopupsSortingOrder());
    }
  }
  const auto begin = [this, flight, index] {
    if (index + 1 < kQtySpawnedObjects) {
      TweenObject(flight, index + 1);
    }
    if (index == 0) {
      CallIfSet(flight->actionOnAnimationStart);
      if (flight->textDestinationValue) {
        TextDestinationValueStart(*flight->textDestinationValue);
      }
    }
  };
  const auto arrive = [flight] {
    if (UIVirtualCurrency* counter = CounterOf(flight->currencyObject)) {
      counter->PlayParticleRipple();
    }
    GameAudio::Play(SoundClips::coinSample);
    CallIfSet(flight->actionOnEveryDestinationReached);
  };
  sequence.InsertCallback(burstSeconds + UICurrencyAnimationObject::kArrivalTime, arrive)
      .InsertCallback(burstSeconds + UICurrencyAnimationObject::kEndTime,
                      [this, flight, index] { OnObjectEnd(*flight, index); })
      .SetId("sequenceCurrencyAnimation")
      .OnStart(begin);
}

void UICurrencyAnimationController::OnObjectEnd(const Flight& flight, int index) {
  // Complete comes before the BumpVcIcon below, which then finds the final bump running and leaves
  // it alone.
  if (index == kQtySpawnedObjects - 1) {
    Complete(flight);
  } else if (index == 0) {
    CallIfSet(flight.actionOnFirstObjComplete);
  }
  if (UIVirtualCurrency* counter = CounterOf(flight.currencyObject)) {
    counter->BumpVcIcon();
  }
  CallIfSet(flight.actionOnEveryObjComplete);
}

void UICurrencyAnimationController::Complete(const Flight& flight) {
  const CurrencyObject kind = flight.currencyObject;
  // Lowered before the count is chosen, so it reaches 0 only for a flight with no other of its
  // kind started or waiting.
  const bool isLast = --PoolOf(kind).flightsUnderWay == 0;
  UIVirtualCurrency* counter = CounterOf(kind);
  if (counter) {
    counter->BumpVcIconFinished();
  }
  if (CountingCounter(flight)) {
    counter->SettleIncoming(Gain(flight));
  }
  GameAudio::Play(SoundClips::coinsHide);
  CallIfSet(flight.actionOnComplete);
  if (flight.textDestinationValue) {
    // The player may have spent since the flight began. A gain made since has a flight to come,
    // which counts it when it lands.
    const std::int64_t total =
        counter && isLast ? std::min(counter->Amount(), flight.valueTotal) : flight.valueTotal;
    // For the last flight with a total of 500, a player who has spent 100 holds 400 and the count
    // ends at 400. With 600 held after a later gain, it ends at 500.
    TextDestinationValueFinish(*flight.textDestinationValue, flight.valueAdded, total, kind);
  }
  ShopsAffordabilityCheck(kind);
  // The calling callback still holds the flight, so the reference stays good for the remaining
  // steps of OnObjectEnd.
  std::erase_if(flights_, [&flight](const FlightPtr& each) { return each.get() == &flight; });
}

void UICurrencyAnimationController::TextDestinationValueStart(ui::Label& text) {
  TweenTo(ui::ColorOf(text), ProjectConstants::colorGold, kTextFlashSeconds)
      .SetEase(Ease::InOutSine);
}

void UICurrencyAnimationController::TextDestinationValueFinish(ui::Label& text, std::int64_t from,
                                                               std::int64_t to,
                                                               CurrencyObject kind) {
  UIVirtualCurrency* counter = CounterOf(kind);
  // Going on from the number in view avoids a jump back: with 120 shown, a count from 100 to 150
  // runs from 120. A shown 0 leaves the caller's start in use.
  if (counter && counter->ShownValue() != 0) {
    from = counter->ShownValue();
  }
  const auto show = [counter, &text](std::int64_t value) {
    if (counter) {
      counter->ShowValue(value);
    }
    text.SetText(KiloFormat(value));
  };
  const std::string id =
      fmt::format("CurrencyAnimationValue{}", kKindNames[static_cast<int>(kind)]);
  // One count runs per kind; an earlier one would go on writing its own values into the same
  // counter.
  KillTweens(id);
  NewSequence(text)
      .Append(CountAmount(text, from, to, show))
      .Append(TweenTo(ui::ColorOf(text), kWhite, kTextFlashSeconds).SetEase(Ease::InOutSine))
      .SetId(id);
}

}  // namespace gb::ReviviZi
