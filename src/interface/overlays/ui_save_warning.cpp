#include "interface/overlays/ui_save_warning.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/text.h"
#include "engine/ui/label.h"
#include "game/sdk/duder_uzurido.h"
#include "interface/theme/theme.h"
#include "platform/device/device.h"

namespace gb {
namespace {

using platform::StoreCause;

// The plate lives in the strip at the foot that every screen and popup leaves to the banner, so
// that it covers none of their controls or words; it takes the picture's whole width.
constexpr float kHeight = theme::kBannerHeight;
constexpr float kIconSide = 96;
// The words keep to the plate's face: clear of its rim, and of the rivets at its right end.
constexpr float kTextLeft = 148;
constexpr float kTextRight = 84;
constexpr float kTextTop = 12;
constexpr float kTitleHeight = 40;
/// Between the title and the body, for the dots below Arabic letters and the marks above them.
constexpr float kTitleGap = 12;
constexpr float kTextBottom = 28;
constexpr float kBodySize = 29;
/// The body is made smaller to fit, down to this size: as small as the smallest words of the
/// screens around it. What does not fit at it gets more room.
constexpr float kSmallestBody = 24;
constexpr float kFadeSeconds = 0.25f;
constexpr const char* kFadeId = "SaveWarningFade";
/// A longer folder keeps its first folder and as many of its last ones as fit, which tell it apart,
/// around an ellipsis; it is given whole in the log.
constexpr size_t kLongestFolder = 32;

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
    case StoreCause::Replaced:
      return Terms::NotSavingFileReplaced;
    case StoreCause::Damaged:
    case StoreCause::NotAFile:
    case StoreCause::Link:
    case StoreCause::NotAFolder:
    case StoreCause::DanglingLink:
    case StoreCause::LinkLoop:
    case StoreCause::PathTooLong:
    case StoreCause::InUse:
    case StoreCause::DiskError:
      break;
  }
  return Terms::NotSavingOther;
}

/// Cut between folders where it can be, and counted in code points, so that no letter is halved.
std::string Shortened(const std::string& folder) {
  const std::u32string codes = DecodeUtf8(folder);
  if (codes.size() <= kLongestFolder) {
    return folder;
  }
  const size_t first = codes.find(U'/', 1);
  const std::u32string head = codes.substr(0, std::min<size_t>(first, kLongestFolder / 3)) + U"/…";
  const size_t room = kLongestFolder - head.size();
  std::u32string tail = codes.substr(codes.size() - room);
  if (const size_t slash = tail.find(U'/'); slash != std::u32string::npos) {
    tail = tail.substr(slash);
  }
  return EncodeUtf8(head + tail);
}

}  // namespace

UISaveWarning::UISaveWarning()
    : containerSaveWarning_(ui::AddGroup(this, "containerSaveWarning")),
      plate_(theme::AddPanel(containerSaveWarning_, "plateSaveWarning", 0, kHeight)
                 .Dock(ui::kBottom)
                 .StretchX()),
      textTitle_(ui::AddLabel(plate_, "textSaveWarningTitle",
                              theme::Lettering(38, ProjectConstants::colorGold))
                     .Term(ScriptTerms::Saving::NotSaving)),
      textReason_(ui::AddLabel(plate_, "textSaveWarning", theme::Lettering(kBodySize))) {
  plate_.SetTakesPointer(false);
  ui::AddImage(plate_, "icon", "warning").Size(kIconSide).At(ui::kMiddleLeft, kTextLeft / 2 + 4, 0);
  textTitle_.Align(TextAlign::Center, TextVerticalAlign::Top);
  textReason_.Align(TextAlign::Center, TextVerticalAlign::Middle)
      .Inset(kTextLeft, kTextTop + kTitleHeight + kTitleGap, kTextRight, kTextBottom);
  FitPlate();
  platform::Prefs().SaveFailureChanged.Subscribe(this, [this] { Refresh(); });
  Refresh();
}

void UISaveWarning::OnLateUpdate() {
  if (plate_.Width() != fittedWidth_ || textReason_.Text() != fittedText_) {
    FitPlate();
  }
}

// On a narrow screen the body keeps a readable size and takes more lines: the plate grows upwards
// for them.
void UISaveWarning::FitPlate() {
  fittedWidth_ = plate_.Width();
  fittedText_ = textReason_.Text();
  const float width = fittedWidth_ - kTextLeft - kTextRight;
  constexpr float kAround = kTextTop + kTitleHeight + kTitleGap + kTextBottom;
  float size = kBodySize;
  textReason_.FontSize(size);
  while (size > kSmallestBody && textReason_.PreferredSize(width).y > kHeight - kAround) {
    textReason_.FontSize(--size);
  }
  // With room for the rounding of the layout, which would otherwise shrink the words a little.
  const float body = textReason_.PreferredSize(width).y + 1;
  const float height = std::max(kHeight, kAround + body);
  plate_.SetHeight(height);
  textTitle_.Inset(kTextLeft, kTextTop, kTextRight, height - kTextTop - kTitleHeight);
}

void UISaveWarning::Refresh() {
  namespace Terms = ScriptTerms::Saving;
  const platform::KeyValueStore& store = platform::Prefs();
  const platform::StoreResult<>& saved = store.LastSave();
  KillTweens(kFadeId);
  // The plate lives in the banner's strip, so the banner gives way to it.
  const bool shown = !saved;
  if (std::exchange(holdsBannerBack_, shown) != shown) {
    DUDERUzurido::HoldBannerBack(shown);
  }
  if (!shown) {
    ui::FadeTo(containerSaveWarning_, 0, kFadeSeconds, Ease::InSine)
        .SetId(kFadeId)
        .OnComplete([this] { GetNode().SetActive(false); });
    return;
  }
  textTitle_.Term(Terms::NotSaving);
  textReason_.Term(ReasonTerm(saved.GetError().cause));
  textReason_.SetParameter("REASON", "\u2066" + saved.GetError().message + "\u2069");
  // Isolated, so that a right-to-left sentence keeps the path's slashes and the words of the
  // store, which are English, where they belong.
  const std::string& folder = platform::Device::Current().Paths().persistentData;
  textReason_.SetParameter("DATA_FOLDER", "\u2066" + Shortened(folder) + "\u2069");
  FitPlate();
  if (!GetNode().IsActive()) {
    GetNode().SetActive(true);
    containerSaveWarning_.SetAlpha(0);
  }
  ui::FadeTo(containerSaveWarning_, 1, kFadeSeconds, Ease::OutQuad).SetId(kFadeId);
}

}  // namespace gb
