// The game host's answers, read as the client reads them: the envelope, a data point with its
// contents and aliases, and the masking of credentials before the text is logged.
#include "base/diagnostics.h"
#include "cloud/data_points/data_point_response.h"
#include "cloud/game_host/request_form.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gb::Vorlen;
  static const bool quiet = (gb::SetLogSink([](gb::LogLevel, std::string_view) {}), true);
  (void)quiet;
  const std::string_view input = gb::fuzz::AsText(data, size);
  GameHost::MaskCredentials(input);
  std::shared_ptr<PropertyTree> envelope;
  try {
    envelope = Json::GetPropertyTreeFromJson(input, GameHost::kAnswerLimits);
  } catch (const InvalidJsonFormatException&) {
    return 0;
  }
  GameHost::StartSessionResponse session;
  session.DeserializeFromPropertyTree(*envelope);
  DataPoints::DataPointResponse dataPoint;
  dataPoint.DeserializeFromPropertyTree(*envelope);
  return 0;
}
