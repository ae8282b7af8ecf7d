/*
 * Shows a notice with the path of the shared file: ShareFile records the call and leaves the view
 * to a Later callback, and a sequence slides the sheet in, waits, slides it out and destroys it.
 */
#include "standins/sdk/share_stand_in.h"

#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace gb::standins {
namespace {

constexpr int kCanvasOrder = 300;
constexpr float kSlideSeconds = 0.25f;
constexpr float kShownSeconds = 5;
constexpr float kHiddenY = 200;
constexpr float kShownY = -150;

}  // namespace

void ShareStandIn::ShareFile(const std::string& path) {
  Record("shareFile", {{"path", path}});
  Later([this, path] { ShowNotice(path); });
}

void ShareStandIn::ShowNotice(const std::string& path) {
  // A second share replaces a notice that is still up. The sequence below destroys the canvas
  // without emptying notice_, so this check relies on the handle telling that its node is gone.
  if (notice_) {
    notice_->Destroy();
  }
  auto& canvas = ui::AddCanvas(World::Current().PersistentRoot(), "shareSheet", kCanvasOrder);
  notice_ = canvas.GetNode();
  auto& sheet = ui::AddImage(canvas, "sheet", "rounded").Tint(Color::Hex(0x20242E));
  sheet.At(ui::kTop, 0, kHiddenY).Size(0, 230).StretchX(40);
  ui::AddLabel(sheet, "title", {.size = 44}, "Test share sheet: the picture was saved as")
      .Inset(40, 24, 40, 140);
  ui::AddLabel(sheet, "path", {.size = 38, .color = Color::Hex(0x9FD4FF), .rich = false}, path)
      .Inset(40, 94, 40, 24);

  // The notice lives for 0.25 + 5 + 0.25 = 5.5 seconds.
  NewSequence(canvas)
      .Append(ui::MoveYTo(sheet, kShownY, kSlideSeconds))
      .AppendInterval(kShownSeconds)
      .Append(ui::MoveYTo(sheet, kHiddenY, kSlideSeconds, Ease::InQuad))
      .OnComplete([&canvas] { canvas.GetNode().Destroy(); });
}

}  // namespace gb::standins
