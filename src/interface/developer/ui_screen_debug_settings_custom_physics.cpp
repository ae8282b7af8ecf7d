/*
 * Edits the custom physics preset in edited_, which OnCreate loads and OnDisable hands back and
 * saves. Each setting is a row with a minus button, a plus button and a value between them. The
 * two time steps are polled in OnUpdate, so holding a button keeps them moving, while the other
 * rows change once a click. Those click handlers write straight into edited_ through references,
 * so it has to live as long as the buttons do.
 */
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

namespace Terms = ScriptTerms::Developer;

/// For each frame that a button is held.
constexpr float kStep = 0.0001f;
// As a rate, the fixed step runs from about 111 steps a second (1 / 0.009) down to 20 (1 / 0.05).
constexpr float kShortestFixedTimestep = 0.009f;
constexpr float kLongestFixedTimestep = 0.05f;
constexpr float kLongestMaximum = 0.1f;

// The fixed step is shown with five decimals on opening and with four once it has been changed.
constexpr int kFirstFixedDecimals = 5;
constexpr int kFixedDecimals = 4;
constexpr int kMaximumDecimals = 6;

// In the order of their enumerations.
constexpr const char* kDetectionModes[] = {"Discrete", "Continuous", "ContinuousDynamic",
                                           "ContinuousSpeculative"};
constexpr const char* kInterpolations[] = {"None", "Interpolate", "Extrapolate"};
constexpr const char* kKnifeColliders[] = {"Mesh", "Box"};
constexpr const char* kFragmentColliders[] = {"Mesh", "Box", "Sphere"};

// Gives an unchanged name the same signature as the other spellings, so that it can be passed to
// MakeStepper.
std::string AsNamed(std::string_view name) {
  return std::string(name);
}

std::string InCapitalWords(std::string_view name) {
  return ToUpper(ReviviZi::Extensions::SplitCamelCase(name));
}

ui::Box& AddPage(UIScreen& screen) {
  screen.GetNode().Add<UITweensDebugSettingsCustomPhysics>(
      theme::AddBackdrop(screen, theme::kNight));
  return ui::AddColumn(screen, "rows", 14).Inset(0, 200, 0, theme::kBannerHeight).GetBox();
}

}  // namespace

// AddPage runs before the rest of the object is built, so it takes a plain UIScreen and may use
// only that part, which is ready by then.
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
  // Must come first: the rows below show the values in edited_ as they are built.
  edited_ = QualityController::Instance().PhysicsQualityDataCustom();
  fixedTimestep_ = AddRow("FixedTimestep", Terms::Fixed_Time_Step);
  fixedTimestep_.value->SetText(FormatDecimal(edited_.fixedTimestep, kFirstFixedDecimals));
  maximumAllowedTimestep_ = AddRow("MaximumAllowedTimestep", Terms::Maximum_Time_Step);
  SetMaximumAllowedTimestep(edited_.maximumAllowedTimestep);
  AddKnifeRows();
  AddFragmentRows();
}

void UIScreenDebugSettingsCustomPhysics::OnUpdate() {
  // Both values are read before any change. One button acts per frame, the first pressed in this
  // order. At 60 frames a second a held button moves its value by 0.006 each second.
  const float fixed = edited_.fixedTimestep;
  const float maximum = edited_.maximumAllowedTimestep;
  if (fixedTimestep_.decrease->IsPressed()) {
    SetFixedTimestep(std::max(fixed - kStep, kShortestFixedTimestep));
  } else if (fixedTimestep_.increase->IsPressed()) {
    SetFixedTimestep(std::min(fixed + kStep, kLongestFixedTimestep));
    // Keeps the maximum from falling below the fixed step, so it needs the new value, not the copy
    // above. With both at 0.02, one step makes them 0.0201. The maximum's own decrease stops at
    // the fixed step for the same reason.
    SetMaximumAllowedTimestep(std::max(maximum, edited_.fixedTimestep));
  } else if (maximumAllowedTimestep_.decrease->IsPressed()) {
    SetMaximumAllowedTimestep(std::max(maximum - kStep, fixed));
  } else if (maximumAllowedTimestep_.increase->IsPressed()) {
    SetMaximumAllowedTimestep(std::min(maximum + kStep, kLongestMaximum));
  }
}

void UIScreenDebugSettingsCustomPhysics::OnDisable() {
  // It may be going down with the scene.
  if (QualityController* quality = QualityController::FindInstance()) {
    quality->PhysicsQualityDataCustom() = edited_;
    quality->SaveDataQualityPhysicsCustom();
  }
}

UIScreenDebugSettingsCustomPhysics::Row UIScreenDebugSettingsCustomPhysics::AddRow(
    const std::string& setting, std::string titleTerm) {
  // The title's insets leave it 164 - 12 - 92 = 60 units of height, ending at 72, which is where
  // the value begins.
  auto& row = theme::AddWell(rows_, setting, 1060, 164);
  ui::AddLabel(row, "title", theme::Lettering(38, theme::kSunlight))
      .Term(std::move(titleTerm))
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
void UIScreenDebugSettingsCustomPhysics::MakeStepper(const Row& row, Enum& value,
                                                     std::span<const char* const> names,
                                                     int direction, Spelling firstSpelling) {
  // The value is held by reference, so a click edits the preset itself. The label pointer is
  // copied because the row passed in is often a temporary. The names are only viewed, so their
  // array must outlive the buttons.
  const auto move = [&value, names, label = row.value](int step, Spelling spell) {
    // Steps stop at both ends and don't wrap: with four names, 3 + 1 stays 3. The list must not be
    // empty.
    const int index = std::clamp<int>(static_cast<int>(value) + step, 0, names.size() - 1);
    value = static_cast<Enum>(index);
    label->SetText(spell(names[index]));
  };
  // A step of 0 shows the current value in its first spelling; clicks use InCapitalWords from then
  // on.
  move(0, firstSpelling);
  row.increase->Clicked.Subscribe(this, [move, direction] { move(direction, InCapitalWords); });
  row.decrease->Clicked.Subscribe(this, [move, direction] { move(-direction, InCapitalWords); });
}

void UIScreenDebugSettingsCustomPhysics::AddKnifeRows() {
  MakeStepper(AddRow("MovingKnifesCollisionDetectionMode", Terms::Knives_Collision_Detection),
              edited_.movingKnifeCollisionDetectionMode, kDetectionModes, 1, InCapitalWords);
  MakeStepper(AddRow("MovingKnifesRigidbodyInterpolation", Terms::Knives_Interpolation),
              edited_.movingKnifeRigidbodyInterpolation, kInterpolations, 1, ToUpper);
  // A direction of -1 turns the buttons round: plus goes from Box (1) to Mesh (0), and minus goes
  // back.
  MakeStepper(AddRow("MovingKnifesColliderType", Terms::Knives_Collider),
              edited_.movingKnifesColliderType, kKnifeColliders, -1, AsNamed);
}

void UIScreenDebugSettingsCustomPhysics::AddFragmentRows() {
  MakeStepper(AddRow("FragmentsCollisionDetectionMode", Terms::Fragments_Collision_Detection),
              edited_.fragmentCollisionDetectionMode, kDetectionModes, -1, ToUpper);
  MakeStepper(AddRow("FragmentsRigidbodyInterpolation", Terms::Fragments_Interpolation),
              edited_.fragmentRigidbodyInterpolation, kInterpolations, -1, ToUpper);
  MakeStepper(AddRow("FragmentsColliderType", Terms::Fragments_Collider),
              edited_.fragmentColliderType, kFragmentColliders, -1, ToUpper);
  AddCollisionSwitch();
}

void UIScreenDebugSettingsCustomPhysics::AddCollisionSwitch() {
  const Row row = AddRow("FragmentsCollision", Terms::Fragments_Collide);
  bool& collide = edited_.allowFragmentsToCollideWithEachother;
  const auto show = [&collide, label = row.value] { label->SetText(collide ? "TRUE" : "FALSE"); };
  show();
  // With two states either button simply flips the value, so plus doesn't stand for TRUE.
  for (ui::Button* button : {row.decrease, row.increase}) {
    button->Clicked.Subscribe(this, [&collide, show] {
      collide = !collide;
      show();
    });
  }
}

// Sets the value and its text together but checks no limits; OnUpdate clamps before calling.
void UIScreenDebugSettingsCustomPhysics::SetFixedTimestep(float seconds) {
  edited_.fixedTimestep = seconds;
  fixedTimestep_.value->SetText(FormatDecimal(seconds, kFixedDecimals));
}

void UIScreenDebugSettingsCustomPhysics::SetMaximumAllowedTimestep(float seconds) {
  edited_.maximumAllowedTimestep = seconds;
  maximumAllowedTimestep_.value->SetText(FormatDecimal(seconds, kMaximumDecimals));
}

}  // namespace gb
