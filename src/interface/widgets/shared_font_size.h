#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/node.h"
#include "engine/ui/fwd.h"

namespace gb {

/// Labels that stand side by side read as one row: each shrinks to fit its box as usual, and then
/// all of them take the smallest of those sizes. They are measured again whenever a text, a box or
/// the language changes. The labels must lie under this component's node.
class SharedFontSize : public Component {
 public:
  SharedFontSize& Add(ui::Label& label);

 private:
  struct Member {
    ui::Label* label;
    /// The size of the label's own style.
    float size;
    std::string text;
    Vec2 box{0, 0};
  };

  void OnLateUpdate() override;
  bool HasChanged();

  std::vector<Member> members_;
};

/// One label that shows one of several terms at a time: the size, up to `size`, at which each of
/// them fits its box in the current language, so that it keeps its size from one to the next.
/// Leaves the label showing the last term.
float FittingSize(ui::Label& label, std::span<const char* const> terms, float size);

}  // namespace gb
