/*
 * Drives three audio sources: the beat and voice tracks act as a pair, and miss sounds have a
 * source of their own. ChangeAudioClip gives the pair its clips, after which resume, pause, stop
 * and rewind skip a track that is not wired. The song position is read back from the same pair, so
 * one wired track is enough to have one.
 */
#include "audio/AudioGamePlay.h"

#include <algorithm>
#include <array>
#include <utility>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/Logger.h"
#include "core/Random.h"

namespace game {

namespace {

// Caps the draw in PlayAudioSFX: with 5 entries in SFX the count is 3, with 2 entries it is 2.
constexpr int kMissSounds = 3;

// Both tracks, skipping one the scene did not wire.
template <class Fn>
void ForTracks(engine::AudioSource* beat, engine::AudioSource* voice, Fn fn) {
  if (beat != nullptr) fn(*beat);
  if (voice != nullptr) fn(*voice);
}

}  // namespace

void AudioGamePlay::ChangeAudioClip(std::shared_ptr<const engine::AudioClip> beats,
                                    std::shared_ptr<const engine::AudioClip> lyrics) {
  if (beats != nullptr && audioBeast != nullptr) audioBeast->SetClip(std::move(beats));
  if (lyrics != nullptr && audioLyrics != nullptr) audioLyrics->SetClip(std::move(lyrics));
}

void AudioGamePlay::PlayAudioGamePlay() {
  ForTracks(audioBeast, audioLyrics, [](engine::AudioSource& s) { s.Play(); });
}

void AudioGamePlay::ResetAudioTime() {
  Log().Info("reset audio time");
  ForTracks(audioBeast, audioLyrics, [](engine::AudioSource& s) { s.SetTime(0.0f); });
}

void AudioGamePlay::PlayAudioGamePlayFromStart() {
  Log().Info("reset audio time");
  // Both go in one call so that they share a starting sample, which two separate Play calls would
  // not promise.
  const std::array<engine::AudioSource*, 2> tracks{audioBeast, audioLyrics};
  engine::AudioSource::PlayTogether(tracks, 0.0f);
}

void AudioGamePlay::StopAudioGamePlay() {
  ForTracks(audioBeast, audioLyrics, [](engine::AudioSource& s) { s.Stop(); });
}

void AudioGamePlay::PauseAudioGamePlay() {
  ForTracks(audioBeast, audioLyrics, [](engine::AudioSource& s) { s.Pause(); });
}

void AudioGamePlay::PlayAudioSFX(const std::string& name) {
  if (name != "missnote") {
    Log().Warning(name + " is null");
    return;
  }
  // Fewer miss sounds than the three expected: choose among those there are.
  const int count = std::min(kMissSounds, static_cast<int>(SFX.size()));
  // An empty list has to stop here, because the draw below indexes SFX.
  if (count == 0 || audioSFX == nullptr) {
    Log().Error("missnote: no miss sound or no source to play it");
    return;
  }
  audioSFX->SetClip(SFX[static_cast<std::size_t>(Rng().Range(0, count))]);
  audioSFX->Play();
}

std::optional<double> AudioGamePlay::HeardSongTime() const {
  std::optional<double> heard;
  if (audioBeast != nullptr) heard = audioBeast->HeardTime();
  // The voice is asked only when the beat gave no time at all; a beat time of 0.0 counts as an
  // answer.
  if (!heard && audioLyrics != nullptr) heard = audioLyrics->HeardTime();
  return heard;
}

void AudioGamePlay::ControlMuteLyrics(bool tf) {
  if (audioLyrics != nullptr) audioLyrics->SetMute(tf);
}

}  // namespace game
