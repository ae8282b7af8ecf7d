#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/event.h"
#include "standins/call_log.h"
#include "standins/switches.h"

namespace gb::standins {

/// What all stand-ins share.
struct Outside {
  Switches switches;
  Event<> SwitchesChanged;
  CallLog calls;
};

/// Base of the desktop's stand-ins for outside SDKs.
class StandIn : public virtual Trackable {
 protected:
  /// `service` names it in the call log, and names its memory.
  StandIn(Outside& outside, std::string service)
      : outside_(outside), service_(std::move(service)) {}

  const Switches& GetSwitches() const { return outside_.switches; }
  void Record(std::string call, platform::SdkValues args = {}) const;
  /// The arguments under which an event is recorded: "event", and then its parameters.
  static platform::SdkValues Named(const std::string& event, const platform::SdkValues& parameters);
  /// A stand-in never answers inside the call: this runs the answer at the start of the next frame.
  void Later(Action answer) const;

  /// What the SDK would keep on its own side from run to run, apart from the game's store.
  platform::SdkValues Recall() const;
  void Remember(const platform::SdkValues& values) const;
  /// A random identifier that stays the same for this data folder.
  std::string LastingId() const;

 private:
  std::string MemoryPath() const;

  Outside& outside_;
  std::string service_;
};

}  // namespace gb::standins
