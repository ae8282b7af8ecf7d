#include "interface/developer/ui_screen_debug_settings_custom_physics.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "game/settings/quality_controller.h"
#include "interface/navigation/panels_manager.h"
#include "interface/navigation/screen_fade.h"
#include "interface/theme/theme.h"
#include "interface/widgets/extensions.h"

namespace gb {
namespace {

using ReviviZi::Extensions::SplitCamelCase;

/// For each frame that a button is held.
constexpr float kStep = 0.0001f;
constexpr float kShortestFixedTimestep = 0.009f;
constexpr float kLongestFixedTimestep = 0.05f;
constexpr float kLongestMaximum = 0.1f;

// In the order of their enumerations.
constexpr const char* kDetectionModes[] = {"Discrete", "Continuous", "ContinuousDynamic",
                                           "ContinuousSpeculative"};
constexpr const char* kInterpolations[] = {"None", "Interpolate", "Extrapolate"};
constexpr const char* kKnifeColliders[] = {"Mesh", "Box"};
constexpr const char* kFragmentColliders[] = {"Mesh", "Box", "Sphere"};

ui::Box& AddPage(UIScreen& screen) {
  screen.GetNode().Add<UITweensDebugSettingsCustomPhysics>(
      theme::AddBackdrop(screen, theme::kNight));
  return ui::AddColumn(screen, "rows", 14).Inset(0, 200, 0, theme::kBannerHeight).GetBox();
}

}  // namespace

UIScreenDebugSettingsCustomPhysics::UIScreenDebugSettingsCustomPhysics()
    : UIScreen(ScreenId::DebugSettingsCustomPhysics), rows_(AddPage(*this)) {
  theme::AddRoundButton(this, "buttonHide", "back", theme::kOrange)
      .At(ui::kTopLeft, 96, -104)
      .OnClick(this, [this] { Hide(); });
}

void UIScreenDebugSettingsCustomPhysics::Hide() {
  if (!PanelsManager::Instance().IsTweening()) {
    PanelsManager::Instance().HideScreenOnFront();
  }
}

void UIScreenDebugSettingsCustomPhysics::OnCreate() {
  edited_ = QualityController::Instance().PhysicsQualityDataCustom();
  fixedTimestep_ = AddRow("FixedTimestep");
  maximumAllowedTimestep_ = AddRow("MaximumAllowedTimestep");
  ShowTimesteps();
  AddStepper("MovingKnifesCollisionDetectionMode", edited_.movingKnifeCollisionDetectionMode,
             kDetectionModes, 1);
  AddStepper("MovingKnifesRigidbodyInterpolation", edited_.movingKnifeRigidbodyInterpolation,
             kInterpolations, 1);
  AddStepper("MovingKnifesColliderType", edited_.movingKnifesColliderType, kKnifeColliders, -1);
  AddStepper("FragmentsCollisionDetectionMode", edited_.fragmentCollisionDetectionMode,
             kDetectionModes, -1);
  AddStepper("FragmentsRigidbodyInterpolation", edited_.fragmentRigidbodyInterpolation,
             kInterpolations, -1);
  AddStepper("FragmentsColliderType", edited_.fragmentColliderType, kFragmentColliders, -1);
  AddCollisionSwitch();
}

void UIScreenDebugSettingsCustomPhysics::OnUpdate() {
  float& fixed = edited_.fixedTimestep;
  float& maximum = edited_.maximumAllowedTimestep;
  if (fixedTimestep_.decrease->IsPressed()) {
    fixed = std::max(fixed - kStep, kShortestFixedTimestep);
  } else if (fixedTimestep_.increase->IsPressed()) {
    fixed = std::min(fixed + kStep, kLongestFixedTimestep);
    maximum = std::max(maximum, fixed);
  } else if (maximumAllowedTimestep_.decrease->IsPressed()) {
    maximum = std::max(maximum - kStep, fixed);
  } else if (maximumAllowedTimestep_.increase->IsPressed()) {
    maximum = std::min(maximum + kStep, kLongestMaximum);
  }
  ShowTimesteps();
}

void UIScreenDebugSettingsCustomPhysics::OnDisable() {
  // It may be going down with the scene.
  if (QualityController* quality = QualityController::FindInstance()) {
    quality->PhysicsQualityDataCustom() = edited_;
    quality->SaveDataQualityPhysicsCustom();
  }
}

UIScreenDebugSettingsCustomPhysics::Row UIScreenDebugSettingsCustomPhysics::AddRow(
    const std::string& setting) {
  auto& row = theme::AddWell(rows_, setting, 1060, 164);
  ui::AddLabel(row, "title", theme::Lettering(38, theme::kSunlight), SplitCamelCase(setting))
      .SingleLine()
      .Inset(160, 12, 160, 92);
  const auto addArrow = [&](const char* suffix, const char* icon, float x) {
    auto& button = theme::AddRoundButton(row, "button" + setting + suffix, icon, theme::kBlue, 120);
    return &button.At(x, 0).Control();
  };
  return {addArrow("ValueDecrease", "minus", -446), addArrow("ValueIncrease", "plus", 446),
          &ui::AddLabel(row, "labelValue" + setting, theme::kBodyText).Inset(160, 72, 160, 14)};
}

template <class Enum>
void UIScreenDebugSettingsCustomPhysics::AddStepper(const std::string& setting, Enum& value,
                                                    std::span<const char* const> names,
                                                    int direction) {
  const Row row = AddRow(setting);
  const auto move = [&value, names, label = row.value](int step) {
    const int index = std::clamp<int>(static_cast<int>(value) + step, 0, names.size() - 1);
    value = static_cast<Enum>(index);
    label->SetText(ToUpper(SplitCamelCase(names[index])));
  };
  move(0);
  row.increase->Clicked.Subscribe(this, [move, direction] { move(direction); });
  row.decrease->Clicked.Subscribe(this, [move, direction] { move(-direction); });
}

void UIScreenDebugSettingsCustomPhysics::AddCollisionSwitch() {
  const Row row = AddRow("FragmentsCollision");
  bool& collide = edited_.allowFragmentsToCollideWithEachother;
  const auto show = [&collide, label = row.value] { label->SetText(collide ? "TRUE" : "FALSE"); };
  show();
  for (ui::Button* button : {row.decrease, row.increase}) {
    button->Clicked.Subscribe(this, [&collide, show] {
      collide = !collide;
      show();
    });
  }
}

void UIScreenDebugSettingsCustomPhysics::ShowTimesteps() {
  fixedTimestep_.value->SetText(FormatDecimal(edited_.fixedTimestep, 5));
  maximumAllowedTimestep_.value->SetText(FormatDecimal(edited_.maximumAllowedTimestep, 6));
}

}  // namespace gb
