/*
 * Builds a round dial with a number over it and runs the count as one timed sequence. The widget
 * starts hidden, shows itself when the count starts and hides again when the sequence completes.
 * Each number restarts the same burst, sound and turn of the ring. The caller's action runs inside
 * the sequence, before the final word has faded.
 */
#include "challenges/bar/match_countdown.h"

#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "interface/theme/theme.h"

namespace gb {

MatchCountdown::MatchCountdown() {
  GetBox().Size(380).Hide();
  psCountdownBurst_ = &theme::AddParticles(this, "psCountdownBurst", theme::StarBurst(420, 18));
  containerCircle_ = &ui::AddGroup(this, "containerCircle");
  ui::AddImage(containerCircle_, "outline", "circle").Tint(theme::kInk).Stretch();
  gradientCountdownCircle_ = &ui::AddImage(containerCircle_, "imageCountdownCircle", "circle")
                                  .Inset(10)
                                  .With<ui::Gradient>(theme::kYellow.top, theme::kRed.bottom);
  ui::AddImage(containerCircle_, "dial", "circle")
      .Shaded(theme::kNight.top, theme::kNight.bottom)
      .Inset(42);
  textCountdown_ =
      &ui::AddLabel(this, "textCountdown", theme::Lettering(210)).SingleLine().Size(1000, 300);
}

void MatchCountdown::StartCountdown(Action onGo) {
  constexpr float kFadeSeconds = 0.2f;
  GetBox().Show();
  // The previous run hid the circle at its end, so it must be shown again before it can fade in.
  containerCircle_->Show().SetAlpha(0);
  textCountdown_->SetAlpha(0);
  // Called before the sequence is built, so the sound and the turn for "3" start at once, during
  // the fade.
  ShowNumber("3");
  NewSequence(this)
      .Join(ui::FadeTo(*containerCircle_, 1, kFadeSeconds, Ease::InOutSine))
      .Join(ui::FadeTo(*textCountdown_, 1, kFadeSeconds, Ease::InOutSine))
      .InsertCallback(1.2f, [this] { ShowNumber("2"); })
      .InsertCallback(2.2f, [this] { ShowNumber("1"); })
      .InsertCallback(3.2f,
                      [this, onGo = std::move(onGo)] {
                        // The circle goes, but the final word stays until 3.6 seconds and then
                        // fades, so the match is already running while the word is still visible.
                        containerCircle_->Hide();
                        textCountdown_->Term(ScriptTerms::Challenges::CountdownFinishIncentive);
                        onGo();
                      })
      .Insert(3.6f, ui::FadeTo(*textCountdown_, 0, kFadeSeconds, Ease::InOutSine))
      .OnComplete([this] { GetBox().Hide(); });
}

void MatchCountdown::ShowNumber(const char* number) {
  textCountdown_->SetText(number);
  psCountdownBurst_->Play();
  GameAudio::Play(SoundClips::SlotMachineReel1Stop);
  // Rewinds the ring for a full turn. At 0.95 seconds the turn ends just before the next number,
  // which comes a second later at the closest; a longer one would overlap its successor on the
  // same angle.
  gradientCountdownCircle_->angle = 0;
  TweenTo(ui::AngleOf(*gradientCountdownCircle_), 360, 0.95f).SetEase(Ease::InOutSine);
}

}  // namespace gb
