/*
 * Keeps the latest calls in a queue under a mutex and hands them out once, oldest first, as values
 * or as JSON.
 */
#include "standins/call_log.h"

#include <iterator>

#include "base/text.h"

namespace gb::standins {
namespace {

std::string ToJson(const Call& call) {
  std::string json = platform::ToJsonObject({{"service", call.service}, {"call", call.call}});
  // Goes in before the closing brace, so {"service":"a","call":"b"} ends in "b","args":{...}}.
  json.insert(json.size() - 1, ",\"args\":" + platform::ToJsonObject(call.args));
  return json;
}

}  // namespace

void CallLog::Record(std::string service, std::string call, platform::SdkValues args) {
  const std::lock_guard lock(mutex_);
  if (calls_.size() == kCapacity) {
    calls_.pop_front();
  }
  calls_.push_back({std::move(service), std::move(call), std::move(args)});
}

std::vector<Call> CallLog::Take() {
  const std::lock_guard lock(mutex_);
  std::vector<Call> taken(std::make_move_iterator(calls_.begin()),
                          std::make_move_iterator(calls_.end()));
  calls_.clear();
  return taken;
}

std::string CallLog::TakeAsJson() {
  std::vector<std::string> calls;
  // Take has released the lock by the time it returns, so the formatting does not hold up Record.
  for (const Call& call : Take()) {
    calls.push_back(ToJson(call));
  }
  return "[" + Join(calls, ",") + "]";
}

}  // namespace gb::standins
