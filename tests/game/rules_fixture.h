/*
 * Gives the rule tests a game whose screens are replaced by a recorder. The rules call the ports,
 * RecordingScreens notes each request, and a test compares the notes with what it expects.
 * RulesTest adds shortcuts for starting with ads, shredding, tapping and reading events.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/inspection.h"
#include "game/ports/game_ports.h"
#include "game/project_constants.h"
#include "game/sdk/duder_uzurido.h"
#include "support/game_fixture.h"

namespace gb {

using testing::ElementsAre;
using testing::IsEmpty;

// Catalogue ids; both objects are among the four that are free from the start.
constexpr int kMug = 0;
constexpr int kBrick = 3;

constexpr TimeSpan Minutes(double minutes) {
  return TimeSpan::FromMinutes(minutes);
}

/// Notes what the rules ask of the screens.
struct RecordingScreens : NavigationPort,
                          GameScreenPort,
                          LoadingOverlayPort,
                          FloatingGiftPort,
                          ChallengesPort {
  // The ports are given this very object, so it has to stay where it is; a copy would not be
  // connected.
  RecordingScreens() {
    GamePorts::navigation.Connect(this);
    GamePorts::gameScreen.Connect(this);
    GamePorts::loadingOverlay.Connect(this);
    GamePorts::floatingGift.Connect(this);
    GamePorts::challenges.Connect(this);
  }

  void ShowPopup(PopupId popup) override { popups.push_back(popup); }
  /// Nothing claims a popup here, so the last one asked for stays up until they are cleared.
  PopupId CurrentPopup() const override { return popups.empty() ? PopupId::None : popups.back(); }
  ViewType CurrentViewType() const override {
    return popups.empty() ? ViewType::Screen : ViewType::Popup;
  }
  void SetNextItemValue(const std::string& value) override { nextValue = value; }
  void TweenInButtonSlotMachine() override { ++slotButtonArrivals; }
  void Enable(bool) override { overlayIsUp = true; }
  void Disable() override { overlayIsUp = false; }
  void TweenGift() override { ++gifts; }
  void AddGamePointPlayer() override { ++challengePoints; }

  // Every popup asked for, in order. The recorder never removes one, so a test sees the whole
  // history, and CurrentViewType stays at Popup after the first.
  std::vector<PopupId> popups;
  std::string nextValue;
  bool overlayIsUp = false;
  int slotButtonArrivals = 0;
  int gifts = 0;
  int challengePoints = 0;
};

// The recorder is a member, so its ports are connected before a test's body can start the game.
class RulesTest : public GameTest {
 protected:
  /// Past the tutorial, and with videos to be had.
  void StartWithAds() {
    // The tutorial is skipped before the start, and the wait is needed because a video becomes
    // available only some time later.
    SkipTutorial();
    StartGame();
    ASSERT_TRUE(RunUntil([] { return DUDERUzurido::IsVideoAvailable(VideoVariant::Diamond); }));
  }

  /// Finishes the waiting object without the wait for the knives.
  static void ShredAtOnce(int objects = 1) {
    for (int count = 0; count < objects; ++count) {
      // Fetched anew in each round, since discarding one object makes way for the next. The finish
      // is announced first, while the object still exists to be paid for.
      ShreddedObject& object = Waiting();
      object.NotifyFinished(true);
      object.Discard();
    }
  }

  void Tap(std::string_view name) {
    // A step lies between press and release, so that the interface sees the pointer down before it
    // goes up.
    Input::Current().Submit(PointerPress{*ui::FindTapPoint(name)});
    Step();
    LetGo();
  }

  // The names of the logged events, in the order they were sent.
  std::vector<std::string> Events() { return Calls("analytics", "logEvent", "event"); }

  RecordingScreens screens;
};

}  // namespace gb
