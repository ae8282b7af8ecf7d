#include <fmt/core.h>
#include <malloc.h>

#include <csignal>
#include <cstdlib>
#include <exception>

#include "app/application.h"
#include "app/driver/script_driver.h"
#include "app/driver/script_source.h"
#include "app/program_cache.h"
#include "app/serve.h"
#include "app/start_refusal.h"
#include "base/diagnostics.h"
#include "platform/device/device.h"

namespace gb::app {
namespace {

constexpr int kCannotRun = 2;

/// A software graphics driver takes and frees megabytes in every frame. Left to itself, the C
/// library would give them back to the system each time, and the next frame would fault them in.
void KeepFreedMemory() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 8 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
}

int Play(const Options& options) try {
  KeepFreedMemory();
  PrepareProgramCache();
  std::optional<ScriptSource> script;
  if (options.script) {
    script.emplace(*options.script);
  }
  Application application(options);
  bool succeeded = true;
  if (script) {
    succeeded = RunScript(application, *script);
  } else {
    application.Run();
  }
  application.Quit();
  // Quitting saves last; what that save could not write is lost, and the exit must not say success.
  if (!platform::Prefs().LastSave()) {
    LogError("The game quits with progress that could not be saved.");
    succeeded = false;
  }
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const StartRefusal& refusal) {
  // Started from a desktop, the player sees no standard error. A script waits for no button.
  ShowRefusal(refusal, options.paths.persistentData, !options.window.headless && !options.script);
  return kCannotRun;
}

int Main(const Options& options) {
  SetVerboseLog(options.verbose);
  if (options.answer) {
    fmt::print("{}", *options.answer);
  } else if (options.servePort) {
    Serve(options.paths.persistentData, *options.servePort);
  } else {
    return Play(options);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace gb::app

int main(int argc, char** argv) try {
  // A reader of the answers that goes away must not cost the player a save.
  std::signal(SIGPIPE, SIG_IGN);
  // A write past the file-size limit then fails like one to a full disk, which every writer
  // survives.
  std::signal(SIGXFSZ, SIG_IGN);
  return gb::app::Main(*gb::app::ParseOptions(argc, argv));
} catch (const std::exception& fault) {
  fmt::print(stderr, "grinder-bay: {}\n", fault.what());
  return gb::app::kCannotRun;
}
