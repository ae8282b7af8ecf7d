/*
 * Assembles two node trees in code: the cloud popups with the reload manager under a root that
 * persists, and the title picture with the manager that waits for the progress in the boot scene.
 */
#include "cloud/boot/boot_scene.h"

#include "cloud/boot/data_container_manager.h"
#include "cloud/boot/reload_manager.h"
#include "cloud/popups/ui_popup_info.h"
#include "cloud/popups/ui_popup_loading.h"
#include "engine/ui/ui.h"
#include "interface/game_screen/ui_screen_intro.h"

namespace gb {
namespace {

/// Just over the scenes' own interface.
constexpr int kCanvasOrder = 1;

}  // namespace

void BuildCloudSave(Node& persistentRoot, std::string bootScene) {
  Node& canvas = ui::AddCanvas(persistentRoot, "canvasCloud", kCanvasOrder).GetNode();
  ui::AddBox(canvas, "popupLoading").Hide().With<UIPopupLoading>();
  ui::AddBox(canvas, "popupInfo").Hide().With<UIPopupInfo>();
  // Added after the popups, because ReloadManager::OnCreate asks for the instance of the loading
  // popup.
  persistentRoot.AddChild("reloadManager").Add<ReloadManager>(std::move(bootScene));
}

void BuildBootScene(Node& root, std::string gameScene) {
  AddTitlePicture(ui::AddCanvas(root, "canvasBoot").GetNode());
  root.Add<DataContainerManager>(std::move(gameScene));
}

}  // namespace gb
