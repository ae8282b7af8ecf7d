#pragma once

#include "platform/sdk/app_review_sdk.h"
#include "standins/stand_in.h"

namespace gb::standins {

/// A store that always decides to show nothing.
class AppReviewStandIn final : public StandIn, public platform::AppReviewSdk {
 public:
  explicit AppReviewStandIn(Outside& outside) : StandIn(outside, "appReview") {}

  void RequestReview() override { Record("requestReview"); }
};

}  // namespace gb::standins
