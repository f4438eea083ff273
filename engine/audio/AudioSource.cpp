/*
 * Turns calls on a component into commands for the mixer voice that belongs to it, and journals
 * plays, pauses, seeks, stops, one-shots and mute changes. The voice is made late: the first
 * command or query that goes through Ready creates it and hands it the settings stored so far, and
 * later ones only sync the mix to the game clock. Clip, loop, mute and volume live in the members,
 * while state and position are read back from the mixer through Status.
 */
#include "audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "core/GameObject.h"

namespace engine {

namespace {
// No clip gives an empty name, so callers can log or journal without a null check.
std::string ClipName(const std::shared_ptr<const AudioClip>& clip) {
  return clip ? clip->Name() : std::string();
}
}  // namespace

// The system holds this object's address in its source map, so the voice must be given back here.
// The system may have been destroyed first; its life token has then expired and the raw pointer is
// not touched.
AudioSource::~AudioSource() {
  if (voice_ != 0 && !systemLife_.expired()) system_->RemoveSource(voice_);
}

AudioSystem* AudioSource::Ready() const {
  // Syncing before the caller's command puts a clip that has run out in the journal ahead of that
  // command, under the clip the source still holds.
  if (voice_ != 0) {
    system_->Sync();
    return system_;
  }
  AudioSystem* system = GetEngine().GetSystem<AudioSystem>();
  if (system == nullptr) {
    if (!warnedNoSystem_) {
      warnedNoSystem_ = true;
      Log().Warning("The audio source on \"" + GetGameObject().Name() +
                    "\" stays silent: the engine has no audio system");
    }
    return nullptr;
  }
  // Kept even when no voice is free: voice_ then stays 0, so the next call comes through here
  // again and the destructor has nothing to remove.
  system_ = system;
  systemLife_ = system->LifeToken();
  voice_ = system->AddSource(*this);
  if (voice_ == 0) return nullptr;  // logged; tried again by the next command
  AudioMixer& mixer = system->Mixer();
  // Settings made before the voice existed are only in the members, so the new voice gets all four
  // here.
  mixer.SetClip(voice_, clip_);
  mixer.SetLoop(voice_, loop_);
  mixer.SetMute(voice_, mute_);
  mixer.SetVolume(voice_, volume_);
  system->Sync();
  return system;
}

AudioMixer::Status AudioSource::Status() const {
  AudioSystem* system = Ready();
  return system != nullptr ? system->Mixer().GetStatus(voice_) : AudioMixer::Status{};
}

float AudioSource::FramesToSeconds(std::int64_t frames) const {
  // Before a system is found the rate counts as 0 and the time reads 0. The division is done in
  // double because a float holds whole frame counts exactly only up to 16777216, about 350 s at
  // 48000 Hz.
  const int rate = system_ != nullptr ? system_->SampleRate() : 0;
  return rate > 0 ? static_cast<float>(static_cast<double>(frames) / rate) : 0.0f;
}

// `what` completes the sentence "Can't ...". Only the commands that start sound ask this; Pause,
// Stop and SetTime work on an inactive source too.
bool AudioSource::CanPlay(const char* what) const {
  if (IsActiveAndEnabled()) return true;
  Log().Warning(std::string("Can't ") + what + " on the audio source of \"" +
                GetGameObject().Name() + "\": it is inactive or disabled");
  return false;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  AudioSystem* system = Ready();
  // Read before the mixer takes the new clip, which stops the voice at frame 0: the Stop event
  // below needs the old state, position and name.
  const AudioMixer::Status before = Status();
  std::string oldName = ClipName(clip_);
  // A refusal returns before clip_ changes, so source and voice keep the same old clip. Without a
  // system the clip is just stored for Ready to pass on.
  if (system != nullptr && !system->Mixer().SetClip(voice_, clip)) {
    Log().Warning("The audio source of \"" + GetGameObject().Name() + "\" can't take \"" +
                  ClipName(clip) + "\": another source plays that stream");
    return;
  }
  clip_ = std::move(clip);
  if (system == nullptr) return;
  if (before.state != AudioMixer::VoiceState::Stopped) {
    system->Record(AudioEventKind::Stop, *this, std::move(oldName), FramesToSeconds(before.frame));
  }
}

void AudioSource::Play() {
  if (!CanPlay("play")) return;
  if (!clip_) {
    Log().Warning("The audio source of \"" + GetGameObject().Name() + "\" has no clip to play");
    return;
  }
  AudioSystem* system = Ready();
  if (system == nullptr) return;
  const AudioMixer::PlayResult result = system->Mixer().Play(voice_);
  if (result == AudioMixer::PlayResult::NoClip) return;
  const AudioEventKind kind =
      result == AudioMixer::PlayResult::Resumed ? AudioEventKind::Resume : AudioEventKind::Play;
  system->Record(kind, *this, ClipName(clip_), Time());
}

void AudioSource::PlayTogether(std::span<AudioSource* const> sources, float seconds) {
  std::vector<AudioSource*> playing;
  std::vector<AudioMixer::VoiceId> voices;
  AudioSystem* system = nullptr;
  for (AudioSource* source : sources) {
    if (source == nullptr || !source->CanPlay("play") || !source->clip_) continue;
    AudioSystem* own = source->Ready();
    // Voice ids mean something only in their own mixer, so the first usable source decides the
    // system and sources of another are left out.
    if (own == nullptr || (system != nullptr && own != system)) continue;
    system = own;
    // The two lists grow together: results[i] below belongs to playing[i].
    playing.push_back(source);
    voices.push_back(source->voice_);
  }
  if (system == nullptr) return;
  // llround has no defined result for NaN or infinity, so these start at 0 like negative times.
  // 1.5 s at 48000 Hz becomes frame 72000.
  if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
  const std::int64_t frame = std::llround(static_cast<double>(seconds) * system->SampleRate());
  // The old positions must be read now, since the mixer call moves all these voices to `frame`.
  std::vector<float> before;
  for (const AudioSource* source : playing) before.push_back(source->Time());
  const std::vector<AudioMixer::PlayResult> results = system->Mixer().PlayTogether(voices, frame);
  // Journaled as a play of each followed by a seek of each, all at this moment.
  for (std::size_t i = 0; i < playing.size(); ++i) {
    // A source paused at 2 s and played together from 1.5 s is journaled as Resume at 2, then Seek
    // at 1.5. One that was already playing gets Play at 0 first, because a plain Play would have
    // restarted it.
    const bool resumed = results[i] == AudioMixer::PlayResult::Resumed;
    const float at = results[i] == AudioMixer::PlayResult::Restarted ? 0.0f : before[i];
    system->Record(resumed ? AudioEventKind::Resume : AudioEventKind::Play, *playing[i],
                   ClipName(playing[i]->clip_), at);
  }
  for (AudioSource* source : playing) {
    // Read back from the voice, so a start beyond a clip's end is journaled where it was clamped.
    system->Record(AudioEventKind::Seek, *source, ClipName(source->clip_), source->Time());
  }
}

void AudioSource::Pause() {
  AudioSystem* system = Ready();
  // The mixer answers true only if the voice was playing, so pausing a stopped or paused source
  // leaves no event.
  if (system == nullptr || !system->Mixer().Pause(voice_)) return;
  system->Record(AudioEventKind::Pause, *this, ClipName(clip_), Time());
}

void AudioSource::UnPause() {
  AudioSystem* system = Ready();
  if (system == nullptr || !system->Mixer().UnPause(voice_)) return;
  system->Record(AudioEventKind::Resume, *this, ClipName(clip_), Time());
}

void AudioSource::Stop() {
  AudioSystem* system = Ready();
  if (system == nullptr) return;
  // Taken first because Stop moves the voice back to the start.
  const float position = Time();
  if (system->Mixer().Stop(voice_)) {
    system->Record(AudioEventKind::Stop, *this, ClipName(clip_), position);
  }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!CanPlay("play a one-shot")) return;
  if (!clip) {
    Log().Warning("PlayOneShot on the audio source of \"" + GetGameObject().Name() +
                  "\" was given no clip");
    return;
  }
  AudioSystem* system = Ready();
  if (system == nullptr) return;
  // The name is copied, and playability checked, before the clip is moved into the mixer call.
  std::string name = clip->Name();
  // Empty and streamed clips are refused without a word, as they always were.
  const bool playable = !clip->IsEmpty() && clip->Streamed() == nullptr;
  if (system->Mixer().PlayOneShot(voice_, std::move(clip), std::max(volumeScale, 0.0f))) {
    system->Record(AudioEventKind::OneShot, *this, std::move(name), 0.0f);
  } else if (playable) {
    Log().Warning("PlayOneShot on the audio source of \"" + GetGameObject().Name() + "\" skips \"" +
                  name + "\": every mixer voice is taken");
  }
}

float AudioSource::Time() const {
  return FramesToSeconds(Status().frame);
}

std::optional<double> AudioSource::HeardTime() const {
  const AudioMixer::Status status = Status();
  if (status.state != AudioMixer::VoiceState::Playing || system_ == nullptr) return std::nullopt;
  // If the clip's frame 0 is in mix frame 48000 at 48000 Hz, 72000 frames heard give 0.5 s, and
  // 45600 give -0.05 s: the start is still on its way.
  const double heard = system_->Device().HeardFrames() - static_cast<double>(status.startFrame);
  return heard / system_->SampleRate();
}

void AudioSource::SetTime(float seconds) {
  AudioSystem* system = Ready();
  if (system == nullptr || !clip_) return;
  if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
  system->Mixer().Seek(voice_, std::llround(static_cast<double>(seconds) * system->SampleRate()));
  // Time() is read after the seek, so the journal gets the clamped position, not the requested
  // one.
  system->Record(AudioEventKind::Seek, *this, ClipName(clip_), Time());
}

void AudioSource::SetLoop(bool loop) {
  // Stored before Ready, so a voice made by this very call already starts with the new value.
  loop_ = loop;
  if (AudioSystem* system = Ready()) system->Mixer().SetLoop(voice_, loop);
}

void AudioSource::SetMute(bool mute) {
  // The mixer gets the command either way, but only a real change is journaled.
  const bool changed = mute != mute_;
  mute_ = mute;
  AudioSystem* system = Ready();
  if (system == nullptr) return;
  system->Mixer().SetMute(voice_, mute);
  if (changed) {
    system->Record(mute ? AudioEventKind::Mute : AudioEventKind::Unmute, *this, ClipName(clip_),
                   Time());
  }
}

void AudioSource::SetVolume(float volume) {
  // NaN and infinity become 0, which is silence; 1.5 becomes 1.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (AudioSystem* system = Ready()) system->Mixer().SetVolume(voice_, volume_);
}

bool AudioSource::IsPlaying() const {
  return Status().state == AudioMixer::VoiceState::Playing;
}
bool AudioSource::IsPaused() const {
  return Status().state == AudioMixer::VoiceState::Paused;
}

// Stop doesn't ask CanPlay, so it still works when the component already counts as inactive.
void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine
