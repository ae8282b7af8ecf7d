/*
 * Shows and hides a spinner with a waving caption by fading one blocking group, and can freeze the
 * letters. `show_` holds from the start of the fade in to the end of the fade out, `tweening_`
 * only during a fade; together they turn away calls that come early or twice. The letters loop
 * without end, so their sequence has to be killed by its id.
 */
#include "cloud/popups/ui_popup_loading.h"

#include "interface/theme/theme.h"
#include "interface/widgets/ui_element_rotator.h"

namespace gb {
namespace {

constexpr const char* kTextTweenId = "LoadingChar";
constexpr float kFadeInSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.15f;

}  // namespace

UIPopupLoading::UIPopupLoading()
    : canvasGroupContainerContent_(ui::AddGroup(this, "containerContent").Blocking()) {
  ui::AddImage(canvasGroupContainerContent_, "spinner", "blade")
      .Size(150)
      .At(ui::kBottom, 0, 440)
      .With<ReviviZi::UIElementRotator>(1.6f, Vec3(0, 0, -360));
  textLoading_ = &ui::AddLabel(canvasGroupContainerContent_, "textLoading", theme::kHeadingText)
                      .Term(ScriptTerms::Game::Loading)
                      .Size(900, 110)
                      .At(ui::kBottom, 0, 290);
}

void UIPopupLoading::AnimateIn(bool ignoreAnimations) {
  if (tweening_ || show_) {
    return;
  }
  show_ = true;
  tweening_ = !ignoreAnimations;
  // Set before the node wakes, so that a popup that fades in does not flash up at full strength
  // first.
  canvasGroupContainerContent_.SetAlpha(ignoreAnimations ? 1 : 0);
  GetNode().SetActive(true);
  AnimateText();
  if (tweening_) {
    ui::FadeTo(canvasGroupContainerContent_, 1, kFadeInSeconds, Ease::InSine).OnComplete([this] {
      tweening_ = false;
    });
  }
}

void UIPopupLoading::DismissPopup() {
  if (tweening_ || !show_) {
    return;
  }
  tweening_ = true;
  ui::FadeTo(canvasGroupContainerContent_, 0, kFadeOutSeconds, Ease::InSine).OnComplete([this] {
    KillTweens(kTextTweenId);
    GetNode().SetActive(false);
    tweening_ = false;
    show_ = false;
  });
}

void UIPopupLoading::HoldStill(bool still) {
  // Also needed when the letters are to go on, or a second loop would run on top of the first.
  KillTweens(kTextTweenId);
  if (still || !show_) {
    for (int k = 0; k < textLoading_->CharacterCount(); ++k) {
      textLoading_->SetCharacterAlpha(k, 1);
    }
  } else {
    AnimateText();
  }
}

// A wave takes the letters away, and they come back one by one, each later than the last.
void UIPopupLoading::AnimateText() {
  constexpr float kRestSeconds = 0.3f;
  constexpr float kStagger = 0.05f;
  const auto fade = [this](int character, float alpha, float seconds) -> Tween& {
    return TweenTo(ui::CharacterAlphaOf(*textLoading_, character), alpha, seconds)
        .SetEase(Ease::InSine);
  };
  const int count = textLoading_->CharacterCount();
  Sequence& cycle = NewSequence(this);
  for (int k = 0; k < count; ++k) {
    textLoading_->SetCharacterAlpha(k, 1);
    // With 3 letters these fades start at 0.35, 0.40 and 0.45 s, and the last ends at 0.75 s.
    cycle.Insert(kRestSeconds + kStagger * static_cast<float>(k + 1), fade(k, 0, 0.3f));
  }
  for (int k = 0; k < count; ++k) {
    // Appended, so each waits for the one before: with 3 letters they start at 0.75, 1.00 and 1.30
    // s.
    cycle.AppendInterval(kStagger * static_cast<float>(k)).Append(fade(k, 1, 0.2f));
  }
  cycle.SetLoops(kLoopForever).SetId(kTextTweenId);
}

}  // namespace gb
