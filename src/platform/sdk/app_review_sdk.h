#pragma once

namespace gb::platform {

/// The store's rating flow. Whether it shows anything is the store's affair.
class AppReviewSdk {
 public:
  virtual ~AppReviewSdk() = default;

  virtual void RequestReview() = 0;
};

}  // namespace gb::platform
