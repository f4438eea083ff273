#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "audio/Limiter.h"

namespace engine {

class AudioClip;

// Sums every playing voice into one interleaved stereo float stream and limits it.
//
// Threading: the game thread changes voices through the commands below; the device thread
// calls Render. Both take one mutex, held only for the few microseconds a command or a buffer
// takes. Render never allocates and never frees: a clip a voice lets go of is released on the
// game thread (in the command that replaced it or in CollectEnded). A streamed clip's frames
// come from its TrackStream's ring, which its decoder thread fills without this mutex; every
// command that moves a streamed voice cues its stream there, so decoding starts at once.
//
// A voice is either a source's main voice (clip, loop, mute, volume, position) or a one-shot
// that belongs to a main voice and follows its mute, volume, pause and stop.
class AudioMixer {
 public:
  using VoiceId = std::uint32_t;  // 0 is no voice
  enum class VoiceState : std::uint8_t { Stopped, Playing, Paused };
  // What Play did.
  enum class PlayResult : std::uint8_t { NoClip, Started, Restarted, Resumed };

  struct Status {
    VoiceState state = VoiceState::Stopped;
    std::int64_t frame = 0;  // position in the clip, in device frames
    // Playing voices: the frame of the mix (as FramesRendered counts them) that carries the
    // clip's frame 0, so that the clip frame in the mix's frame n is n - startFrame.
    std::int64_t startFrame = 0;
  };

  explicit AudioMixer(int sampleRate);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int SampleRate() const { return sampleRate_; }

  // Game thread.
  VoiceId AddVoice();
  // Frees the voice and its one-shots.
  void RemoveVoice(VoiceId id);
  // A different clip stops the voice and moves it to the start; the same clip changes nothing.
  // False, leaving the voice as it was, when the clip is a stream another voice plays.
  bool SetClip(VoiceId id, std::shared_ptr<const AudioClip> clip);
  void SetLoop(VoiceId id, bool loop);
  void SetMute(VoiceId id, bool mute);
  void SetVolume(VoiceId id, float volume);
  // Paused: resumes (with its one-shots). Playing: back to the start. Stopped: plays on from the
  // current position (the start, unless it was moved since the stop).
  PlayResult Play(VoiceId id);
  // True when the voice was playing (paused) and now is paused (playing).
  bool Pause(VoiceId id);
  bool UnPause(VoiceId id);
  // Back to the start, its one-shots dropped. True when anything was sounding or paused.
  bool Stop(VoiceId id);
  // Clamped to the clip; a position at the clip's end ends the voice on the next buffer (loops
  // wrap to the start).
  void Seek(VoiceId id, std::int64_t frame);
  // Every voice plays from `frame` (clamped to its clip), all starting on the same mix frame
  // whatever they did before (a paused voice's one-shots resume). One result per voice.
  std::vector<PlayResult> PlayTogether(std::span<const VoiceId> ids, std::int64_t frame);
  // Plays `clip` once on top of whatever the voice plays (held until it resumes when the voice
  // is paused); false when the clip is empty or streamed.
  bool PlayOneShot(VoiceId owner, std::shared_ptr<const AudioClip> clip, float volumeScale);
  Status GetStatus(VoiceId id) const;
  // A streamed clip's decoder moves to `frame` now, ahead of a voice playing it from there.
  void Cue(const std::shared_ptr<const AudioClip>& clip, std::int64_t frame);
  // Main voices whose clip ran out since the last call go to `ended`; finished one-shots are
  // freed (their clips released here, on the caller's thread).
  void CollectEnded(std::vector<VoiceId>& ended);
  void SetMasterVolume(float volume);

  // Device thread: the next `frames` frames of the mix, interleaved stereo, each sample within
  // [-1, 1].
  void Render(float* out, int frames);
  // The next `frames` frames go by unheard: voices move on, end and loop exactly as Render
  // would have them, and nothing is summed (the headless device).
  void Advance(int frames);
  // Frames rendered so far (any thread); counted under the mutex, so a command sees the count
  // its change takes effect at.
  std::int64_t FramesRendered() const { return framesRendered_.load(std::memory_order_acquire); }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    std::int64_t frame = 0;
    std::int64_t startFrame = 0;  // see Status
    float volume = 1.0f;          // one-shots: their volume scale
    VoiceId owner = 0;            // one-shots: the main voice
    VoiceState state = VoiceState::Stopped;
    bool inUse = false;
    bool loop = false;
    bool mute = false;
    bool ended = false;
  };

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  VoiceId Allocate();
  // Moves the clips of `owner`'s one-shots to `released` and frees the voices.
  void DropOneShots(VoiceId owner, std::vector<std::shared_ptr<const AudioClip>>& released);
  void SetOneShotsState(VoiceId owner, VoiceState from, VoiceState to);
  // Moves the voice and its one-shots from `from` to `to`; false when it was not in `from`.
  bool Switch(VoiceId id, VoiceState from, VoiceState to);
  // `bufferStart` is the mix frame of out[0]; a null `out` only moves the voice on.
  void MixVoice(Voice& voice, float gain, float* out, int frames, std::int64_t bufferStart);
  // Every playing voice into `out` (or only moved on) and the frame count moved; under the lock.
  void MixAll(float* out, int frames);
  // The voice goes on from its frame with the next buffer rendered.
  void Anchor(Voice& voice) const;

  const int sampleRate_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  float masterVolume_ = 1.0f;
  Limiter limiter_;
  std::atomic<std::int64_t> framesRendered_{0};
};

}  // namespace engine
