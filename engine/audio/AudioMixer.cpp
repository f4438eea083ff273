#include "audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/AudioClip.h"
#include "audio/TrackStream.h"

namespace engine {

namespace {
using Released = std::vector<std::shared_ptr<const AudioClip>>;

TrackStream* StreamOf(const std::shared_ptr<const AudioClip>& clip) {
  return clip ? clip->Streamed() : nullptr;
}

// A streamed voice's decoder goes where the voice will play next.
void CueStream(const std::shared_ptr<const AudioClip>& clip, std::int64_t frame) {
  if (TrackStream* stream = StreamOf(clip)) stream->Cue(frame);
}

void Unclaim(const std::shared_ptr<const AudioClip>& clip) {
  if (TrackStream* stream = StreamOf(clip)) {
    stream->claimed = false;
    stream->SetLooping(false);
  }
}
}  // namespace

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate), limiter_(sampleRate) {
  voices_.reserve(32);
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
  if (id == 0 || id > voices_.size() || !voices_[id - 1].inUse) return nullptr;
  return &voices_[id - 1];
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
  if (id == 0 || id > voices_.size() || !voices_[id - 1].inUse) return nullptr;
  return &voices_[id - 1];
}

AudioMixer::VoiceId AudioMixer::Allocate() {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (!voices_[i].inUse) {
      voices_[i] = Voice{};
      voices_[i].inUse = true;
      return static_cast<VoiceId>(i + 1);
    }
  }
  voices_.push_back(Voice{});
  voices_.back().inUse = true;
  return static_cast<VoiceId>(voices_.size());
}

void AudioMixer::Anchor(Voice& voice) const {
  voice.startFrame = framesRendered_.load(std::memory_order_relaxed) - voice.frame;
}

AudioMixer::VoiceId AudioMixer::AddVoice() {
  std::lock_guard lock(mutex_);
  return Allocate();
}

void AudioMixer::DropOneShots(VoiceId owner, Released& released) {
  for (Voice& v : voices_) {
    if (v.inUse && v.owner == owner) {
      released.push_back(std::move(v.clip));
      v = Voice{};
    }
  }
}

void AudioMixer::SetOneShotsState(VoiceId owner, VoiceState from, VoiceState to) {
  for (Voice& v : voices_) {
    if (v.inUse && v.owner == owner && v.state == from) v.state = to;
  }
}

void AudioMixer::RemoveVoice(VoiceId id) {
  Released released;  // destroyed after the lock is let go
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (v == nullptr || v->owner != 0) return;
  DropOneShots(id, released);
  Unclaim(v->clip);
  released.push_back(std::move(v->clip));
  *v = Voice{};
}

bool AudioMixer::SetClip(VoiceId id, std::shared_ptr<const AudioClip> clip) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (v == nullptr) return false;
  if (v->clip == clip) return true;
  TrackStream* stream = StreamOf(clip);
  if (stream != nullptr && stream->claimed) return false;  // a stream has one reader
  Unclaim(v->clip);
  std::swap(v->clip, clip);  // the old clip leaves with `clip`, after the lock
  v->state = VoiceState::Stopped;
  v->frame = 0;
  v->ended = false;
  if (stream != nullptr) {
    stream->claimed = true;
    stream->SetLooping(v->loop);
    stream->Cue(0);
  }
  return true;
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (v == nullptr) return;
  v->loop = loop;
  if (v->owner == 0) {
    if (TrackStream* stream = StreamOf(v->clip)) stream->SetLooping(loop);
  }
}

void AudioMixer::SetMute(VoiceId id, bool mute) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) v->mute = mute;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) v->volume = volume;
}

void AudioMixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  masterVolume_ = volume;
}

AudioMixer::PlayResult AudioMixer::Play(VoiceId id) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (v == nullptr || !v->clip) return PlayResult::NoClip;
  switch (v->state) {
    case VoiceState::Paused:
      v->state = VoiceState::Playing;
      SetOneShotsState(id, VoiceState::Paused, VoiceState::Playing);
      Anchor(*v);
      return PlayResult::Resumed;
    case VoiceState::Playing:
      v->frame = 0;
      CueStream(v->clip, 0);
      Anchor(*v);
      return PlayResult::Restarted;
    case VoiceState::Stopped:
      break;
  }
  v->state = VoiceState::Playing;
  v->ended = false;
  Anchor(*v);
  return PlayResult::Started;
}

bool AudioMixer::Switch(VoiceId id, VoiceState from, VoiceState to) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (v == nullptr || v->state != from) return false;
  v->state = to;
  SetOneShotsState(id, from, to);
  if (to == VoiceState::Playing) Anchor(*v);
  return true;
}

bool AudioMixer::Pause(VoiceId id) {
  return Switch(id, VoiceState::Playing, VoiceState::Paused);
}
bool AudioMixer::UnPause(VoiceId id) {
  return Switch(id, VoiceState::Paused, VoiceState::Playing);
}

bool AudioMixer::Stop(VoiceId id) {
  Released released;
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (v == nullptr) return false;
  DropOneShots(id, released);
  const bool wasSounding = v->state != VoiceState::Stopped || !released.empty();
  v->state = VoiceState::Stopped;
  v->frame = 0;
  CueStream(v->clip, 0);
  return wasSounding;
}

void AudioMixer::Seek(VoiceId id, std::int64_t frame) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (v == nullptr || !v->clip) return;
  v->frame = std::clamp<std::int64_t>(frame, 0, v->clip->Frames());
  CueStream(v->clip, v->frame);
  Anchor(*v);
}

std::vector<AudioMixer::PlayResult> AudioMixer::PlayTogether(std::span<const VoiceId> ids,
                                                             std::int64_t frame) {
  std::vector<PlayResult> results;
  results.reserve(ids.size());
  std::lock_guard lock(mutex_);
  for (const VoiceId id : ids) {
    Voice* v = Find(id);
    if (v == nullptr || !v->clip) {
      results.push_back(PlayResult::NoClip);
      continue;
    }
    const VoiceState was = v->state;
    if (was == VoiceState::Paused) SetOneShotsState(id, VoiceState::Paused, VoiceState::Playing);
    v->state = VoiceState::Playing;
    v->ended = false;
    v->frame = std::clamp<std::int64_t>(frame, 0, v->clip->Frames());
    CueStream(v->clip, v->frame);
    Anchor(*v);
    results.push_back(was == VoiceState::Paused    ? PlayResult::Resumed
                      : was == VoiceState::Playing ? PlayResult::Restarted
                                                   : PlayResult::Started);
  }
  return results;
}

bool AudioMixer::PlayOneShot(VoiceId owner, std::shared_ptr<const AudioClip> clip,
                             float volumeScale) {
  // One-shots are decoded sounds: a stream has one reader, its main voice.
  if (!clip || clip->IsEmpty() || clip->Streamed() != nullptr) return false;
  std::lock_guard lock(mutex_);
  const Voice* main = Find(owner);
  if (main == nullptr || main->owner != 0) return false;
  // A one-shot on a paused source waits for it to resume, like the ones already playing.
  const VoiceState state =
      main->state == VoiceState::Paused ? VoiceState::Paused : VoiceState::Playing;
  const VoiceId id = Allocate();  // may move voices_: `main` is not used past here
  Voice& shot = voices_[id - 1];
  shot.clip = std::move(clip);
  shot.owner = owner;
  shot.volume = volumeScale;
  shot.state = state;
  return true;
}

AudioMixer::Status AudioMixer::GetStatus(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(id);
  if (v == nullptr) return {};
  return {v->state, v->frame, v->startFrame};
}

void AudioMixer::Cue(const std::shared_ptr<const AudioClip>& clip, std::int64_t frame) {
  std::lock_guard lock(mutex_);
  CueStream(clip, frame);
}

void AudioMixer::CollectEnded(std::vector<VoiceId>& ended) {
  Released released;
  std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!v.inUse || !v.ended) continue;
    if (v.owner != 0) {
      released.push_back(std::move(v.clip));
      v = Voice{};
    } else {
      v.ended = false;
      ended.push_back(static_cast<VoiceId>(i + 1));
    }
  }
}

void AudioMixer::MixVoice(Voice& voice, float gain, float* out, int frames,
                          std::int64_t bufferStart) {
  const std::int64_t length = voice.clip->Frames();
  // Timed clips have no samples: they only take their time.
  const float* samples = voice.clip->Samples().empty() ? nullptr : voice.clip->Samples().data();
  TrackStream* stream = voice.clip->Streamed();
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
    voice.ended = true;
    // Played again, it starts from the first frame: have it decoded by then.
    if (stream != nullptr) stream->Cue(0);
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

void AudioMixer::Render(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  std::lock_guard lock(mutex_);
  MixAll(out, frames);
  limiter_.Process(out, frames);
}

void AudioMixer::Advance(int frames) {
  std::lock_guard lock(mutex_);
  MixAll(nullptr, frames);
}

void AudioMixer::MixAll(float* out, int frames) {
  const std::int64_t bufferStart = framesRendered_.load(std::memory_order_relaxed);
  for (Voice& v : voices_) {
    if (!v.inUse || v.state != VoiceState::Playing || !v.clip) continue;
    const Voice& settings = v.owner != 0 ? voices_[v.owner - 1] : v;
    const float scale = v.owner != 0 ? v.volume : 1.0f;
    const float gain = settings.mute ? 0.0f : settings.volume * scale * masterVolume_;
    MixVoice(v, gain, out, frames, bufferStart);
  }
  framesRendered_.store(bufferStart + frames, std::memory_order_release);
}

}  // namespace engine
