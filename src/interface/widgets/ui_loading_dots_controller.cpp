/*
 * Builds a row of dots and animates their scales in a looping sequence. Starting first clears
 * earlier tweens and scales through `Prepare`; cancelling kills the loop and shrinks the dots from
 * whatever size they have.
 */
#include "interface/widgets/ui_loading_dots_controller.h"

#include "base/text.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace gb::ReviviZi {
namespace {

constexpr float kPauseSeconds = 0.15f;
constexpr float kPitch = 1.6f;

}  // namespace

UILoadingDotsController::UILoadingDotsController(int count, float dotSide) {
  for (int i = 0; i < count; ++i) {
    // Centres the row on 0: three dots of side 36 stand at -57.6, 0 and 57.6.
    const float x = (i - (count - 1) / 2.0f) * dotSide * kPitch;
    loadingDots_.push_back(&ui::AddImage(this, "dot", "circle").Size(dotSide).At(x, 0));
  }
}

void UILoadingDotsController::Prepare() {
  KillTweensOf(this);
  for (UILoadingDot* dot : loadingDots_) {
    dot->Scaled(0);
  }
}

void UILoadingDotsController::StartLoading() {
  if (loop_) {
    return;
  }
  Prepare();
  Sequence& sequence = NewSequence(this);
  float showAt = 0;
  // With three dots and the default offsets, they start to show at 0, 0.15 and 0.3 s, and to hide
  // at 0.6, 0.68 and 0.76 s.
  float hideAt = loadingDots_.size() * offsetDotShow + kPauseSeconds;
  for (UILoadingDot* dot : loadingDots_) {
    sequence.Insert(showAt, ui::ScaleTo(dot, 1, durationDotShow, easeDotShow))
        .Insert(hideAt, ui::ScaleTo(dot, 0, durationDotHide, easeDotHide));
    showAt += offsetDotShow;
    hideAt += offsetDotHide;
  }
  loop_ = sequence.SetLoops(kLoopForever);
}

void UILoadingDotsController::CancelLoading() {
  if (loop_) {
    // Killed first, or the loop would go on driving the scales that the hiding sequence shrinks.
    loop_->Kill();
    HideLoading();
  }
}

// The keys B, N and M try the animation out.
void UILoadingDotsController::OnUpdate() {
  const std::string typed = ToLower(Input::Current().TypedText());
  if (Contains(typed, "b")) {
    Prepare();
  }
  if (Contains(typed, "n")) {
    StartLoading();
  }
  if (Contains(typed, "m")) {
    CancelLoading();
  }
}

void UILoadingDotsController::HideLoading() {
  Sequence& sequence = NewSequence(this);
  for (UILoadingDot* dot : loadingDots_) {
    sequence.Join(ui::ScaleTo(dot, 0, durationDotHide, easeDotHide));
  }
}

}  // namespace gb::ReviviZi
