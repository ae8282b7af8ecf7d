#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdk/sdk_values.h"

namespace gb::standins {

struct Call {
  std::string service;
  std::string call;
  platform::SdkValues args;
};

/// What the stand-ins were asked. Safe on any thread.
class CallLog {
 public:
  /// Only so many of the latest calls are kept, since in normal play nobody takes them.
  static constexpr size_t kCapacity = 4096;

  void Record(std::string service, std::string call, platform::SdkValues args = {});

  /// The calls since they were last taken, oldest first.
  std::vector<Call> Take();
  /// The same as a JSON array of `{"service","call","args"}`.
  std::string TakeAsJson();

 private:
  std::mutex mutex_;
  std::deque<Call> calls_;
};

}  // namespace gb::standins
