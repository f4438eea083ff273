#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "audio/SongTracks.h"
#include "core/Singleton.h"

namespace engine {
class ClipLoad;
}

namespace game {

// What the match flow calls to start, pause, resume and stop the song, through AudioGamePlay.
//
// Starting a song is cheap: its record is read and its tracks decoded beforehand, by
// PrepareAudioGame during the match's loading steps (on a worker thread with a sound card; at
// once headless), and the loading waits for IsAudioGameReady before the match starts.
class AudioGameplayControll : public engine::Singleton<AudioGameplayControll> {
 public:
  // The tracks of song `index` in the current game mode's gameplay record, or nothing when the
  // record can't be loaded. Wired by the scene builder to the song catalog and the router.
  std::function<std::optional<SongTracks>(int index)> loadSongTracks;

  // Reads song `i`'s record and starts decoding its tracks. Tracks already prepared from the
  // same files are kept, so a replay decodes nothing. False (logged) when the song has no record.
  bool PrepareAudioGame(int i);
  // The tracks of the last PrepareAudioGame have decoded (true when none is being prepared).
  bool IsAudioGameReady() const;
  // Starts song `i`'s prepared tracks together at time 0, even after a pause part way. A song
  // that was not prepared is read and decoded here, with a warning: that stalls the frame.
  void PlayAudioGame(int i);
  void PauseAudioGame();
  void ResumeAudioGame();
  void StopAudioGame();
  // The song position the player hears now, for the match clock to follow; nothing while the
  // song does not play, and nothing headless, where sound time is game time already.
  std::optional<double> SongPosition() const;
  // Seconds of sound the device has rendered but the player not yet heard (0 headless).
  float OutputLagSeconds() const;

 private:
  struct Track {
    std::string path;  // as the record names it; empty: the song has no such track
    std::shared_ptr<engine::ClipLoad> load;
  };
  struct Prepared {
    int index = -1;
    Track beat;
    Track voice;
  };

  // Keeps `track`'s load when it comes from `path` already, else starts one.
  void PrepareTrack(Track& track, const std::string& path);

  std::optional<Prepared> prepared_;
};

}  // namespace game
