#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb {

class AudioSource;

/// The game's sound sources: one-shot effects, music, the motor and a grinding loop for each
/// object slot. The machine's sounds and the music take turns, with a cross-fade between them.
class GameAudio : public Component, public SceneInstance<GameAudio> {
 public:
  GameAudio();

  /// Plays one of `SoundClips` once. Does nothing while there is no game scene.
  static void Play(std::string_view clip);
  /// Loops `clip`, unless it is the current music already.
  void PlayMusic(std::string_view clip);

  void PlayGrinding(int slot, std::string_view clip);
  void PauseGrinding(int slot);

  /// True fades the machine in and the music out; false does the reverse.
  void SetShreddingAudio(bool value);

  /// The sound setting. While it is off nothing is heard, whatever else is asked.
  void SetSoundOn(bool on);

 private:
  void OnStart() override { ApplySwitches(); }

  AudioSource& AddSource(std::string name);
  void FadeMachine(float target);
  void FadeMusic(float target);
  void SetMachineVolume(float volume);
  void ApplySwitches();

  AudioSource& audioSource_;
  AudioSource& musicAudioSource_;
  AudioSource& shredderAudioSource_;
  std::vector<AudioSource*> grindingAudioSources_;
  bool soundOn_ = true;
  bool machineOn_ = false;
};

}  // namespace gb
