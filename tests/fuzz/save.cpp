// A stored container: its binary form, and the text of a chunk read in the form it shows.
#include "base/diagnostics.h"
#include "data/register_types.h"
#include "framework/register_types.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    gb::SetLogSink([](gb::LogLevel, std::string_view) {});
    gb::Vorlen::RegisterCoreTypes();
    gb::Vorlen::Data::RegisterTypes();
    return true;
  }();
  (void)registered;
  gb::fuzz::ReadSave(gb::fuzz::AsText(data, size));
  gb::fuzz::ReadStoredText(gb::fuzz::AsText(data, size));
  return 0;
}
