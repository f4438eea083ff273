#pragma once

#include <functional>
#include <optional>

#include "audio/SongTracks.h"
#include "core/Singleton.h"

namespace game {

// What the match flow calls to start, pause, resume and stop the song, through AudioGamePlay.
class AudioGameplayControll : public engine::Singleton<AudioGameplayControll> {
 public:
  // The tracks of song `index` in the current game mode's gameplay record, or nothing when the
  // record can't be loaded. Wired by the scene builder to the song catalog and the router.
  std::function<std::optional<SongTracks>(int index)> loadSongTracks;

  // Loads song `i`'s tracks and starts both at time 0, even after a pause part way.
  void PlayAudioGame(int i);
  void PauseAudioGame();
  void ResumeAudioGame();
  void StopAudioGame();
};

}  // namespace game
