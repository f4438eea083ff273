#pragma once

#include <string>

namespace game {

struct InGameSongData;
struct InGameSongDataMixChar;

// The two tracks of a song as content-relative clip paths ("songs/<id>/beat.ogg"). An empty
// path is a track the song does not have: the source keeps the clip it had.
struct SongTracks {
  std::string beat;
  std::string voice;

  static SongTracks Of(const InGameSongData& song);
  static SongTracks Of(const InGameSongDataMixChar& song);
};

}  // namespace game
