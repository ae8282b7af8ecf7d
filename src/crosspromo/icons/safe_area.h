#pragma once

#include "engine/ui/box.h"

namespace gb::Vorlen::CrossPromo {

/// A box that keeps its content inside the part of the display that nothing covers.
class SafeArea final : public ui::Widget {
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;
};

}  // namespace gb::Vorlen::CrossPromo
