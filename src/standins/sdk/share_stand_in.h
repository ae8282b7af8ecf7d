#pragma once

#include "base/handle.h"
#include "engine/scene/node.h"
#include "platform/sdk/share_sdk.h"
#include "standins/stand_in.h"

namespace gb::standins {

/// A share sheet that sends nothing: for a few seconds it tells where the file lies.
class ShareStandIn final : public StandIn, public platform::ShareSdk {
 public:
  explicit ShareStandIn(Outside& outside) : StandIn(outside, "share") {}

  void ShareFile(const std::string& path) override;

 private:
  void ShowNotice(const std::string& path);

  Handle<Node> notice_;
};

}  // namespace gb::standins
