#include "audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/AudioClip.h"

namespace engine {

namespace {
using Released = std::vector<std::shared_ptr<const AudioClip>>;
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
  released.push_back(std::move(v->clip));
  *v = Voice{};
}

void AudioMixer::SetClip(VoiceId id, std::shared_ptr<const AudioClip> clip) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (v == nullptr || v->clip == clip) return;
  std::swap(v->clip, clip);  // the old clip leaves with `clip`, after the lock
  v->state = VoiceState::Stopped;
  v->frame = 0;
  v->ended = false;
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) v->loop = loop;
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
  return wasSounding;
}

void AudioMixer::Seek(VoiceId id, std::int64_t frame) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (v == nullptr || !v->clip) return;
  v->frame = std::clamp<std::int64_t>(frame, 0, v->clip->Frames());
  Anchor(*v);
}

bool AudioMixer::PlayOneShot(VoiceId owner, std::shared_ptr<const AudioClip> clip,
                             float volumeScale) {
  if (!clip || clip->IsEmpty()) return false;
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
  const float* samples = voice.clip->Samples().data();
  const bool loop = voice.loop && voice.owner == 0;
  int done = 0;
  voice.startFrame = bufferStart - voice.frame;
  while (done < frames) {
    if (voice.frame >= length) {
      if (loop && length > 0) {
        voice.frame = 0;
        voice.startFrame = bufferStart + done;
      } else {
        voice.state = VoiceState::Stopped;
        voice.frame = 0;
        voice.ended = true;
        return;
      }
    }
    const auto n = static_cast<int>(std::min<std::int64_t>(frames - done, length - voice.frame));
    if (gain != 0.0f) {
      const float* src = samples + voice.frame * 2;
      float* dst = out + static_cast<std::ptrdiff_t>(done) * 2;
      for (int i = 0; i < n * 2; ++i) dst[i] += src[i] * gain;
    }
    done += n;
    voice.frame += n;
  }
  // A clip that ran out exactly at the end of this buffer ends (or wraps) now, not a buffer
  // late, so its position never reads past its length.
  if (voice.frame >= length) {
    if (loop) {
      voice.frame = 0;
      voice.startFrame = bufferStart + frames;
    } else {
      voice.state = VoiceState::Stopped;
      voice.frame = 0;
      voice.ended = true;
    }
  }
}

void AudioMixer::Render(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  std::lock_guard lock(mutex_);
  const std::int64_t bufferStart = framesRendered_.load(std::memory_order_relaxed);
  for (Voice& v : voices_) {
    if (!v.inUse || v.state != VoiceState::Playing || !v.clip) continue;
    const Voice& settings = v.owner != 0 ? voices_[v.owner - 1] : v;
    const float scale = v.owner != 0 ? v.volume : 1.0f;
    const float gain = settings.mute ? 0.0f : settings.volume * scale * masterVolume_;
    MixVoice(v, gain, out, frames, bufferStart);
  }
  limiter_.Process(out, frames);
  framesRendered_.store(bufferStart + frames, std::memory_order_release);
}

}  // namespace engine
