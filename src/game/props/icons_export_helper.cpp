/*
 * Moves a camera along a row of items and saves what it shows as PNG files. The keys and the
 * `PhotographAll` routine both go through `Focus`, which sets the index that `TakeScreenshot` puts
 * in the file name, so a picture is named after the item focused last.
 */
#include "game/props/icons_export_helper.h"

#include "base/clock.h"
#include "base/diagnostics.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/node.h"

namespace gb {

IconsExportHelper::IconsExportHelper(std::vector<Handle<Node>> listOfItems, Node& cameraObject,
                                     std::string folder)
    : listOfItems_(std::move(listOfItems)),
      cameraObject_(cameraObject),
      folder_(std::move(folder)) {}

void IconsExportHelper::OnCreate() {
  Clock::SetTimeScale(1);
  Focus(0);
}

void IconsExportHelper::OnUpdate() {
  const Input& input = Input::Current();
  if (input.KeyPressed(Key::Left)) {
    Focus(currentFocusedIndex_ - 1);
  }
  if (input.KeyPressed(Key::Right)) {
    Focus(currentFocusedIndex_ + 1);
  }
  if (input.KeyPressed(Key::C)) {
    TakeScreenshot();
  }
  if (input.KeyPressed(Key::A)) {
    // Ends a run still under way, so that two runs don't move the camera in turn.
    StopRoutines();
    StartRoutine(PhotographAll());
  }
}

void IconsExportHelper::Focus(int index) {
  const int count = static_cast<int>(listOfItems_.size());
  if (count == 0) {
    return;
  }
  // Adding `count` keeps the remainder from going negative one step below zero: with 5 items, -1
  // becomes 4, and 5 becomes 0.
  currentFocusedIndex_ = (index + count) % count;
  Vec3 position = cameraObject_->Position();
  position.x = listOfItems_[currentFocusedIndex_]->Position().x;
  cameraObject_->SetPosition(position);
}

void IconsExportHelper::TakeScreenshot() const {
  const Result<Image> picture = Graphics::Current().Capture();
  const Result<> saved = picture
                             ? picture->SavePng(fmt::format("{}/IconsScreens/shredder_item_{}.png",
                                                            folder_, currentFocusedIndex_))
                             : picture.GetError();
  // A failed capture and a failed write both end up here; the error is only logged, so
  // `PhotographAll` goes on to the next item.
  if (!saved) {
    LogError("{}", saved.GetError().message);
  }
}

Task<> IconsExportHelper::PhotographAll() {
  constexpr double kSecondsBetweenPictures = 2;
  for (int index = 0; index < std::ssize(listOfItems_); ++index) {
    Focus(index);
    TakeScreenshot();
    co_await Seconds(kSecondsBetweenPictures);
  }
}

}  // namespace gb
