/*
 * Lays out one contender, mirrored for the opponent, and animates a rising score. Setup must come
 * before the first score of a match, since it clears the old total and stops what is still
 * running. After that SetScore plays the burst and sound, bumps the portrait and counts the label
 * up. The count and the bump have separate scopes, so either can be stopped without the other.
 */
#include "challenges/bar/ui_challenge_bar_side.h"

#include "base/number.h"
#include "challenges/portraits/portrait.h"
#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "game/progression/kilo_format.h"
#include "interface/theme/theme.h"

namespace gb {

UIChallengeBarSide::UIChallengeBarSide(bool isPlayer)
    : flashColor_(isPlayer ? ProjectConstants::colorChallengePlayer
                           : ProjectConstants::colorChallengeOpponent),
      pointSound_(isPlayer ? SoundClips::SlotMachineSpinStop : SoundClips::coin1show) {
  const std::string side = isPlayer ? "Player" : "Opponent";
  // The sign mirrors the layout: the portrait is at -438 for the player and 438 for the opponent,
  // with the texts at -216 and 216, nearer the middle.
  const float outwards = isPlayer ? -1 : 1;
  const TextAlign align = isPlayer ? TextAlign::Left : TextAlign::Right;
  const Vec2 avatarPlace{outwards * 438, 6};

  psPointsBurst_ =
      &theme::AddParticles(this, "psPointsBurst" + side, theme::StarBurst(190, 12), avatarPlace);
  portrait_ = &AddPortrait(this, "containerAvatar" + side, 184).At(avatarPlace.x, avatarPlace.y);
  textNickname_ = &AddNicknameLabel(this, "text" + side + "Nickname", 38)
                       .Align(align)
                       .Size(240, 54)
                       .At(outwards * 216, 78);
  textScore_ = &ui::AddLabel(this, "text" + side + "Score", theme::Lettering(88))
                    .SingleLine()
                    .Align(align)
                    .Size(230, 104)
                    .At(outwards * 216, 10);
}

void UIChallengeBarSide::Setup(const Player& player) {
  // Stopped first, or a count still running from the last match could overwrite the "0" set below.
  count_.Reset();
  currentScore_ = 0;
  ResetAvatar();
  portrait_->SetPlayer(player);
  textNickname_->SetText(NicknameOf(player));
  textScore_->SetText("0");
}

void UIChallengeBarSide::SetScore(int score) {
  // Repeated and lower scores are dropped, so an event caused by the other side makes no noise
  // here.
  if (score <= currentScore_) {
    return;
  }
  psPointsBurst_->Play();
  GameAudio::Play(pointSound_);
  BumpAvatar();

  count_.Reset();
  // The total is updated at once, and the count starts from the previous total, not from the
  // number on display. If 250 follows 100 and 400 arrives midway, the label jumps to 250 and
  // counts on from there.
  const auto shown = static_cast<float>(std::exchange(currentScore_, score));
  TweenValue(count_, shown, static_cast<float>(score), 0.2f, [this](float value) {
    textScore_->SetText(KiloFormat(RoundToInt(value)));
  }).SetEase(Ease::InOutSine);
}

// Stopping the sequence may leave the portrait part way, so scale and ring color are put back by
// hand.
void UIChallengeBarSide::ResetAvatar() {
  bump_.Reset();
  portrait_->Scaled(1).Ring().SetColor(kWhite);
}

void UIChallengeBarSide::BumpAvatar() {
  const auto tint = [this](Color color, float seconds) -> Tween& {
    return TweenTo(ui::ColorOf(portrait_->Ring()), color, seconds).SetEase(Ease::InOutSine);
  };
  // Points in quick succession must each start from the resting look, or the punches would add up
  // to a wrong scale.
  ResetAvatar();
  // The sequence belongs to bump_, which is how ResetAvatar can stop it.
  NewSequence(bump_)
      .Insert(0, TweenPunch(ScaleOf(portrait_->GetNode()), {0.25f, 0.25f, 0}, 0.5f, 6)
                     .SetEase(Ease::OutSine))
      .Insert(0, tint(flashColor_, 0.3f))
      .Insert(0.2f, tint(kWhite, 0.2f));
}

}  // namespace gb
