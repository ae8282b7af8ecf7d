#pragma once

#include "engine/scene/node.h"
#include "game/remote/remote_parameters.h"

namespace gb::ReviviZi {

/// Marks a label that invites to watch a video, which the remote configuration may hide.
class UIWatchAdText : public Component {
 public:
  /// The exceptions have a switch of their own, which is off by default.
  explicit UIWatchAdText(bool showOnEnable = true, bool isException = false)
      : showOnEnable_(showOnEnable), isException_(isException) {}

  void CheckVisibility() {
    GetNode().SetActive(isException_
                            ? RemoteParameters::GetParameter("showWatchAdExceptionLabel", false)
                            : RemoteParameters::GetParameter("showWatchAdLabel", true));
  }

 private:
  void OnEnable() override {
    if (showOnEnable_) {
      CheckVisibility();
    }
  }

  bool showOnEnable_;
  bool isException_;
};

}  // namespace gb::ReviviZi
