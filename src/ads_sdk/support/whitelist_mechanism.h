/*
 * Asks the store SDK whether one of a fixed set of packages is installed, stopping at the first
 * hit.
 */
#pragma once

#include <algorithm>

#include "platform/sdk/sdk_lookup.h"
#include "platform/sdk/store_sdk.h"

namespace gb::ads {

struct WhitelistMechanism {
  /// Whether any of the social network's applications is installed.
  static bool IsFbInstalled() {
    constexpr const char* kPackages[] = {"com.facebook.orca", "com.facebook.mlite",
                                         "com.facebook.lite", "com.facebook.katana"};
    const auto* store = platform::FindSdk<platform::StoreSdk>();
    // Without a store SDK the answer is false, the same as when none is installed.
    return store && std::ranges::any_of(kPackages, [store](const char* package) {
             return store->IsInstalled(package);
           });
  }
};

}  // namespace gb::ads
