#pragma once

#include <string>

namespace gb::ads {

enum class Storefront { GooglePlayStore };

constexpr Storefront GetCurrentStorefront() {
  return Storefront::GooglePlayStore;
}

// Views of another platform's store, which do nothing here.

struct IOSReviewController {
  static void RequestReview() {}
};

struct StoreNativeView {
  static void ShowAppInStore(const std::string& /*appId*/) {}
};

}  // namespace gb::ads
