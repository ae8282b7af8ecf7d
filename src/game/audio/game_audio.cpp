/*
 * Owns the looping audio sources and decides which of them are enabled and how loud they are. Two
 * things combine: switches, from the sound setting and the machine's state, and volumes, which
 * tweens move. `SetShreddingAudio` starts both fades at once, one for the machine and one for the
 * music, and `ApplySwitches` must follow each change of `soundOn_` or `machineOn_`.
 */
#include "game/audio/game_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/tween/motion.h"
#include "game/audio/sound_clips.h"
#include "game/ports/game_ports.h"

namespace gb {
namespace {

constexpr int kGrindingSources = 2;
constexpr float kFadeSeconds = 1;
constexpr const char* kMachineFade = "MachineFade";
constexpr const char* kMusicFade = "MusicFade";

/// A source forgets what it played when it is switched off, so a loop has to be started again.
void SwitchLoop(AudioSource& source, bool on) {
  source.SetEnabled(on);
  if (on && !source.IsPlaying() && !source.Clip().empty()) {
    source.Play();
  }
}

}  // namespace

GameAudio::GameAudio()
    : audioSource_(AddSource("Effects")),
      musicAudioSource_(AddSource("Music")),
      shredderAudioSource_(AddSource("Motor")) {
  for (int slot = 0; slot < kGrindingSources; ++slot) {
    grindingAudioSources_.push_back(&AddSource("Grinding"));
  }
  shredderAudioSource_.SetClip("motor");
  // Music and machine both start silent; the first `SetShreddingAudio` call fades one of them in.
  musicAudioSource_.SetVolume(0);
  SetMachineVolume(0);
}

AudioSource& GameAudio::AddSource(std::string name) {
  auto& source = GetNode().AddChild(std::move(name)).Add<AudioSource>();
  source.SetLoop(true);
  return source;
}

void GameAudio::Play(std::string_view clip) {
  if (GameAudio* audio = FindInstance()) {
    audio->audioSource_.PlayOneShot(clip);
  }
}

void GameAudio::PlayMusic(std::string_view clip) {
  if (musicAudioSource_.Clip() != clip) {
    musicAudioSource_.SetClip(clip);
    musicAudioSource_.Play();
  }
}

void GameAudio::PlayGrinding(int slot, std::string_view clip) {
  // Slots share the sources in turn: with two sources, slot 2 uses source 0 again and replaces its
  // clip.
  AudioSource& source = *grindingAudioSources_[slot % kGrindingSources];
  source.SetClip(clip);
  source.Play();
}

void GameAudio::PauseGrinding(int slot) {
  grindingAudioSources_[slot % kGrindingSources]->Pause();
}

void GameAudio::SetShreddingAudio(bool value) {
  // Switching off does not clear `machineOn_` here. The sources must stay enabled while they fade
  // out, and `FadeMachine` clears the flag at the end.
  machineOn_ = machineOn_ || value;
  ApplySwitches();
  FadeMachine(value ? 1 : 0);

  const bool atSlotMachine = GamePorts::navigation->CurrentScreen() == ScreenId::SlotMachine ||
                             GamePorts::navigation->NextScreen() == ScreenId::SlotMachine;
  // On the slot machine screen, or on the way to it, the current music is kept and only its volume
  // rises.
  if (!value && !atSlotMachine) {
    PlayMusic(SoundClips::menuMusic);
  }
  FadeMusic(value ? 0 : 1);
}

void GameAudio::SetSoundOn(bool on) {
  soundOn_ = on;
  ApplySwitches();
}

void GameAudio::FadeMachine(float target) {
  // Ends a fade still under way, so that two tweens do not set the same volume. The new one starts
  // from the present volume, so a reversal halfway makes no jump.
  KillTweens(kMachineFade);
  const auto setVolume = [this](float volume) { SetMachineVolume(volume); };
  TweenValue(this, shredderAudioSource_.Volume(), target, kFadeSeconds, setVolume)
      .SetId(kMachineFade)
      .OnComplete([this, target] {
        // A fade to 0 disables the sources only now, once they are silent.
        machineOn_ = target > 0;
        ApplySwitches();
      });
}

void GameAudio::FadeMusic(float target) {
  KillTweens(kMusicFade);
  const auto setVolume = [this](float volume) { musicAudioSource_.SetVolume(volume); };
  TweenValue(this, musicAudioSource_.Volume(), target, kFadeSeconds, setVolume).SetId(kMusicFade);
}

void GameAudio::SetMachineVolume(float volume) {
  shredderAudioSource_.SetVolume(volume);
  for (AudioSource* source : grindingAudioSources_) {
    source->SetVolume(volume);
  }
}

void GameAudio::ApplySwitches() {
  audioSource_.SetEnabled(soundOn_);
  SwitchLoop(musicAudioSource_, soundOn_);
  SwitchLoop(shredderAudioSource_, soundOn_ && machineOn_);
  for (AudioSource* source : grindingAudioSources_) {
    // Grinding sources are enabled but not restarted; they sound again at the next `PlayGrinding`.
    source->SetEnabled(soundOn_ && machineOn_);
  }
}

}  // namespace gb
