#pragma once

#include "framework/core/core_service.h"

namespace gb::Vorlen::AppReviews {

class IAppReviewsService : public virtual ICoreService {
 public:
  static void Describe(TypeBuilder<IAppReviewsService>& type) {
    type.Name("Vorlen.AppReviews.IAppReviewsService")
        .Bases<ICoreService>()
        .ServiceIdentifyingType();
  }

  /// Whether a dialog appears is the store's decision, and is never reported.
  virtual void RequestReview() = 0;
};

class AndroidAppReviewsService final : public AsyncCoreService, public IAppReviewsService {
 public:
  static void Describe(TypeBuilder<AndroidAppReviewsService>& type) {
    type.Name("Vorlen.AppReviews.AndroidAppReviewsService").Bases<IAppReviewsService>();
    type.RequiredServices<>();
  }

  void RequestReview() override;

 private:
  void Initialize(std::function<void(bool)> callback) override;
  void Deinitialize(Action callback) override;
};

}  // namespace gb::Vorlen::AppReviews
