#pragma once

#include <string_view>

#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "support/core_fixture.h"
#include "support/stand_ins_fixture.h"

namespace gb {

/// The framework with all of its own services, over the stand-ins.
class ServicesTest : public WithCore<StandInsTest> {
 protected:
  /// Frames enough for every stand-in to answer what a start asks.
  static constexpr int kSettlingFrames = 8;

  ServicesTest() { Vorlen::RegisterTypes(); }

  /// Starts with the shipped nodes of these services, changed by the documents. No stand-in has
  /// answered yet.
  template <class... Documents>
  void StartServices(const Documents&... documents) {
    ASSERT_TRUE(StartCore(ShippedNode("consent"), ShippedNode("usercentrics"),
                          ShippedNode("facebook"), ShippedNode("CoreAssets"),
                          ShippedNode("core_applicationMetadata"), documents...));
  }

  void Settle() { Step(kSettlingFrames); }

  template <class Service>
  static Service& Get() {
    return *Vorlen::Core::GetService<Service>();
  }

  void SetSwitch(std::string_view key, std::string_view value) {
    outside->SetSwitch(key, value).OrThrow();
  }

  static bool CanTap(std::string_view name) { return bool(ui::FindTapPoint(name)); }

  void Tap(std::string_view name) {
    Input::Current().Submit(PointerPress{*ui::FindTapPoint(name)});
    Input::Current().Submit(PointerRelease{});
    Step(2);
  }
};

}  // namespace gb
