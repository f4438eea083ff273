#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/Limiter.h"
#include "audio/SpscQueue.h"
#include "audio/VoiceChange.h"
#include "audio/VoiceState.h"
#include "audio/VoiceStatusBoard.h"

namespace engine {

class AudioClip;

// The device thread's half of the AudioMixer: its own copy of every voice, which nothing else
// touches. Each buffer it takes the commands the game queued since the last one, mixes, limits,
// and posts where its voices are on the status board. It never allocates, frees, locks or waits:
// clips are read through plain pointers that the game side keeps alive, and a clip that is done
// with is simply no longer read.
class MixerRender {
 public:
  MixerRender(int sampleRate, std::size_t voices, SpscQueue<VoiceChange>& changes,
              VoiceStatusBoard& board);

  // The next `frames` frames of the mix into interleaved stereo `out`, each sample within
  // [-1, 1]; a null `out` only moves the voices on.
  void Render(float* out, int frames);

  // Any thread.
  std::int64_t FramesRendered() const { return framesRendered_.load(std::memory_order_acquire); }
  // The last command applied.
  std::uint64_t Applied() const { return applied_.load(std::memory_order_acquire); }
  // Times any voice ran out of its clip; moves only then (after the post that tells which).
  std::uint64_t Ends() const { return ends_.load(std::memory_order_acquire); }
  void SetMasterVolume(float volume) { masterVolume_.store(volume, std::memory_order_relaxed); }

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    std::int64_t frame = 0;
    std::int64_t startFrame = 0;  // the mix frame that carries the clip's frame 0
    float volume = 1.0f;
    std::uint32_t life = 0;
    std::uint32_t ends = 0;
    std::uint32_t owner = 0;
    VoiceState state = VoiceState::Stopped;
    bool active = false;   // false: free, or a one-shot that has finished
    bool touched = false;  // to be posted after this buffer
    bool loop = false;
    bool mute = false;
  };

  void ApplyChanges();
  void Apply(const VoiceChange& change);
  // `bufferStart` is the mix frame of out[0].
  void MixVoice(Voice& voice, float gain, float* out, int frames, std::int64_t bufferStart);
  void Post();

  SpscQueue<VoiceChange>& changes_;
  VoiceStatusBoard& board_;
  std::vector<Voice> voices_;
  std::size_t used_ = 0;  // slots past this one have never held a voice
  std::uint64_t appliedLocal_ = 0;
  Limiter limiter_;
  // What the game thread reads (and sets) sits on lines of its own, away from the state above
  // that the render side writes all through a buffer.
  alignas(64) std::atomic<std::int64_t> framesRendered_{0};
  std::atomic<std::uint64_t> applied_{0};
  std::atomic<std::uint64_t> ends_{0};
  std::uint64_t endsLocal_ = 0;
  alignas(64) std::atomic<float> masterVolume_{1.0f};
  static_assert(std::atomic<float>::is_always_lock_free);
  static_assert(std::atomic<std::int64_t>::is_always_lock_free);
};

}  // namespace engine
