#include "audio/MixerRender.h"

#include <algorithm>

#include "audio/AudioClip.h"
#include "audio/TrackStream.h"

namespace engine {

MixerRender::MixerRender(int sampleRate, std::size_t voices, SpscQueue<VoiceChange>& changes,
                         VoiceStatusBoard& board)
    : changes_(changes), board_(board), voices_(voices), limiter_(sampleRate) {}

void MixerRender::ApplyChanges() {
  VoiceChange change;
  bool any = false;
  while (changes_.Pop(change)) {
    Apply(change);
    appliedLocal_ = change.seq;
    any = true;
  }
  if (any) applied_.store(appliedLocal_, std::memory_order_release);
}

void MixerRender::Apply(const VoiceChange& change) {
  Voice& v = voices_[change.slot];
  used_ = std::max<std::size_t>(used_, change.slot + 1);
  v.touched = true;
  if (!change.inUse) {
    v.active = false;
    v.clip = nullptr;
    v.state = VoiceState::Stopped;
    return;
  }
  if (change.life != v.life) {
    v = Voice{};
    v.life = change.life;
    v.active = true;
    v.touched = true;
  } else if (!v.active) {
    return;  // a one-shot that finished: a later word about it does not bring it back
  }
  v.clip = change.clip;
  v.owner = change.owner;
  v.volume = change.volume;
  v.loop = change.loop;
  v.mute = change.mute;
  const VoiceMove& move = change.move;
  if (move.frame != VoiceMove::kStay) v.frame = move.frame;
  if (move.op == VoiceMove::Op::Set || (move.op == VoiceMove::Op::Switch && v.state == move.from)) {
    v.state = move.to;
  }
  TrackStream* stream = v.clip != nullptr && v.owner == 0 ? v.clip->Streamed() : nullptr;
  if (stream != nullptr && move.cue != VoiceMove::kStay) stream->Cue(move.cue);
}

void MixerRender::MixVoice(Voice& voice, float gain, float* out, int frames,
                           std::int64_t bufferStart) {
  const AudioClip& clip = *voice.clip;
  const std::int64_t length = clip.Frames();
  // Timed clips have no samples: they only take their time.
  const float* samples = clip.Samples().empty() ? nullptr : clip.Samples().data();
  TrackStream* stream = clip.Streamed();
  const bool loop = voice.loop && voice.owner == 0;
  int done = 0;
  voice.startFrame = bufferStart - voice.frame;
  const auto runOut = [&](std::int64_t wrapAt) {
    if (loop && length > 0) {
      voice.frame = 0;
      voice.startFrame = wrapAt;
      return false;
    }
    voice.state = VoiceState::Stopped;
    voice.frame = 0;
    ++voice.ends;
    ++endsLocal_;
    if (voice.owner != 0) {
      voice.active = false;  // the game side lets the slot go when it hears of the end
      voice.clip = nullptr;
    } else if (stream != nullptr) {
      stream->Cue(0);  // played again, it starts from the first frame: have it decoded by then
    }
    return true;
  };
  while (done < frames) {
    if (voice.frame >= length && runOut(bufferStart + done)) return;
    const auto n = static_cast<int>(std::min<std::int64_t>(frames - done, length - voice.frame));
    float* dst = out != nullptr ? out + static_cast<std::ptrdiff_t>(done) * 2 : nullptr;
    if (stream != nullptr) {
      stream->MixInto(voice.frame, dst, n, gain);
    } else if (dst != nullptr && gain != 0.0f && samples != nullptr) {
      const float* src = samples + voice.frame * 2;
      for (int i = 0; i < n * 2; ++i) dst[i] += src[i] * gain;
    }
    done += n;
    voice.frame += n;
  }
  // A clip that ran out exactly at the end of this buffer ends (or wraps) now, not a buffer
  // late, so its position never reads past its length.
  if (voice.frame >= length) runOut(bufferStart + frames);
}

void MixerRender::Render(float* out, int frames) {
  if (out != nullptr) std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  ApplyChanges();
  const std::int64_t bufferStart = framesRendered_.load(std::memory_order_relaxed);
  const float master = masterVolume_.load(std::memory_order_relaxed);
  for (std::size_t i = 0; i < used_; ++i) {
    Voice& v = voices_[i];
    if (!v.active || v.state != VoiceState::Playing || v.clip == nullptr) continue;
    const Voice& settings = v.owner != 0 ? voices_[v.owner - 1] : v;
    const float scale = v.owner != 0 ? v.volume : 1.0f;
    const float gain = settings.mute ? 0.0f : settings.volume * scale * master;
    MixVoice(v, gain, out, frames, bufferStart);
    v.touched = true;
  }
  if (out != nullptr) limiter_.Process(out, frames);
  Post();
  // Counted once posted: a reader that sees a count sees every voice as of it.
  if (ends_.load(std::memory_order_relaxed) != endsLocal_) {
    ends_.store(endsLocal_, std::memory_order_release);
  }
  framesRendered_.store(bufferStart + frames, std::memory_order_release);
}

void MixerRender::Post() {
  for (std::size_t i = 0; i < used_; ++i) {
    Voice& v = voices_[i];
    if (!v.touched) continue;
    v.touched = false;
    board_.Write(i, {appliedLocal_, v.frame, v.startFrame, v.life, v.ends, v.state});
  }
}

}  // namespace engine
