/*
 * Keeps the stored volumes and the live audio sources in step. A write clamps and stores the value
 * first, then calls Apply, which reads both volumes back from the store and sets them on the
 * sources of whichever audio managers exist.
 */
#include "audio/AudioVolume.h"

#include <algorithm>

#include "audio/AudioGamePlay.h"
#include "audio/AudioManager.h"
#include "audio/AudioSource.h"
#include "prefs/PreferenceStore.h"
#include "profile/Constants.h"

namespace game {

namespace {

int Read(const engine::PreferenceStore& prefs, std::string_view key) {
  // Clamped on reading as well, because the store may hold any integer: 250 reads as 100 and -5 as
  // 0.
  return std::clamp(prefs.GetInt(key, AudioVolume::kMax), 0, AudioVolume::kMax);
}

void Set(engine::AudioSource* source, int volume) {
  // The cast keeps the division from being an integer one: 40 becomes 0.4, not 0.
  if (source != nullptr) source->SetVolume(static_cast<float>(volume) / AudioVolume::kMax);
}

}  // namespace

int AudioVolume::Music(const engine::PreferenceStore& prefs) {
  return Read(prefs, Constants::MUSIC_VOLUME);
}

int AudioVolume::Sound(const engine::PreferenceStore& prefs) {
  return Read(prefs, Constants::SOUND_VOLUME);
}

int AudioVolume::WriteMusic(engine::PreferenceStore& prefs, int volume) {
  prefs.SetInt(Constants::MUSIC_VOLUME, std::clamp(volume, 0, kMax));
  Apply(prefs);
  return Music(prefs);
}

int AudioVolume::WriteSound(engine::PreferenceStore& prefs, int volume) {
  prefs.SetInt(Constants::SOUND_VOLUME, std::clamp(volume, 0, kMax));
  Apply(prefs);
  return Sound(prefs);
}

void AudioVolume::Apply(const engine::PreferenceStore& prefs) {
  const int music = Music(prefs);
  const int sound = Sound(prefs);
  if (const AudioManager* manager = AudioManager::Ins) {
    const auto& sources = manager->audioSource;
    // The list may be shorter than two entries, so each index is checked before use; Set then
    // skips null sources.
    if (sources.size() > AudioManager::kMusic) Set(sources[AudioManager::kMusic], music);
    if (sources.size() > AudioManager::kInterface) Set(sources[AudioManager::kInterface], sound);
  }
  if (const AudioGamePlay* song = AudioGamePlay::Ins) {
    Set(song->audioBeast, music);
    Set(song->audioLyrics, music);
    Set(song->audioSFX, sound);
  }
}

}  // namespace game
