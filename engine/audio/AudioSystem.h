#pragma once

// Audio for the game: decoded clips, sources on objects, one mixer, one device.
//
// Threading. Everything here is called on the game thread except AudioMixer::Render, which the
// device calls from its own thread (SDL's audio callback) or, headless, from the game thread.
// Sources never touch the device: each command (play, pause, mute, seek...) is queued for the
// source's voice without a lock and takes effect from the next buffer the device pulls, while
// the source reads back its effect at once. The callback neither locks, waits, allocates nor
// frees; clips are released on the game thread (see AudioMixer).
//
// Timing. A source's time is the position of its voice, which only the device moves:
// - NullAudioDevice (headless): the mix is rendered up to the game clock before every source
//   command and query and at the end of every frame, so a source started at game time t reads
//   exactly (now - t) seconds later, follows the time scale, and a command issued inside a
//   physics tick lands at that tick's time.
// - SdlAudioDevice: the position follows the frames the sound card actually pulled, in steps of
//   one device buffer; it does not follow the time scale.
// What the listener hears is AudioSource::HeardTime: the voice's place on the mixer's timeline
// (the mix frame that carries its frame 0) against the mix frames the device reports heard,
// which on a sound card trail the render by the queued buffers and move smoothly between pulls
// (DevicePlaybackClock); headless it is Time().
// A clip that runs out is reported (journal "end") at the end of the frame, or at the next
// command or query of any source, whichever comes first.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioDevice.h"
#include "audio/AudioEvent.h"
#include "audio/AudioMixer.h"
#include "core/EngineSystem.h"

namespace engine {

class AudioClip;
class AudioSource;
class Engine;
class NullAudioDevice;

// Owns the mixer and the device; add it once with engine.AddSystem<AudioSystem>(engine, device).
// A device that can't start is logged and replaced by a NullAudioDevice, so the game runs on
// without sound and source time still advances.
class AudioSystem : public EngineSystem {
 public:
  // With `startDevice` false the device stays closed until StartDevice(): a window shows its
  // first frame before opening the sound card, which can take a tenth of a second to answer.
  // Sources may be set up meanwhile; nothing is heard, and no source time passes, until then.
  AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device, bool startDevice = true);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  int SampleRate() const { return mixer_.SampleRate(); }
  // Decoded at the device rate (only timed when the device doesn't mix); a file that fails is
  // logged and comes back as an empty clip.
  std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& path);
  // A long sound that one source plays at a time (a song track, looping music), ready to start at
  // once: streamed from its file on a sound card (its decoder starts filling at the first frame
  // now, see AudioClip::Stream; a looping source wraps without a gap), decoded whole on a headless
  // device that mixes, so that a run's frames never depend on how fast a thread was, and only
  // timed on one that doesn't. Failures as by LoadClip.
  std::shared_ptr<const AudioClip> OpenTrack(const std::filesystem::path& path);
  // Files opened so far by either of the two above (how a loading step shows it did the work).
  int ClipsLoaded() const { return clipsLoaded_; }
  // The mix moves with the game clock (the headless device).
  bool FollowsGameClock() const { return device_->FollowsGameClock(); }
  // Interleaved samples with `channels` channels at `sampleRate`, resampled to the device rate.
  std::shared_ptr<const AudioClip> MakeClip(std::string name, std::span<const float> samples,
                                            int channels, int sampleRate) const;

  void SetMasterVolume(float volume) { mixer_.SetMasterVolume(volume); }
  AudioMixer& Mixer() { return mixer_; }
  const AudioMixer& Mixer() const { return mixer_; }
  AudioDevice& Device() { return *device_; }
  const AudioDevice& Device() const { return *device_; }
  // The headless device (its journal and captured samples), or nullptr with a real device.
  NullAudioDevice* HeadlessDevice() const;

  // Opens the device if it is not open yet (the null device when it cannot start).
  void StartDevice();
  bool DeviceStarted() const { return deviceStarted_; }

  // Brings the device up to the game clock and reports clips that ran out.
  void Sync();
  // Sync, and a logged warning for every streamed track that ran dry since the last frame, and
  // when the device stopped taking the mixer's commands in time.
  void EndFrame() override;

 private:
  friend class AudioSource;

  AudioMixer::VoiceId AddSource(const AudioSource& source);
  void RemoveSource(AudioMixer::VoiceId voice);
  void Record(AudioEventKind kind, const AudioSource& source, std::string clip, float position);
  std::weak_ptr<const void> LifeToken() const { return life_; }

  Engine& engine_;
  AudioMixer mixer_;                     // declared before the device: it outlives the pulling
  std::unique_ptr<AudioDevice> device_;  // stops pulling when destroyed
  std::unordered_map<AudioMixer::VoiceId, const AudioSource*> sources_;
  std::vector<AudioMixer::VoiceId> ended_;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
  int clipsLoaded_ = 0;
  bool deviceStarted_ = false;
  bool voicesFullLogged_ = false;
};

}  // namespace engine
