// The JSON reader, with the limits of text from outside and with tight ones that also refuse a key
// given twice.
#include "framework/serialization/json.h"

#include <stdexcept>
#include <string>

#include "base/diagnostics.h"
#include "fuzz/fuzz_target.h"

namespace {

using gb::Vorlen::InvalidJsonFormatException;
using gb::Vorlen::Json;

std::string Rewritten(std::string_view json, const Json::Limits& limits) {
  return Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(json, limits));
}

/// A document that was read is written, and what is written reads back to the same text. Only
/// the first writing may change it: it writes bytes that are not UTF-8 as U+FFFD, so that two keys
/// that differ only there become one. What is written ends with its document, so any shorter
/// piece of it is cut short, and refused.
void ReadWithin(std::string_view input, const Json::Limits& limits) {
  std::string first;
  try {
    first = Rewritten(input, limits);
  } catch (const InvalidJsonFormatException&) {
    return;
  }
  const std::string written = Rewritten(first, Json::kOwnFiles);
  if (const std::string again = Rewritten(written, Json::kOwnFiles); again != written) {
    throw std::logic_error("a document that was read does not read back as it was written:\n" +
                           written + "\n" + again);
  }
  for (const std::size_t length : {written.size() / 2, written.size() - 1}) {
    try {
      Json::GetPropertyTreeFromJson(written.substr(0, length), Json::kOwnFiles);
    } catch (const InvalidJsonFormatException&) {
      continue;
    }
    throw std::logic_error("a document cut short was read: " + written.substr(0, length));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (gb::SetLogSink([](gb::LogLevel, std::string_view) {}), true);
  (void)quiet;
  const std::string_view input = gb::fuzz::AsText(data, size);
  ReadWithin(input, {});
  ReadWithin(input,
             {.maxBytes = 4096, .maxDepth = 4, .maxEntries = 16, .refuseDuplicateKeys = true});
  return 0;
}
