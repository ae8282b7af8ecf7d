#pragma once

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb {

/// The price tag over the waiting object. Its lettering is never opaque, so it stands on a pale
/// plate that grows with the text and fades with it.
class ValueTag : public ui::Widget {
 public:
  /// The lettering's alpha while the tag shows.
  static constexpr float kShownAlpha = 0.6f;

  ValueTag();

  ui::Label& Text() const { return textNextItemValue_; }

 private:
  void OnLateUpdate() override;

  ui::Group& plate_;
  ui::Label& textNextItemValue_;
};

}  // namespace gb
