/*
 * Builds a column of four sections (graphics, physics, switches and commands) and ties their
 * controls to the managers that do the work. OnEnable copies the stored choices into the toggles
 * while togglesSetup_ is true, which keeps the toggles' handlers from acting on them as if the
 * player had tapped. After that a tap goes straight to QualityController or SettingsManager. The
 * command buttons grant currency, step the backdrop, open the physics editor or wipe the save.
 * Leaving goes through Hide, for the round button and the back key alike.
 */
#include "interface/developer/ui_screen_debug_settings.h"

#include <fmt/format.h>

#include "game/loop/game_manager.h"
#include "game/progression/progression_manager.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/scene/camera_gradient_tweener.h"
#include "game/settings/quality_controller.h"
#include "game/settings/settings_manager.h"
#include "interface/currency/ui_virtual_currency.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/navigation/screen_fade.h"
#include "interface/theme/theme.h"
#include "interface/widgets/extensions.h"
#include "interface/widgets/shared_font_size.h"
#include "platform/device/device.h"

namespace gb {
namespace {

using GraphicsQuality = QualityController::GraphicsQuality;
using PhysicsQuality = QualityController::PhysicsQuality;

constexpr int kColumns = 3;
constexpr Vec2 kCell{344, 100};
constexpr Vec2 kSpacing{14, 8};
constexpr float kTapTarget = 100;
/// All four graphics presets fit on one row.
constexpr int kGraphicsColumns = 4;
// Three cells and the two gaps between them: 3 * 344 + 2 * 14 = 1060.
constexpr float kRowWidth = kColumns * kCell.x + (kColumns - 1) * kSpacing.x;
constexpr int kGoldGrants[] = {100'000, 5'000'000, 100'000'000};
constexpr int kCrystalGrants[] = {5'000, 5'000'000, 100'000'000};

namespace Terms = ScriptTerms::Developer;
namespace SettingsTerms = ScriptTerms::Settings;

// The terms of the presets, in the order of their enumerations.
constexpr const char* kGraphicsCaptions[] = {
    SettingsTerms::Quality_Low, SettingsTerms::Quality_Medium, SettingsTerms::Quality_High,
    SettingsTerms::Quality_Ultra};
// Custom must stay first: a caption's position becomes its PhysicsQuality value, and
// RefreshCustomQuality takes the front toggle to be the custom one.
constexpr const char* kPhysicsCaptions[] = {Terms::Custom,
                                            SettingsTerms::Quality_Very_Low,
                                            SettingsTerms::Quality_Low,
                                            SettingsTerms::Quality_Medium,
                                            SettingsTerms::Quality_High,
                                            SettingsTerms::Quality_Ultra};

/// Buttons whose operations do nothing: the name of each, and the term of its caption.
constexpr std::pair<const char*, const char*> kIdleButtons[] = {
    {"buttonStandardItemsLock", Terms::Lock_Items},
    {"buttonStandardItemsUnlock", Terms::Unlock_Items},
    {"buttonSpecialItemsLock", Terms::Lock_Specials},
    {"buttonSpecialItemsUnlock", Terms::Unlock_Specials},
    {"buttonChallengeFinish", Terms::Finish_Challenge},
    {"buttonChallengeNext", Terms::Next_Challenge},
    {"buttonChallengeAddFreeEntry", Terms::Add_Free_Entry}};

/// The grants, the two backdrop steps, the physics editor, the idle buttons and the reset.
constexpr int kCommandCount =
    std::size(kGoldGrants) + std::size(kCrystalGrants) + 3 + std::size(kIdleButtons) + 1;

// Shares the same row width among any number of columns, so sections line up at both edges: 3
// columns give 344 each, 4 give (1060 - 42) / 4 = 254.5.
float CellWidth(int columns) {
  return (kRowWidth - (columns - 1) * kSpacing.x) / columns;
}

// The grid's height is fixed here from the cell count, before any cell exists, so the caller must
// pass as many as it will add. The title goes into the page first, to stand above its grid.
ui::Box& AddSection(ui::Box& page, std::string titleTerm, int cells, int columns = kColumns) {
  ui::AddLabel(page, "title", theme::Lettering(42, theme::kSunlight))
      .Term(std::move(titleTerm))
      .Size(600, 52);
  // Rounds up, so a last row that is only partly filled still gets its height: 17 cells in 3
  // columns make (17 + 2) / 3 = 6 rows.
  const int rows = (cells + columns - 1) / columns;
  return ui::AddGrid(page, "section", columns, kSpacing)
      .Align(ui::kTopLeft)
      .Size(kRowWidth + kSpacing.x, rows * (kCell.y + kSpacing.y))
      .GetBox();
}

/// Every row of a section reads at one size: that of its tightest label.
void ShareSizeByRow(ui::Box& section, int columns) {
  // Looks at the children as they are now, so it has to run once the section is full. Each row
  // gets its own SharedFontSize on the section's node. With 17 cells and 3 columns the last row
  // starts at 15 and holds two. Every cell needs a label inside it, since the first one found is
  // taken unchecked.
  const auto& cells = section.GetNode().Children();
  for (size_t first = 0; first < cells.size(); first += columns) {
    auto& row = section.GetNode().Add<SharedFontSize>();
    for (size_t i = first; i < std::min(cells.size(), first + columns); ++i) {
      row.Add(*cells[i]->GetAllInChildren<ui::Label>().front());
    }
  }
}

/// A hollow with a caption, and room for a control of that width on its left.
ui::Image& AddCell(ui::Box& section, std::string captionTerm, float controlWidth,
                   float width = kCell.x) {
  auto& cell = theme::AddWell(section, "cell", width, kCell.y);
  ui::AddLabel(cell, "caption", theme::Lettering(36))
      .Term(std::move(captionTerm))
      .SingleLine()
      .Inset(controlWidth, 6, 16, 6);
  return cell;
}

/// Give it a term or a text.
theme::Button& AddCommand(ui::Box& grid, std::string name, theme::Tone tone) {
  auto& button = theme::AddButton(grid, std::move(name), tone).Size(kCell.x, kCell.y);
  button.Label().FontSize(38);
  return button;
}

// A stored number that names no toggle leaves them all off.
void Select(const std::vector<ui::Toggle*>& group, int index) {
  // The chosen toggle is also locked, so a tap can't switch it off and leave the group with no
  // choice. The others are unlocked, which frees the one chosen before.
  for (int i = 0; i < std::ssize(group); ++i) {
    group[i]->SetOn(i == index);
    group[i]->SetInteractable(i != index);
  }
}

}  // namespace

UIScreenDebugSettings::UIScreenDebugSettings() : UIScreen(ScreenId::DebugSettings) {
  GetNode().Add<UITweensDebugSettings>(theme::AddBackdrop(this, theme::kNight));
  theme::AddRoundButton(this, "buttonHide", "close", theme::kOrange)
      .At(ui::kTopLeft, 96, -104)
      .OnClick(this, [this] { Hide(); });
  ui::Box& page = ui::AddColumn(this, "page", 8).Inset(0, 200, 0, theme::kBannerHeight).GetBox();
  AddQualityChoices(page);
  AddSwitches(page);
  // Grants and actions fill this one grid, in the order of the two calls below. A button added to
  // or taken from either must be reflected in kCommandCount, which now comes to 17, or the section
  // gets the wrong height.
  ui::Box& commands = AddSection(page, Terms::Commands, kCommandCount);
  AddGrants(commands);
  AddActions(commands);
  ShareSizeByRow(commands, kColumns);
}

void UIScreenDebugSettings::AnimateIn(bool ignoreAnimations) {
  UIScreen::AnimateIn(ignoreAnimations);
  // The crystal counter isn't part of this screen, so it is brought in here and sent away again in
  // AnimateOut. The two calls must stay paired.
  Panels::vcCurrencyCrystals->TweenInButtonVc();
}

void UIScreenDebugSettings::AnimateOut(bool ignoreAnimations) {
  UIScreen::AnimateOut(ignoreAnimations);
  Panels::vcCurrencyCrystals->TweenOutButtonVc();
}

void UIScreenDebugSettings::Hide() {
  // While a screen change is still running the request is dropped, not queued, so a second tap on
  // the button or the back key can't start another change on top of it.
  if (!PanelsManager::Instance().IsTweening()) {
    PanelsManager::Instance().ChangeScreen(ScreenId::Game);
  }
}

void UIScreenDebugSettings::RefreshCustomQuality() {
  // An edit to the custom preset matters only while that preset is in use. With another one
  // chosen, nothing is applied and the edit waits until Custom is picked.
  if (buttonsToggleQualityPhysics_.front()->IsOn()) {
    QualityController::Instance().SetPhysicsQualityData(PhysicsQuality::Custom, false, true);
  }
}

void UIScreenDebugSettings::OnEnable() {
  // Silences the handlers while the toggles are brought in line with the stored state. The flag
  // also starts out true, so they are silent from construction until this has run for the first
  // time. It must be cleared at the end, or taps would do nothing.
  togglesSetup_ = true;
  Select(buttonsToggleQualityGraphics_,
         platform::Prefs().GetInt(DeviceKeys::kGraphicsQualityData, 0));
  Select(buttonsToggleQualityPhysics_,
         platform::Prefs().GetInt(DeviceKeys::kPhysicsQualityData, 0));
  const SettingsManager& settings = SettingsManager::Instance();
  buttonToggleSfx_->SetOn(settings.IsEnabledSfx());
  buttonToggleVibrations_->SetOn(settings.IsEnabledVibrations());
  buttonToggleFps_->SetOn(settings.IsEnabledFps());
  togglesSetup_ = false;
}

void UIScreenDebugSettings::AddChoices(ui::Box& page, std::string_view topic, const char* titleTerm,
                                       std::span<const char* const> captions, ToggleGroup& group,
                                       std::function<void(int)> choose, int columns) {
  // Narrower cells take a smaller mark, which leaves their captions room; its box grows to keep the
  // tap target.
  const float markScale = columns > kColumns ? 0.8f : 1;
  ui::Box& section = AddSection(page, titleTerm, captions.size(), columns);
  for (const char* caption : captions) {
    // Taken before the toggle is pushed, so it equals the toggle's place in the group: 0 for the
    // first caption, 1 for the next. Select and choose both rely on that, so the group must be
    // empty when this method starts.
    const int index = group.size();
    auto& cell = AddCell(section, caption, 100 * markScale, CellWidth(columns));
    auto& toggle = theme::AddRadioMark(cell, fmt::format("buttonsToggleQuality{}{}", topic, index));
    // Dividing by the scale cancels it: at 0.8 the box is 100 / 0.8 = 125 units, which shows as
    // 100.
    toggle.Size(kTapTarget / markScale)
        .Scaled(markScale)
        .At(ui::kMiddleLeft, 54 * markScale, 0)
        .Changed.Subscribe(this, [=, this, &group](bool on) {
          // A tap turns one toggle on, and Select then turns the old one off. That second change
          // has on == false and is ignored here, so one tap leads to one choice. The group is
          // captured by reference because it is still being filled: the handler must see the
          // toggles added after its own.
          if (on && !togglesSetup_) {
            Select(group, index);
            choose(index);
          }
        });
    group.push_back(&toggle);
  }
  ShareSizeByRow(section, columns);
}

void UIScreenDebugSettings::AddQualityChoices(ui::Box& page) {
  AddChoices(
      page, "Graphics", Terms::Graphics, kGraphicsCaptions, buttonsToggleQualityGraphics_,
      [](int index) {
        QualityController::Instance().SetGraphicsQuality(GraphicsQuality{index}, false);
      },
      kGraphicsColumns);
  AddChoices(
      page, "Physics", Terms::Physics, kPhysicsCaptions, buttonsToggleQualityPhysics_,
      [](int index) {
        QualityController::Instance().SetPhysicsQualityData(PhysicsQuality{index}, false, false);
      },
      kColumns);
}

void UIScreenDebugSettings::AddSwitches(ui::Box& page) {
  // A smaller switch leaves its caption room. A taller box keeps the tap target, and holds the
  // thumb inside the track.
  constexpr float kSwitchScale = 0.8f;
  ui::Box& section = AddSection(page, Terms::Switches, kColumns);
  // Takes the setting's flip method as a member pointer, so the three switches share one handler.
  // It returns the toggle for the field through which OnEnable sets it later.
  const auto add = [&](const char* name, const char* caption, void (SettingsManager::*flip)()) {
    auto& toggle = theme::AddSwitch(AddCell(section, caption, 164), name);
    toggle.Size(toggle.GetBox().Width(), kTapTarget / kSwitchScale)
        .Scaled(kSwitchScale)
        .At(ui::kMiddleLeft, 86, 0)
        .Changed.Subscribe(this, [this, flip](bool) {
          // The handler flips the setting and ignores the toggle's new state, so the two stay in
          // step only if they agreed beforehand, which OnEnable sees to. Without the check,
          // filling in the toggles could itself flip a setting: a switch set to on for enabled
          // sound would turn the sound off.
          if (!togglesSetup_) {
            (SettingsManager::Instance().*flip)();
          }
        });
    return &toggle;
  };
  buttonToggleSfx_ = add("buttonToggleSfx", SettingsTerms::Sound, &SettingsManager::ToggleSfx);
  buttonToggleVibrations_ =
      add("buttonToggleVibrations", SettingsTerms::Vibrations, &SettingsManager::ToggleVibrations);
  buttonToggleFps_ = add("buttonToggleFps", Terms::Frame_Rate, &SettingsManager::ToggleFps);
  ShareSizeByRow(section, kColumns);
}

void UIScreenDebugSettings::AddGrants(ui::Box& grid) {
  // The counter only numbers the node names, from buttonAddGold1 up. The amount is captured by
  // value, since the loop variable is gone by the time of a click. The button is a reference to
  // the widget itself, so it outlives the loop.
  for (int number = 1; const int amount : kGoldGrants) {
    auto& button = AddCommand(grid, fmt::format("buttonAddGold{}", number++), theme::kYellow);
    button.Text("+" + KiloFormat(amount)).Icon("coin").OnClick(this, [amount, &button] {
      // The grant comes before the animation, so the gold is already the player's when the
      // animation starts.
      ProgressionManager::Instance().AddGold(amount);
      GameManager::PlayGoldAnimation(false, false, &button.GetNode(), true);
    });
  }
  for (int number = 1; const int amount : kCrystalGrants) {
    auto& button = AddCommand(grid, fmt::format("buttonAddCrystals{}", number++), theme::kViolet);
    button.Text("+" + KiloFormat(amount)).Icon("crystal").OnClick(this, [amount, &button] {
      ProgressionManager::Instance().AddCrystals(amount);
      GameManager::PlayCrystalsAnimation(false, false, &button.GetNode(), true);
    });
  }
}

void UIScreenDebugSettings::AddActions(ui::Box& grid) {
  AddCommand(grid, "buttonPreviousBkg", theme::kBlue)
      .Term(Terms::Backdrop)
      .Icon("arrow_left")
      .OnClick(this, [this] { StepBackground(-1); });
  AddCommand(grid, "buttonNextBkg", theme::kBlue)
      .Term(Terms::Backdrop)
      .Icon("arrow_right")
      .OnClick(this, [this] { StepBackground(1); });
  AddCommand(grid, "buttonEditCustomPhysicsQuality", theme::kGreen)
      .Term(Terms::Custom_Physics)
      .OnClick(this, [] {
        PanelsManager::Instance().ShowScreenOnFront(ScreenId::DebugSettingsCustomPhysics);
      });
  // These get a name and a caption but no click handler. They still take up cells, and
  // kCommandCount includes them.
  for (const auto& [name, caption] : kIdleButtons) {
    AddCommand(grid, name, theme::kGrey).Term(caption);
  }
  AddCommand(grid, "buttonResetGameProgress", theme::kRed)
      .Term(Terms::Reset_Progress)
      .OnClick(this, SaveDataManager::DeleteAll);
}

void UIScreenDebugSettings::StepBackground(int step) {
  const int count = CameraGradientTweener::GetGradientsCount();
  // Adding count keeps the left side of the remainder from going negative, so the steps wrap both
  // ways. With 5 gradients, a step back from 0 gives (0 - 1 + 5) % 5 = 4, and a step on from 4
  // gives 0. There must be at least one gradient. The index starts at 0 and isn't read from the
  // tweener.
  currentBkgId_ = (currentBkgId_ + step + count) % count;
  CameraGradientTweener::Instance().SetGradient(currentBkgId_);
}

}  // namespace gb
