#include "interface/overlays/ui_save_warning.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "interface/theme/theme.h"
#include "platform/device/device.h"

namespace gb {
namespace {

using platform::StoreCause;

constexpr float kIconSide = 130;
constexpr float kTextLeft = 200;
constexpr float kTextRight = 60;
constexpr float kTextTop = 44;
constexpr float kTitleHeight = 70;
constexpr float kTitleGap = 8;
constexpr float kTextBottom = 50;
constexpr float kLowestHeight = 250;
constexpr float kFadeSeconds = 0.25f;
constexpr const char* kFadeId = "SaveWarningFade";
const TextStyle kReasonText = theme::Lettering(38);

std::string ReasonTerm(StoreCause cause) {
  namespace Terms = ScriptTerms::Saving;
  switch (cause) {
    case StoreCause::DiskFull:
      return Terms::NotSavingDiskFull;
    case StoreCause::FileTooLarge:
      return Terms::NotSavingFileTooLarge;
    case StoreCause::NotWritable:
      return Terms::NotSavingNotWritable;
    case StoreCause::FolderGone:
      return Terms::NotSavingFolderGone;
    case StoreCause::Gone:
      return Terms::NotSavingFileGone;
    case StoreCause::Damaged:
    case StoreCause::NotAFile:
    case StoreCause::Link:
    case StoreCause::NotAFolder:
    case StoreCause::PathTooLong:
    case StoreCause::InUse:
    case StoreCause::DiskError:
      break;
  }
  return Terms::NotSavingOther;
}

}  // namespace

UISaveWarning::UISaveWarning()
    : containerSaveWarning_(ui::AddGroup(this, "containerSaveWarning")),
      plate_(theme::AddPanel(containerSaveWarning_, "plateSaveWarning", theme::kPanelWidth,
                             kLowestHeight)
                 .Dock(ui::kBottom, 0, theme::kBannerHeight + theme::kGap)),
      textTitle_(ui::AddLabel(plate_, "textSaveWarningTitle",
                              theme::Lettering(48, ProjectConstants::colorGold))
                     .Term(ScriptTerms::Saving::NotSaving)),
      textReason_(ui::AddLabel(plate_, "textSaveWarning", kReasonText)) {
  plate_.SetTakesPointer(false);
  ui::AddImage(plate_, "icon", "warning")
      .Size(kIconSide)
      .At(ui::kMiddleLeft, kTextLeft / 2 + 10, 0);
  // A title too long for one line takes two at its own size rather than shrinking.
  textTitle_.Align(TextAlign::Center, TextVerticalAlign::Top);
  textReason_.Align(TextAlign::Center, TextVerticalAlign::Top);
  platform::Prefs().SaveFailureChanged.Subscribe(this, [this] { Refresh(); });
  Refresh();
}

void UISaveWarning::Refresh() {
  const platform::StoreResult<>& saved = platform::Prefs().LastSave();
  KillTweens(kFadeId);
  if (saved) {
    ui::FadeTo(containerSaveWarning_, 0, kFadeSeconds, Ease::InSine)
        .SetId(kFadeId)
        .OnComplete([this] { GetNode().SetActive(false); });
    return;
  }
  const platform::StoreFailure& failure = saved.GetError();
  textReason_.Term(ReasonTerm(failure.cause));
  // Isolated, so that a right-to-left sentence keeps the path's slashes and the words of the
  // store, which are English, where they belong.
  const std::string& folder = platform::Device::Current().Paths().persistentData;
  textReason_.SetParameter("DATA_FOLDER", "\u2066" + folder + "\u2069");
  textReason_.SetParameter("REASON", "\u2066" + failure.message + "\u2069");
  Fit();
  if (!GetNode().IsActive()) {
    GetNode().SetActive(true);
    containerSaveWarning_.SetAlpha(0);
  }
  ui::FadeTo(containerSaveWarning_, 1, kFadeSeconds, Ease::OutQuad).SetId(kFadeId);
}

void UISaveWarning::Fit() {
  const float textWidth = theme::kPanelWidth - kTextLeft - kTextRight;
  const float title = std::max(textTitle_.PreferredSize(textWidth).y, kTitleHeight);
  const float reason = textReason_.PreferredSize(textWidth).y;
  const float height = std::max(kTextTop + title + kTitleGap + reason + kTextBottom, kLowestHeight);
  plate_.Size(theme::kPanelWidth, height);
  textTitle_.Size(textWidth, title).Dock(ui::kTopLeft, kTextLeft, -kTextTop);
  textReason_.Size(textWidth, reason)
      .Dock(ui::kTopLeft, kTextLeft, -(kTextTop + title + kTitleGap));
}

}  // namespace gb
