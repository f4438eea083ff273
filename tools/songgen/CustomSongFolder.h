#pragma once

#include <filesystem>

#include "SongDescription.h"
#include "SongPlan.h"

namespace songgen {

// Writes a song as a player's own song folder, <out>/<id>/: the record song.json, the charts
// easy.json, normal.json, hard.json and the tracks music.ogg and voice.ogg. The description's
// `opponent` is the singer, its `character` the opponent character.
void WriteCustomSongFolder(const SongDescription& song, const SongPlan& plan,
                           const std::filesystem::path& out, int sampleRate);

}  // namespace songgen
