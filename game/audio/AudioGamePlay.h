#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// Plays the song of a match (beat and voice tracks, started together) and the miss sound.
// Ignores the player's sound and music switches: a match always has its song.
class AudioGamePlay : public engine::Singleton<AudioGamePlay> {
 public:
  // Entries 0, 1 and 2 are the miss sounds.
  std::vector<std::shared_ptr<const engine::AudioClip>> SFX;
  engine::AudioSource* audioBeast = nullptr;   // beat track
  engine::AudioSource* audioLyrics = nullptr;  // voice track; lane buttons unmute it on a hit
  engine::AudioSource* audioSFX = nullptr;     // miss sound

  // A null clip leaves that track's clip as it was.
  void ChangeAudioClip(std::shared_ptr<const engine::AudioClip> beats,
                       std::shared_ptr<const engine::AudioClip> lyrics);
  // Paused tracks resume where they were; stopped ones start from their time.
  void PlayAudioGamePlay();
  void ResetAudioTime();
  // Both tracks from 0 on the same sample, whether they were stopped, paused part way or
  // playing: the start of a song.
  void PlayAudioGamePlayFromStart();
  void StopAudioGamePlay();
  void PauseAudioGamePlay();
  // Only "missnote" exists: one of the miss sounds at random, cutting off the previous one.
  void PlayAudioSFX(const std::string& name);
  void ControlMuteLyrics(bool tf);
  // Where the listener is in the song: the beat track's heard time, else the voice's; nothing
  // while neither plays.
  std::optional<double> HeardSongTime() const;
};

}  // namespace game
