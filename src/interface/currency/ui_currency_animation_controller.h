#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/callback.h"
#include "engine/scene/scene_instance.h"
#include "game/ports/game_ports.h"
#include "interface/currency/ui_currency_animation_object.h"

namespace gb {

/// What a flight shows, and whom it tells.
struct CurrencyAnimation {
  CurrencyObject currencyObject = CurrencyObject::Coin;
  /// `tweenFrom` is a thing in the world, not a part of the interface.
  bool convertFromWorldPosition = false;
  /// Starts near the machine's mouth, as it also does without a `tweenFrom`.
  bool useDefaultFromPoint = false;
  Node* tweenFrom = nullptr;
  Node* tweenTo = nullptr;
  /// After the last object, `textDestinationValue` counts from the one to the other, if there is
  /// one.
  std::int64_t valueAdded = 0;
  std::int64_t valueTotal = 0;
  float delay = 0;
  Handle<ui::Label> textDestinationValue;
  Action actionOnAnimationStart;
  Action actionOnFirstObjComplete;
  Action actionOnEveryDestinationReached;
  Action actionOnEveryObjComplete;
  Action actionOnComplete;
  /// Otherwise the objects are seen only over the bare game screen.
  bool forceCurrencyObjectVisibility = false;
};

namespace ReviviZi {

/// Flies ten coins, crystals or keys to where they are counted. It only shows what the caller has
/// already granted. Flights may overlap, and every one of them runs all of its actions.
///
/// For gold and crystals, `GameManager::PlayGoldAnimation` and its twin are the short way.
class UICurrencyAnimationController : public ui::Widget,
                                      public SceneInstance<UICurrencyAnimationController>,
                                      public CurrencyDisplayPort {
 public:
  using CurrencyObject = gb::CurrencyObject;

  UICurrencyAnimationController();

  void StartAnimation(CurrencyAnimation animation);
  void PlayCurrencyFlight(const CurrencyFlight& flight) override;
  /// The objects now in the air go on under the popups layer, so that a popup opening now covers
  /// them. Those launched later fly in front of everything again.
  void DrawFlightsUnderPopups();
  /// The gold counter's "+N" and the count, without a flight.
  void AnimateText(CurrencyObject currencyObject, ui::Label& textDestinationValue,
                   std::int64_t valueAdded, std::int64_t valueTotal);

 private:
  struct Flight;
  using FlightPtr = std::shared_ptr<Flight>;

  struct Pool {
    std::vector<UICurrencyAnimationObject*> objects;
    int flightsUnderWay = 0;
  };

  Pool& PoolOf(CurrencyObject kind) { return pools_[static_cast<int>(kind)]; }
  UICurrencyAnimationObject* GetInactiveObj(CurrencyObject kind);
  Vec3 SourceOf(const CurrencyAnimation& animation) const;
  void TweenObject(const FlightPtr& flight, int index);
  void OnObjectEnd(const Flight& flight, int index);
  void Complete(const Flight& flight);
  void TextDestinationValueStart(ui::Label& text);
  void TextDestinationValueFinish(ui::Label& text, std::int64_t from, std::int64_t to,
                                  CurrencyObject kind);

  Node& tAltFromPosition_;
  std::array<Pool, 3> pools_;
  /// Started and not yet complete, waiting ones included.
  std::vector<FlightPtr> flights_;
};

}  // namespace ReviviZi

using ReviviZi::UICurrencyAnimationController;

}  // namespace gb
