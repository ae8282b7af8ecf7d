/*
 * Stages a search whose result is known from the start. TweenShowSearch resets the scene and
 * brings in the portrait, then TweenChangeAvatar and CheckForOpponent call each other in a loop
 * until the opponent's face is up. OpponentFound and OpponentFoundFinished follow, ending in the
 * Play button, the countdown and the Found event. Each stage starts from the completion callback
 * of the one before, so a broken chain stops the show. The tweens belong to search_ or autostart_,
 * and resetting these in OnDisable ends everything.
 */
#include "challenges/popup/ui_opponent_search.h"

#include "base/random.h"
#include "challenges/portraits/avatars.h"
#include "challenges/portraits/portrait.h"
#include "challenges/rules/player.h"
#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "interface/theme/theme.h"
#include "interface/widgets/extensions.h"
#include "interface/widgets/ui_loading_dots_controller.h"

namespace gb {
namespace {

using namespace ReviviZi;
namespace Terms = ScriptTerms::Challenges;

// How many strangers are shown before the opponent; the upper bound is excluded.
constexpr int kIterationsSearchMin = 1;
// Random::Range therefore yields 1, 2, 3 or 4.
constexpr int kIterationsSearchMax = 5;

constexpr float kAvatarSide = 240;
/// The portrait and its orbit are laid out small and shown this much larger.
constexpr float kStageScale = 1.6f;
// Shared by the rays and the stage, so that the rays stay centred behind the portrait.
constexpr float kStageY = -368;
// In stage units, before kStageScale. The portrait's radius is 120, so the dot circles 24 outside
// its edge.
constexpr float kDotOrbit = 144;
constexpr float kWipeSeconds = 0.3f;
// Equals the 0.6 s pause plus the 0.3 s cover of the next change, so a turn of the dot ends just
// as the face is swapped.
constexpr float kSpinSeconds = 0.9f;
// Time for the bar to fill. The spoken-out 3, 2, 1 comes after it and is not included.
constexpr float kSecondsBeforeAutostart = 3;

Tween& FadeGradient(ui::Gradient& gradient, float intensity, float seconds) {
  return TweenTo(ui::IntensityOf(gradient), intensity, seconds).SetEase(Ease::InOutSine);
}

ui::Gradient& AddSearchGradient(ui::Image& image) {
  return image.With<ui::Gradient>(theme::kYellow.top, theme::kViolet.top);
}

// The negative speed sends the discs from the outer ring towards the centre. In 0.55 s at 340 to
// 420 they cover 187 to 231 units, about the radius they start from.
ParticleSettings CirclesInwards() {
  return {.duration = 0.3f,
          .rate = 120,
          .startRadius = {220, 260},
          .flat = true,
          .speed = {-420, -340},
          .lifetime = 0.55f,
          .size = {16, 34},
          .endScale = 0.4f,
          .palette = {theme::kYellow.top, theme::kViolet.top, theme::kBlue.top},
          .fadeIn = 0.3f,
          .shape = ParticleShape::Disc};
}

// Emitted in world space, the discs stay where they were born while the dot moves on, which draws
// a tail 0.35 s long.
ParticleSettings DotFollowers() {
  return {.rate = 90,
          .flat = true,
          .speed = {0, 20},
          .worldSpace = true,
          .lifetime = 0.35f,
          .size = {14, 22},
          .endScale = 0.2f,
          .color = theme::kSunlight,
          .shape = ParticleShape::Disc};
}

}  // namespace

UIOpponentSearch::UIOpponentSearch() {
  AddAvatar();
  AddTexts();
  AddAutostart();
}

void UIOpponentSearch::AddAvatar() {
  auto& well = ui::AddImage(this, "well", "well").Stretch().Masked(30);
  rays_ = &theme::AddRays(well, 900, theme::kSunlight.WithAlpha(0.7f))
               .At(ui::kTop, 0, kStageY)
               .With<ui::Group>();
  auto& stage = ui::AddBox(this, "stage").Size(0).At(ui::kTop, 0, kStageY).Scaled(kStageScale);
  psCirclesFrameInwards_ = &theme::AddParticles(stage, "psCirclesFrameInwards", CirclesInwards());
  psCirclesBurst_ = &theme::AddParticles(stage, "psCirclesBurst", theme::StarBurst(230, 14));

  // The dot sits off-centre in this box of no size, so turning the box carries it round the
  // portrait.
  containerSearchDot_ = &ui::AddBox(stage, "containerSearchDot").Size(0);
  imageSearchDot_ = &ui::AddImage(containerSearchDot_, "imageSearchDot", "circle").Size(30);
  gradientSearchDot_ = &AddSearchGradient(*imageSearchDot_);
  psSearchDotFollowers_ =
      &theme::AddParticles(imageSearchDot_, "psSearchDotFollowers", DotFollowers());

  containerAvatar_ = &ui::AddBox(stage, "containerAvatar").Size(0);
  portrait_ = &AddPortrait(containerAvatar_, "portrait", kAvatarSide);
  gradientOpponentAvatarBorder_ =
      &AddSearchGradient(ui::AddImage(portrait_->Ring(), "searchBorder", "circle").Stretch());
  // The cover that hides the portrait while its picture is swapped. TweenChangeAvatar animates its
  // fill amount from 0 to 1 and back.
  imageOpponentAvatarMask_ = &ui::AddImage(portrait_->Window(), "imageOpponentAvatarMask", "circle")
                                  .Filled(ui::Image::Fill::Clockwise)
                                  .Inset(-1);
  gradientOpponentAvatarMask_ = &AddSearchGradient(*imageOpponentAvatarMask_);
}

void UIOpponentSearch::AddTexts() {
  const auto addHeading = [this](std::string name, std::string term, Color color) {
    return &ui::AddLabel(this, std::move(name), theme::Lettering(60, color))
                .Term(std::move(term))
                .SingleLine()
                .Size(780, 90)
                .At(ui::kTop, 0, -76);
  };
  textOpponentSearching_ = addHeading("textOpponentSearching", Terms::OpponentSearching, kWhite);
  textOpponentFound_ = addHeading("textOpponentFound", Terms::OpponentFound,
                                  ProjectConstants::colorMatchResultGreen);
  loadingDotsController_ = &ui::AddBox(this, "loadingDots")
                                .Size(0)
                                .At(ui::kTop, 0, -720)
                                .With<UILoadingDotsController>();
  textOpponentNickname_ =
      &AddNicknameLabel(this, "textOpponentNickname", 80).Size(780, 110).At(ui::kTop, 0, -622);
}

void UIOpponentSearch::AddAutostart() {
  imageAutostartProgress_ = &ui::AddFill(this, "imageAutostartProgress")
                                 .Tint(ProjectConstants::colorLeaderboardStickedBorder)
                                 .Filled(ui::Image::Fill::FromLeft)
                                 .Size(0, 12)
                                 .At(ui::kBottom, 0, 22)
                                 .StretchX(40);
  // Groups the countdown texts only. The bar and the Play button stay outside, because they fade
  // at other times.
  containerAutostart_ = &ui::AddGroup(this, "containerAutostart");
  ui::AddLabel(containerAutostart_, "textAutostartInfo", theme::Lettering(42, theme::kPaleBlue))
      .Term(Terms::AutostartInfo)
      .SingleLine()
      .Size(780, 60)
      .At(ui::kBottom, 0, 164);
  textAutostartCountdown_ =
      &ui::AddLabel(containerAutostart_, "textAutostartCountdown", theme::kAmountText)
           .Size(200, 110)
           .At(ui::kBottom, 0, 80);
  buttonPlay_ = &theme::AddButton(this, "buttonPlay")
                     .Term(ScriptTerms::Labels::Play)
                     .At(ui::kBottom, 0, -100)
                     .OnClick(this, [this] { Play.Raise(); });
}

// Without this a hidden section would go on swapping faces, and its countdown could still raise
// Play.
void UIOpponentSearch::OnDisable() {
  search_.Reset();
  autostart_.Reset();
}

// Puts back what an earlier show has changed, so the section can be used again. The counters come
// first, because ChangeAvatar at the end reads them.
void UIOpponentSearch::PrepareSearch() {
  iterationsSearch_ = 0;
  iterationsSearchToOpponent_ = Random::Range(kIterationsSearchMin, kIterationsSearchMax);

  containerAvatar_->Scaled(0);
  imageOpponentAvatarMask_->SetFillAmount(1);
  // Starts 28 below its place; ShowSearchDot lifts it to 0 while the dot grows.
  containerSearchDot_->At(0, -28).Turned(0);
  imageSearchDot_->At(0, kDotOrbit).Scaled(0);
  for (ui::Gradient* gradient :
       {gradientOpponentAvatarBorder_, gradientOpponentAvatarMask_, gradientSearchDot_}) {
    gradient->intensity = 1;
    gradient->angle = 0;
  }
  rays_->SetAlpha(0);

  textOpponentSearching_->SetAlpha(0);
  textOpponentFound_->Hide().SetAlpha(0);
  textOpponentNickname_->Hide().Scaled(0).SetAlpha(0);
  containerAutostart_->Hide().SetAlpha(0);
  imageAutostartProgress_->SetFillAmount(0);
  buttonPlay_->Hide().Group().SetAlpha(0);
  ChangeAvatar();
}

void UIOpponentSearch::TweenShowSearch(const Player& opponent) {
  // Only the address is kept, so the player must outlive the show: the avatar and the nickname are
  // read from it later.
  opponent_ = &opponent;
  // Reset before the box is shown, so that nothing of the last show is seen.
  PrepareSearch();
  GetBox().Show();
  psCirclesFrameInwards_->Play();
  // The wait of 0.55 s is the lifetime of one inward disc, so the portrait starts to grow as the
  // first discs run out. The search itself begins after 0.55 + 0.5 + 0.3 = 1.35 s.
  NewSequence(search_)
      .AppendInterval(0.55f)
      .Append(ui::ScaleTo(containerAvatar_, 1, 0.5f, Ease::OutBack))
      .Append(FadeGradient(*gradientOpponentAvatarMask_, 0, 0.3f))
      .OnComplete([this] {
        // The intro took the cover away by its gradient, with the fill still at 1. The wipes work
        // by the fill, so that goes to 0 and the gradient returns to full strength.
        imageOpponentAvatarMask_->SetFillAmount(0);
        gradientOpponentAvatarMask_->intensity = 1;
        ShowSearchingText();
        ShowSearchDot();
        loadingDotsController_->StartLoading();
        TweenChangeAvatar();
      });
}

void UIOpponentSearch::ShowSearchingText() {
  constexpr float kStagger = 0.02f;
  textOpponentSearching_->SetAlpha(1);
  // Runs beside the sequences of ShowSearchDot and TweenChangeAvatar; one scope holds several at a
  // time.
  Sequence& sequence = NewSequence(search_);
  for (int i = 0; i < textOpponentSearching_->CharacterCount(); ++i) {
    textOpponentSearching_->SetCharacterAlpha(i, 0);
    // Character i starts at 0.02 * i seconds. With 20 characters the last one starts at 0.38 s and
    // is fully visible at 0.58 s.
    sequence.Insert(
        kStagger * static_cast<float>(i),
        TweenTo(ui::CharacterAlphaOf(*textOpponentSearching_, i), 1, 0.2f).SetEase(Ease::InSine));
  }
}

void UIOpponentSearch::ShowSearchDot() {
  Extensions::ParticlePlayWithSetSimulationSpeed(*psSearchDotFollowers_, 1);
  NewSequence(search_)
      .Join(ui::MoveYTo(containerSearchDot_, 0, 0.3f, Ease::OutBack))
      .Join(ui::ScaleTo(imageSearchDot_, 1, 0.3f, Ease::OutBack));
}

// One change of face: close the cover, swap the picture behind it, open it again. The first round
// skips the pause and takes 0.6 s, later ones take 1.2 s.
void UIOpponentSearch::TweenChangeAvatar() {
  const auto wipe = [this](float fill, Ease ease) -> Tween& {
    return TweenTo(ui::FillOf(*imageOpponentAvatarMask_), fill, kWipeSeconds).SetEase(ease);
  };
  // Scaled(1) undoes the mirroring of the previous round. The wipe starts at 0, 90, 180 or 270
  // degrees.
  imageOpponentAvatarMask_->Scaled(1).Turned(90.0f * static_cast<float>(Random::Range(0, 4)));
  NewSequence(search_)
      .AppendInterval(iterationsSearch_ == 0 ? 0 : 0.6f)
      .Append(wipe(1, Ease::InQuart))
      .AppendCallback([this] {
        // The cover is completely closed at this point, so the swap is not seen.
        ChangeAvatar();
        // Mirrored, the cover leaves in the direction that it came in.
        imageOpponentAvatarMask_->GetNode().SetLocalScale({-1, 1, 1});
        psCirclesBurst_->Play();
      })
      .Append(wipe(0, Ease::OutQuart))
      .OnComplete([this] {
        // Also runs in the last round, so the dot is still turning when OpponentFound draws it in.
        SpinSearchDot();
        CheckForOpponent();
      });
}

void UIOpponentSearch::SpinSearchDot() {
  Sequence& spin = NewSequence(search_);
  // A full turn ends where it began, so the next one can start from 0 without a jump.
  spin.Join(TweenValue(search_, 0.0f, -360, kSpinSeconds, [this](float degrees) {
              containerSearchDot_->Turned(degrees);
            }).SetEase(Ease::InOutCubic));
  for (ui::Gradient* gradient :
       {gradientOpponentAvatarBorder_, gradientOpponentAvatarMask_, gradientSearchDot_}) {
    // The target builds on the angle of this moment, so the last spin must be over. It is: rounds
    // are 1.2 s apart and a spin lasts 0.9 s.
    spin.Join(TweenTo(ui::AngleOf(*gradient), gradient->angle + 180, kSpinSeconds)
                  .SetEase(Ease::InOutCubic));
  }
}

void UIOpponentSearch::ChangeAvatar() {
  // With iterationsSearchToOpponent_ at 2, PrepareSearch and the wipes at counts 0 and 1 show
  // random faces, and the wipe at count 2 shows the opponent.
  const bool isStranger = iterationsSearch_ < iterationsSearchToOpponent_;
  portrait_->SetAvatar(isStranger ? GetRandomAvatar() : GetAvatarByName(opponent_->avatar));
}

void UIOpponentSearch::CheckForOpponent() {
  // The exact opposite of the test in ChangeAvatar, so the search ends right after the wipe that
  // revealed the opponent. The counter moves only when another round follows.
  if (iterationsSearch_ >= iterationsSearchToOpponent_) {
    OpponentFound();
    return;
  }
  ++iterationsSearch_;
  TweenChangeAvatar();
}

void UIOpponentSearch::OpponentFound() {
  GameAudio::Play(SoundClips::SlotMachineAutoSpinEnabled);
  Extensions::ParticleStopWithQuickFade(*psSearchDotFollowers_, 2);
  loadingDotsController_->CancelLoading();
  textOpponentNickname_->Show().SetText(opponent_->nick);
  textOpponentFound_->Show();
  // Takes 1 s: 0.5 s to fade the heading and border, then everything from the dot's move onwards
  // runs together, the rays being the longest at 0.5 s. The dot goes from 144 to 120, onto the
  // portrait's edge.
  NewSequence(search_)
      .Join(ui::FadeTo(*textOpponentSearching_, 0, 0.3f, Ease::InOutSine))
      .Join(FadeGradient(*gradientOpponentAvatarBorder_, 0, 0.5f))
      .Append(ui::MoveYTo(imageSearchDot_, kAvatarSide / 2, 0.3f, Ease::InOutSine))
      .Join(FadeGradient(*gradientSearchDot_, 0, 0.5f))
      .Join(ui::FadeTo(*rays_, 1, 0.5f))
      .Join(ui::FadeTo(*textOpponentNickname_, 1, 0.3f))
      .Join(ui::ScaleTo(textOpponentNickname_, 1, 0.3f, Ease::InOutSine))
      .Join(ui::FadeTo(*textOpponentFound_, 1, 0.3f, Ease::InOutSine))
      .OnComplete([this] { OpponentFoundFinished(); });
}

void UIOpponentSearch::OpponentFoundFinished() {
  ui::FadeTo(buttonPlay_->Show().Group(), 1, ProjectConstants::tweenTimeIn, Ease::InOutSine)
      .OnComplete(
          [this] { buttonPlay_->Notification().Activate(true, false, true, false, false); });
  TweenAutostart();
  // The popup refuses to be dismissed until its handler for this event has run, so Play has an
  // effect only from here on.
  Found.Raise();
}

void UIOpponentSearch::TweenAutostart() {
  // The end of an earlier countdown faded the bar out, and PrepareSearch resets only its fill.
  imageAutostartProgress_->SetAlpha(1);
  textAutostartCountdown_->SetText("3");
  // Left alone, the match starts after 3 s of filling, 0.2 s of fading and three steps of 1 s, 6.2
  // s in all. ChallengeStarted resets this scope when Play is pressed sooner.
  NewSequence(autostart_)
      .Append(TweenTo(ui::FillOf(*imageAutostartProgress_), 1, kSecondsBeforeAutostart)
                  .SetEase(Ease::Linear))
      .AppendCallback([this] { containerAutostart_->Show(); })
      .Append(ui::FadeTo(*containerAutostart_, 1, 0.2f, Ease::InOutSine))
      .Join(ui::FadeTo(*imageAutostartProgress_, 0, 0.15f, Ease::InOutSine))
      .AppendInterval(1)
      .AppendCallback([this] { textAutostartCountdown_->SetText("2"); })
      .AppendInterval(1)
      .AppendCallback([this] { textAutostartCountdown_->SetText("1"); })
      .AppendInterval(1)
      .OnComplete([this] { Play.Raise(); });
}

}  // namespace gb
