#include "framework/platform_services/app_reviews_service.h"

#include "framework/logging/log.h"
#include "platform/sdk/app_review_sdk.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::Vorlen::AppReviews {

void AndroidAppReviewsService::Initialize(std::function<void(bool)> callback) {
  Log::Info("AndroidAppReviewsService::Initialize");
  callback(true);
}

void AndroidAppReviewsService::Deinitialize(Action callback) {
  Log::Info("AndroidAppReviewsService::Deinitialize");
  callback();
}

void AndroidAppReviewsService::RequestReview() {
  Log::Info("AndroidAppReviewsService::RequestReview");
  if (IsInitialized()) {
    platform::TellSdk(&platform::AppReviewSdk::RequestReview);
  }
}

}  // namespace gb::Vorlen::AppReviews
