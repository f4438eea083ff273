/*
 * Maps two gameplay record types, whose fields are named differently, onto one beat and voice
 * pair.
 */
#include "audio/SongTracks.h"

#include "charts/InGameSongData.h"
#include "charts/InGameSongDataMixChar.h"

namespace game {

SongTracks SongTracks::Of(const InGameSongData& song) {
  return {song.beast, song.lyrics};
}

SongTracks SongTracks::Of(const InGameSongDataMixChar& song) {
  return {song.beat, song.lyric};
}

}  // namespace game
