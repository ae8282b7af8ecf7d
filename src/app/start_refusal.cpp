/*
 * Explains to the player why the game cannot start on its data folder. A failure's cause selects a
 * translated term, and its files and the data folder fill in the term's parameters. The same term
 * and parameters serve both the line on standard error and the popup. The popup runs in a small
 * world and frame loop of its own, since the game itself has not started.
 */
#include "app/start_refusal.h"

#include <fmt/core.h>

#include "base/text.h"
#include "cloud/popups/ui_popup_info.h"
#include "engine/input/window.h"
#include "engine/localization/localization.h"
#include "engine/localization/text_parameters.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "interface/game_screen/ui_screen_intro.h"
#include "interface/text/script_localization.h"
#include "platform/device/locale.h"

namespace gb::app {
namespace {

using platform::StoreCause;
namespace Terms = ScriptTerms::Start;

// Several causes may share a message, as the three that end in Gone do. The switch has no default,
// so a compiler can warn about a cause added without a term; the return after it covers values
// outside the enumeration.
std::string TermOf(StoreCause cause) {
  switch (cause) {
    case StoreCause::Damaged:
      return Terms::Damaged;
    case StoreCause::DiskFull:
      return Terms::DiskFull;
    case StoreCause::FileTooLarge:
      return Terms::FileTooLarge;
    case StoreCause::NotWritable:
      return Terms::NotWritable;
    case StoreCause::NotAFile:
      return Terms::NotAFile;
    case StoreCause::Link:
      return Terms::Link;
    case StoreCause::NotAFolder:
      return Terms::NotAFolder;
    case StoreCause::DanglingLink:
      return Terms::DanglingLink;
    case StoreCause::LinkLoop:
      return Terms::LinkLoop;
    case StoreCause::PathTooLong:
      return Terms::PathTooLong;
    case StoreCause::Gone:
    case StoreCause::Replaced:
    case StoreCause::FolderGone:
      return Terms::Gone;
    case StoreCause::InUse:
      return Terms::InUse;
    case StoreCause::DiskError:
      return Terms::DiskError;
  }
  return Terms::DiskError;
}

// FILE falls back to the data folder when the failure names no file. With files "a" and "b", FILE
// is "a" and FILES is "a, b".
TextParameters ParametersOf(const platform::StoreFailure& failure, const std::string& dataFolder) {
  return {{"FILE", failure.files.empty() ? dataFolder : failure.files.front()},
          {"FILES", Join(failure.files, ", ")},
          {"FOLDER", dataFolder}};
}

std::string SystemLanguage() {
  return platform::Locale::FromEnvironment().language;
}

// The game's own window and popup, over its title picture, with nothing of the game behind them.
void ShowInWindow(const platform::StoreFailure& failure, const std::string& dataFolder) {
  World world;
  Localization::Current().Restore("", SystemLanguage());
  auto opened = Window::Open({.title = "Grinder Bay"});
  // Without a display there is nothing more to do: ShowRefusal has already written the text to
  // standard error.
  if (!opened) {
    return;
  }
  Window& window = **opened;
  world.RegisterScene("refusal", [](Node& root) {
    Node& canvas = ui::AddCanvas(root, "canvasRefusal").GetNode();
    AddTitlePicture(canvas);
    ui::AddBox(canvas, "popupInfo").Hide().With<UIPopupInfo>();
  });
  // The scene is loaded and stepped once before the popup in it is fetched through `Instance`
  // below.
  world.LoadScene("refusal");
  world.Step(0);
  UIPopupInfo::Content content{.titleTerm = Terms::CannotStart,
                               .bodyTerm = TermOf(failure.cause),
                               .picture = "warning",
                               .okTerm = ScriptTerms::Labels::Quit,
                               .confirmation = [&world] { world.RequestQuit(); }};
  for (auto& [name, value] : ParametersOf(failure, dataFolder)) {
    content.bodyParameters.emplace_back(name, value);
  }
  UIPopupInfo::Instance().AnimateIn(std::move(content));
  // Ends when the window is closed, when the popup's button requests the quit, or when a frame
  // cannot be drawn.
  while (!window.Poll().quitRequested && !world.IsQuitRequested()) {
    world.Step(window.WaitForNextFrame());
    if (!window.Draw()) {
      break;
    }
  }
  world.UnloadScene();
}

}  // namespace

std::string RefusalText(const platform::StoreFailure& failure, const std::string& dataFolder) {
  // A separate Localization, so that producing the text leaves the shared current one as it was.
  Localization terms;
  terms.Restore("", SystemLanguage());
  return FillParameters(terms.Translate(TermOf(failure.cause)), ParametersOf(failure, dataFolder));
}

void ShowRefusal(const StartRefusal& refusal, const std::string& dataFolder, bool inWindow) {
  fmt::print(stderr, "grinder-bay: {} [{}]\n", RefusalText(refusal.failure, dataFolder),
             refusal.failure.message);
  if (inWindow) {
    ShowInWindow(refusal.failure, dataFolder);
  }
}

}  // namespace gb::app
