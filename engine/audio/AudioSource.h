#pragma once

#include <memory>
#include <optional>
#include <span>

#include "audio/AudioMixer.h"
#include "core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

// Plays a clip on its object, through the engine's AudioSystem.
//
// Play contract:
// - Play on a paused source resumes it where it was paused (with its one-shots);
// - Play on a playing source starts it again from 0;
// - Play on a stopped source plays from its time: 0 after Stop, after a clip ran out or after a
//   new clip, or wherever SetTime put it since.
// Pause keeps the position; UnPause resumes only a paused source; Stop goes back to 0 and drops
// the one-shots. A non-looping clip that runs out stops the source at time 0.
// Mute silences the source and its one-shots but time goes on. Volume is 0..1.
// When the object stops being active in the scene, the component is disabled or destroyed,
// the source stops (it does not pause: reactivating it does not bring the sound back).
// Play and PlayOneShot on a source that is not active and enabled are refused with a warning.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  // Setting a different clip stops the source and moves it to 0. A streamed clip that another
  // source plays is refused with a warning.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

  void Play();
  // Plays every source from `seconds` into its clip, all starting on the same sample of the mix
  // (a paused one resumes its one-shots). Sources that can't play are left out, warned as by
  // Play. Journaled as a play (or resume) of each, then a seek of each.
  static void PlayTogether(std::span<AudioSource* const> sources, float seconds);
  void Pause();
  void UnPause();
  void Stop();
  // Plays `clip` once over whatever this source plays; any number may overlap. Follows the
  // source's mute, volume, pause and stop, never loops, and leaves Time and IsPlaying alone.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

  // Seconds into the clip.
  float Time() const;
  // Seconds into the clip that the listener hears now: behind Time() by what the device still
  // holds, and below 0 while a start is still on its way to the speaker. Nothing unless playing.
  // On the headless device this is Time().
  std::optional<double> HeardTime() const;
  // Clamped to the clip's length; ignored without a clip.
  void SetTime(float seconds);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // The main clip is playing (not paused, not stopped); one-shots don't count.
  bool IsPlaying() const;
  bool IsPaused() const;

 protected:
  void OnDisable() override;

 private:
  // The engine's audio system with this source's voice made, or nullptr (logged once) when the
  // engine has none. Brings the mix up to the game clock first.
  AudioSystem* Ready() const;
  AudioMixer::Status Status() const;
  float FramesToSeconds(std::int64_t frames) const;
  bool CanPlay(const char* what) const;

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1.0f;
  mutable AudioSystem* system_ = nullptr;
  mutable std::weak_ptr<const void> systemLife_;
  mutable AudioMixer::VoiceId voice_ = 0;
  mutable bool warnedNoSystem_ = false;
};

}  // namespace engine
