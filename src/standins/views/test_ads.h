#pragma once

#include <string>

#include "base/callback.h"

namespace gb {
class Node;
}

namespace gb::standins {

/// How long a rewarded test video plays, in seconds of real time.
inline constexpr int kTestVideoSeconds = 5;

struct TestAdCallbacks {
  /// A video has played to its end. It stays on screen until it is closed.
  Action completed;
  Action clicked;
  Action closed;
};

// Both cover the screen, and can be closed at any time.
void ShowTestVideo(const std::string& placement, TestAdCallbacks callbacks);
void ShowTestInterstitial(const std::string& placement, TestAdCallbacks callbacks);

/// Along the bottom of the screen, until its node is switched off or destroyed.
Node& ShowTestBanner(Action clicked);

}  // namespace gb::standins
