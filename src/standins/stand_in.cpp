#include "standins/stand_in.h"

#include "base/diagnostics.h"
#include "base/files.h"
#include "base/random_guid.h"
#include "engine/scene/world.h"
#include "platform/device/device.h"

namespace gb::standins {
void StandIn::Record(std::string call, platform::SdkValues args) const {
  outside_.calls.Record(service_, std::move(call), std::move(args));
}

platform::SdkValues StandIn::Named(const std::string& event,
                                   const platform::SdkValues& parameters) {
  platform::SdkValues args{{"event", event}};
  for (const auto& [key, value] : parameters) {
    args.Add(key, value);
  }
  return args;
}

void StandIn::Later(Action answer) const {
  World::Current().Post(this, std::move(answer));
}

platform::SdkValues StandIn::Recall() const {
  return platform::ParseJsonObject(ReadFile(MemoryPath()).ValueOr(""))
      .value_or(platform::SdkValues{});
}

void StandIn::Remember(const platform::SdkValues& values) const {
  if (const Result<> written = WriteFile(MemoryPath(), platform::ToJsonObject(values)); !written) {
    LogWarning("{}", written.GetError().message);
  }
}

// A failed write only logs a warning, so the next call may then make a different id.
std::string StandIn::LastingId() const {
  platform::SdkValues memory = Recall();
  if (!memory.Contains("id")) {
    memory.Add("id", RandomGuid());
    Remember(memory);
  }
  return platform::ToText(memory["id"]);
}

std::string StandIn::MemoryPath() const {
  return fmt::format("{}/outside/{}.json", platform::Device::Current().Paths().persistentData,
                     service_);
}

}  // namespace gb::standins
