/*
 * Builds each named sound from fixed recipes, picked by comparing the name. Short jingles are
 * lists of notes on one timbre, misses are a falling tone with a snare, and the longer pieces run
 * through the same planning and rendering as a real song. Each result is normalised before it is
 * returned, so the gains in a recipe only set the balance within that sound.
 */
#include "InterfaceSounds.h"

#include <stdexcept>

#include "BeatTrack.h"
#include "Instruments.h"
#include "Presets.h"
#include "SongDescription.h"
#include "SongPlan.h"
#include "VoiceTrack.h"

namespace songgen {
namespace {

// The buffer has a fixed length, so seconds must cover the last note and its release; whatever
// rings on beyond that is cut off.
AudioBuffer Notes(int rate, double seconds, const Timbre& timbre,
                  const std::vector<ToneSpec>& tones) {
  AudioBuffer out(rate, seconds);
  for (const ToneSpec& t : tones) PlayTone(out, timbre, t);
  out.Normalize(0.8f);
  return out;
}

// fall is the glide in semitones over the 0.3 s tone: miss1 starts at note 52 and slides down to
// 47. The fixed seed gives each miss its own snare noise.
AudioBuffer Miss(int rate, double midi, double fall, std::uint64_t seed) {
  AudioBuffer out(rate, 0.45);
  PlayTone(out, Buzz(), {0.0, 0.3, midi, 0.5f, 0.0f, fall});
  SeededRandom rng(seed);
  PlaySnare(out, 0.0, 0.25f, rng);
  out.Normalize(0.7f);
  return out;
}

// Music is a short song of our own band without a chart: beat and a sung melody mixed together.
AudioBuffer Music(int rate, int bpm, int root, bool minor, std::vector<int> progression,
                  const std::string& form, double energy, std::uint64_t seed) {
  SongDescription song;
  song.id = "music";
  song.bpm = bpm;
  song.keyRoot = root;
  song.minor = minor;
  song.seed = seed;
  song.energy = energy;
  song.progression = std::move(progression);
  for (char c : form) {
    // The case of a letter picks the singer, and its lowercase form names the motif. "aA" becomes
    // motif a for the opponent, then motif a for the player.
    const bool player = c >= 'A' && c <= 'Z';
    song.form.push_back({player ? Singer::Player : Singer::Opponent,
                         static_cast<char>(player ? c - 'A' + 'a' : c)});
  }
  const SongPlan plan = BuildSongPlan(song);
  AudioBuffer out = RenderBeat(song, plan, rate);
  out.Mix(RenderVoice(plan, rate), 0.55f);
  // The beat is already at its own peak, so adding the voice can push the sum past full scale.
  // This brings it back within range.
  out.Normalize(0.8f);
  return out;
}

}  // namespace

// Every name here needs a branch in RenderInterfaceSound, which throws for one it doesn't know.
// The list is built on the first call and lives until the program ends, so the reference stays
// valid.
const std::vector<std::string>& InterfaceSoundNames() {
  static const std::vector<std::string> kNames = {"confirm",     "click", "win",   "lose",
                                                  "gameoverend", "miss1", "miss2", "miss3",
                                                  "gameover",    "menu1", "menu2", "promo"};
  return kNames;
}

AudioBuffer RenderInterfaceSound(const std::string& name, int rate) {
  if (name == "confirm") {
    // The second note ends at 0.23 s, which leaves 0.22 s of the buffer for its release.
    return Notes(rate, 0.45, Bell(), {{0.0, 0.08, 76, 0.5f}, {0.08, 0.15, 83, 0.6f}});
  }
  if (name == "click") return Notes(rate, 0.12, Bell(), {{0.0, 0.02, 88, 0.5f}});
  if (name == "win") {
    // Three rising notes, then a chord of three that starts together at 0.36 s.
    return Notes(rate, 1.8, Bell(),
                 {{0.0, 0.12, 72, 0.5f},
                  {0.12, 0.12, 76, 0.5f},
                  {0.24, 0.12, 79, 0.5f},
                  {0.36, 0.9, 84, 0.6f},
                  {0.36, 0.9, 76, 0.35f},
                  {0.36, 0.9, 79, 0.35f}});
  }
  if (name == "lose") {
    // Four notes step down by a semitone each, and the last one also slides from 64 to 63.
    return Notes(rate, 2.0, PlayerVoice(),
                 {{0.0, 0.3, 67, 0.5f},
                  {0.35, 0.3, 66, 0.5f},
                  {0.7, 0.3, 65, 0.5f},
                  {1.05, 0.7, 64, 0.5f, 0.0f, -1.0}});
  }
  if (name == "gameoverend") {
    // All four notes start together and are held as one chord, with 0.6 s left for it to fade.
    return Notes(
        rate, 2.8, Pad(),
        {{0.0, 2.2, 45, 0.5f}, {0.0, 2.2, 52, 0.4f}, {0.0, 2.2, 57, 0.35f}, {0.0, 2.2, 60, 0.3f}});
  }
  if (name == "miss1") return Miss(rate, 52, -5, 1);
  if (name == "miss2") return Miss(rate, 48, -7, 2);
  if (name == "miss3") return Miss(rate, 55, -4, 3);
  if (name == "gameover") {
    return Music(rate, 72, 57, true, {0, 5, 3, 4}, "aAbB", 0.45, 0x6A3E);
  }
  if (name == "menu1") return Music(rate, 104, 65, false, {0, 4, 5, 3}, "aAbBaAcC", 0.7, 0x3E01);
  if (name == "menu2") return Music(rate, 128, 57, true, {0, 5, 3, 4}, "aabbAABBccCC", 0.8, 0x3E02);
  // The house ads' promotion: a short bright loop played under the full-screen ad.
  if (name == "promo") return Music(rate, 140, 62, false, {0, 5, 3, 4}, "aA", 0.9, 0xAD01);
  throw std::invalid_argument("unknown interface sound \"" + name + "\"");
}

}  // namespace songgen
