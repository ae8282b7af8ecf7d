#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace gb {

/// Photographs a row of items. The arrow keys slide the camera from one to the next, C takes a
/// picture, and A takes one of each.
class IconsExportHelper : public Component {
 public:
  /// The pictures go into "IconsScreens" under `folder`.
  IconsExportHelper(std::vector<Handle<Node>> listOfItems, Node& cameraObject,
                    std::string folder = ".");

  int CurrentFocusedIndex() const { return currentFocusedIndex_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  /// Wraps around at both ends.
  void Focus(int index);
  void TakeScreenshot() const;
  Task<> PhotographAll();

  std::vector<Handle<Node>> listOfItems_;
  Handle<Node> cameraObject_;
  std::string folder_;
  int currentFocusedIndex_ = 0;
};

}  // namespace gb
