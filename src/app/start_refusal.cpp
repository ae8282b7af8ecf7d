#include "app/start_refusal.h"

#include <fmt/core.h>

#include "base/text.h"
#include "engine/input/window.h"
#include "engine/localization/localization.h"
#include "engine/localization/text_parameters.h"
#include "interface/text/script_localization.h"
#include "platform/device/locale.h"

namespace gb::app {
namespace {

using platform::StoreCause;
namespace Terms = ScriptTerms::Start;

std::string_view TermOf(StoreCause cause) {
  switch (cause) {
    case StoreCause::Damaged:
      return Terms::Damaged;
    case StoreCause::DiskFull:
      return Terms::DiskFull;
    case StoreCause::NotWritable:
      return Terms::NotWritable;
    case StoreCause::NotAFile:
      return Terms::NotAFile;
    case StoreCause::PathTooLong:
      return Terms::PathTooLong;
    case StoreCause::Gone:
      return Terms::Gone;
    case StoreCause::InUse:
      return Terms::InUse;
    case StoreCause::DiskError:
      return Terms::DiskError;
  }
  return Terms::DiskError;
}

const Localization& SystemLanguage() {
  static Localization* terms = [] {
    auto* loaded = new Localization;
    loaded->Restore("", platform::Locale::FromEnvironment().language);
    return loaded;
  }();
  return *terms;
}

}  // namespace

std::string RefusalText(const platform::StoreFailure& failure, const std::string& dataFolder) {
  const std::string file = failure.files.empty() ? dataFolder : failure.files.front();
  return FillParameters(
      SystemLanguage().Translate(TermOf(failure.cause)),
      {{"FILE", file}, {"FILES", Join(failure.files, ", ")}, {"FOLDER", dataFolder}});
}

void ShowRefusal(const StartRefusal& refusal, const std::string& dataFolder, bool inWindow) {
  const std::string text = RefusalText(refusal.failure, dataFolder);
  fmt::print(stderr, "grinder-bay: {} [{}]\n", text, refusal.failure.message);
  if (inWindow) {
    ShowMessageBox(SystemLanguage().Translate(Terms::CannotStart),
                   fmt::format("{}\n\n{}", text, refusal.failure.message));
  }
}

}  // namespace gb::app
