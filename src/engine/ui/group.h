#pragma once

#include "engine/ui/box.h"

namespace gb::ui {

/// Fades and switches all that is below its node. Groups nest, and one that is faded out still
/// takes the pointer.
class Group final : public Widget, public Placeable<Group> {
 public:
  explicit Group(float alpha = 1) : alpha_(alpha) {}

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  /// When off, controls below still stop the pointer but do nothing.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  /// When off, the pointer goes through everything below.
  bool TakesPointer() const { return takesPointer_; }
  void SetTakesPointer(bool takes) { takesPointer_ = takes; }

 private:
  float alpha_;
  bool interactable_ = true;
  bool takesPointer_ = true;
};

inline Group& AddGroup(NodeRef parent, std::string name) {
  return AddBox(parent, std::move(name)).With<Group>();
}

}  // namespace gb::ui
