/*
 * Plays a looping gesture of a hand that drags downwards, next to a text that fades in letter by
 * letter. `ActivateTutorialDrag` puts the hand in its start pose, writes the text and starts the
 * sequence. The loop has no end of its own: `DisableTutorialDrag` kills it by id, and the kill
 * callback fades out and hides both parts. While the text is shown, `OnUpdate` keeps it over a
 * point that the shredder supplies.
 */
#include "interface/game_screen/drag_hint.h"

#include "engine/render/camera.h"
#include "engine/text/letter_case.h"
#include "game/machine/shredder_controller.h"
#include "interface/theme/theme.h"

namespace gb {
namespace {

constexpr const char* kId = "TutorialDrag";
constexpr float kStartY = 346;
constexpr float kEndY = -380;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

DragHint::DragHint()
    : textShredder_(ui::AddLabel(this, "textShredder", theme::kHeadingText)
                        .SingleLine()
                        .Size(570, 100)
                        .Hide()),
      containerTutorialDrag_(ui::AddBox(this, "containerTutorialDrag").Size(0).Hide()),
      imageTutorialDrag_(ui::AddImage(containerTutorialDrag_, "imageTutorialDrag", "hand")
                             .Size(230)
                             .Pivot(theme::kFingertip)
                             .At(0, 0)) {
  textShredder_.With<ui::Gradient>(kWhite, Color::Hex(0x9ECBFF));
}

void DragHint::ActivateTutorialDrag() {
  if (IsTweening(kId)) {
    return;
  }
  PrepareTutorialDrag();
  ui::Box& hand = containerTutorialDrag_.Show();
  WriteText();
  // One round lasts 2.1 seconds, when the last two tweens end (1.4 + 0.7 and 1.8 + 0.3). The hand
  // starts to grow at 1.4, before its move ends at 1.6.
  NewSequence(this)
      .Insert(0, ui::ScaleTo(imageTutorialDrag_, 1, 0.3f, Ease::OutBack))
      .Insert(0, ui::FadeTo(imageTutorialDrag_, 1, 0.3f, Ease::InSine))
      .Insert(0.3f, ui::ScaleTo(hand, 0.8f, 0.3f, Ease::InSine))
      .Insert(0.6f, ui::MoveYTo(hand, kEndY, 1, Ease::InOutSine))
      .Insert(1.4f, ui::ScaleTo(hand, 1.2f, 0.7f, Ease::InSine))
      .Insert(1.8f, ui::FadeTo(imageTutorialDrag_, 0, 0.3f, Ease::InSine))
      .SetLoops(kLoopForever)
      .SetId(kId)
      .OnKill([this] { FadeOut(); });
}

void DragHint::DisableTutorialDrag() {
  // Letters still fading in stop too, as `WriteText` gives their tweens the same id.
  KillTweens(kId);
}

void DragHint::OnUpdate() {
  if (!textShredder_.IsShown()) {
    return;
  }
  if (const Camera* camera = Camera::Main()) {
    const Vec2 pixels = camera->WorldToScreen(ShredderController::Instance().TextPosition());
    textShredder_.GetNode().SetPosition(ui::Canvas::ScreenToWorld(pixels));
  }
}

void DragHint::PrepareTutorialDrag() {
  containerTutorialDrag_.At(0, kStartY).Scaled(1.4f);
  imageTutorialDrag_.Scaled(0.6f).SetAlpha(0);
}

void DragHint::WriteText() {
  constexpr float kStagger = 0.05f;
  textShredder_.Show().SetAlpha(1);
  textShredder_.SetText(ToLowerCase(ScriptLocalization::Tutorial::Drag_Item()));
  for (int i = 0; i < textShredder_.CharacterCount(); ++i) {
    // Letter `i` waits 0.05 * i seconds, so the tenth starts at 0.45 and is opaque at 0.65.
    textShredder_.SetCharacterAlpha(i, 0);
    TweenTo(ui::CharacterAlphaOf(textShredder_, i), 1, 0.2f)
        .SetEase(Ease::InSine)
        .SetDelay(kStagger * i)
        .SetId(kId);
  }
}

void DragHint::FadeOut() {
  NewSequence(this)
      .Join(ui::FadeTo(textShredder_, 0, kFadeSeconds, Ease::InSine))
      .Join(ui::FadeTo(imageTutorialDrag_, 0, kFadeSeconds, Ease::InSine))
      .OnComplete([this] {
        textShredder_.Hide();
        containerTutorialDrag_.Hide();
      });
}

}  // namespace gb
