#pragma once

#include <deque>
#include <optional>
#include <string>

#include "ads_sdk/revenue/revenue_milestones.h"
#include "engine/scene/component.h"
#include "platform/sdk/sdk_values.h"

namespace gb::ads {

/// Counts every paid impression towards the revenue milestones, and uploads its record.
///
/// Records go out one at a time, in order, from a queue that survives restarts. A record leaves the
/// queue only when the collector has answered with status 200; until then it is tried again, after
/// ever longer waits.
class AdImpressionTracker final : public Component {
 public:
  static constexpr const char* ServerVersion = "v1";

  void Initialize();
  void TrackImpression(platform::SdkValues impression, const std::string& adMediation,
                       std::optional<double> revenue);

 private:
  void LoadQueue();
  void SaveQueue() const;
  void StartSending();
  Task<> SendQueue();

  RevenueMilestones milestones_;
  std::deque<platform::SdkValues> impressionList_;
  Routine sender_;
};

}  // namespace gb::ads
