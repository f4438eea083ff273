#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "audio/SongTracks.h"
#include "core/Singleton.h"

namespace engine {
class AudioClip;
}

namespace game {

// What the match flow calls to start, pause, resume and stop the song, through AudioGamePlay.
//
// Starting a song is cheap: its record is read and its tracks opened beforehand, by
// PrepareAudioGame during the match's loading steps, and the loading waits for
// IsAudioGameReady before the match starts. With a sound card the tracks are streamed: their
// decoders fill the first second or so meanwhile. Headless they are only timed.
class AudioGameplayControll : public engine::Singleton<AudioGameplayControll> {
 public:
  // The tracks of song `index` in the current game mode's gameplay record, or nothing when the
  // record can't be loaded. Wired by the scene builder to the song catalog and the router.
  std::function<std::optional<SongTracks>(int index)> loadSongTracks;

  // Reads song `i`'s record and opens its tracks. Tracks already prepared from the same files
  // are kept and cued back to their start, so a replay opens nothing. False (logged) when the
  // song has no record.
  bool PrepareAudioGame(int i);
  // The tracks of the last PrepareAudioGame can start (true when none is being prepared).
  bool IsAudioGameReady() const;
  // Starts song `i`'s prepared tracks together on one sample at time 0, even after a pause part
  // way. A song that was not prepared is read and opened here, with a warning.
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
    std::shared_ptr<const engine::AudioClip> clip;
  };
  struct Prepared {
    int index = -1;
    Track beat;
    Track voice;
  };

  // Keeps `track`'s clip when it comes from `path` already, else opens one.
  void PrepareTrack(Track& track, const std::string& path);

  std::optional<Prepared> prepared_;
};

}  // namespace game
